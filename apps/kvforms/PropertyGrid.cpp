/*
 * Lists the selected control's readable, browsable properties in a two-column table and writes
 * edits back through late-bound dispatch. Show looks up the control's class information, and Build
 * empties the table and adds one row per shown property, asking Editor for a value widget that
 * reads the current value with LateBound::Get. Every editor sends its change to Commit (text
 * fields through Assign), which puts the value, passes a refusal to onError and queues a Refresh,
 * so the table is always rebuilt from what the control holds afterwards.
 */
#include "PropertyGrid.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <cstdio>

#include "common/Color.h"
#include "forms/FontObject.h"
#include "forms/FormHost.h"
#include "forms/LateBound.h"
#include "qt/QtColors.h"
#include "qt/QtFonts.h"

namespace kv::forms {

using namespace com;

namespace {

// Writes the value as eight uppercase hex digits between the ampersands, so 255 becomes
// "&H000000FF&" on the button; the 13 characters and the terminator fit the 16-byte buffer.
std::string Hex(uint32_t v) {
  char buf[16];
  // "&&" shows one ampersand on a button.
  std::snprintf(buf, sizeof buf, "&&H%08X&&", v);
  return buf;
}

// A 12 × 12 square of the colour, used as the icon of the colour button and of its menu entries.
QPixmap Swatch(OleColor c) {
  QPixmap p(12, 12);
  p.fill(qt::ToQColor(c));
  return p;
}

struct SystemColor {
  const char* name;
  OleColor value;
};
// The choices of the colour button's menu, each committed as its value cast to a 32-bit integer.
constexpr SystemColor kSystemColors[] = {
    {"Button face", color::ButtonFace}, {"Button text", color::ButtonText},
    {"Window", color::Window},          {"Window text", color::WindowText},
    {"Highlight", color::Highlight},    {"Highlight text", color::HighlightText},
    {"Grey text", color::GrayText},
};

// For example Arial at 8.25 points, bold, gives "Arial, 8.25 pt, bold"; QString::number drops
// trailing zeros from the size.
std::string FontText(const FontDescription& d) {
  std::string s = d.name + ", " + QString::number(d.size).toStdString() + " pt";
  if (d.bold) s += ", bold";
  if (d.italic) s += ", italic";
  return s;
}

}  // namespace

// Cells are neither selectable nor editable, so values change only through the widgets Editor
// places in column 1.
PropertyGrid::PropertyGrid(FormHost& host, QWidget* parent) : QTableWidget(parent), host_(host) {
  setColumnCount(2);
  setHorizontalHeaderLabels({"Property", "Value"});
  horizontalHeader()->setStretchLastSection(true);
  verticalHeader()->hide();
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// An unknown control leaves info_ null, and Build then shows an empty table.
void PropertyGrid::Show(const std::string& control) {
  control_ = control;
  const FormHost::Hosted* h = host_.Find(control);
  info_ = h ? h->info.get() : nullptr;
  Build();
}

void PropertyGrid::Build() {
  clearContents();
  setRowCount(0);
  // Nothing is listed when the control has no class information or no object to read from.
  if (!info_ || !host_.Object(control_)) return;
  int row = 0;
  for (const PropertyInfo& p : info_->properties) {
    // Hidden and unreadable properties get no row, so row numbers count only the shown properties.
    if (!p.browsable || !p.canGet) continue;
    insertRow(row);
    auto* name = new QTableWidgetItem(QString::fromStdString(p.name));
    name->setToolTip(QString::fromStdString(p.help));
    setItem(row, 0, name);
    setCellWidget(row, 1, Editor(p, row));
    ++row;
  }
  resizeColumnToContents(0);
}

void PropertyGrid::Refresh() {
  Build();
}

// A property whose read fails shows the error text in a label instead of an editor. Editors are
// disabled or read-only when the property can be neither let nor set.
QWidget* PropertyGrid::Editor(const PropertyInfo& p, int) {
  IDispatch* object = host_.Object(control_);
  const CallResult current = LateBound::Get(object, p.name);
  const bool writable = p.canLet || p.canSet;
  if (!current.Ok()) return new QLabel(QString::fromStdString(current.ErrorText()));
  const VARIANT& v = current.value;
  switch (p.kind) {
    case ValueKind::Bool:
    case ValueKind::Enum: {
      auto* box = new QComboBox;
      int selected = -1;
      if (p.kind == ValueKind::Bool) {
        box->addItem("True", -1);
        box->addItem("False", 0);
        // The True entry is selected only for a non-zero VT_BOOL; any other type shows False.
        selected = v.vt == VT_BOOL && v.boolVal ? 0 : 1;
      } else {
        // An enumeration may arrive as a 4- or 2-byte integer; any other type is read as 0.
        const int32_t value = v.vt == VT_I4 ? v.lVal : v.vt == VT_I2 ? v.iVal : 0;
        for (const auto& [name, n] : p.choices) {
          box->addItem(QString("%1 - %2").arg(n).arg(QString::fromStdString(name)), n);
          if (n == value) selected = box->count() - 1;
        }
        if (selected < 0) {  // a value outside the enumeration, as the control holds it
          box->addItem(QString::number(value), value);
          selected = box->count() - 1;
        }
      }
      box->setCurrentIndex(selected);
      box->setEnabled(writable);
      connect(box, &QComboBox::activated, this, [this, p, box](int i) {
        const int n = box->itemData(i).toInt();
        // True carries -1 and False 0, so n != 0 turns the selection back into a Boolean.
        Commit(p, p.kind == ValueKind::Bool ? ComVariant::Bool(n != 0) : ComVariant::I4(n));
      });
      return box;
    }
    case ValueKind::Color: {
      // A value that is not a 4-byte integer is shown as colour 0.
      const auto c = static_cast<OleColor>(v.vt == VT_I4 ? v.lVal : 0);
      auto* button = new QPushButton(QIcon(Swatch(c)), QString::fromStdString(Hex(c)));
      button->setStyleSheet("text-align: left");
      auto* menu = new QMenu(button);
      for (const SystemColor& s : kSystemColors)
        menu->addAction(QIcon(Swatch(s.value)), s.name, this,
                        [this, p, s] { Commit(p, ComVariant::I4(static_cast<int32_t>(s.value))); });
      menu->addSeparator();
      menu->addAction("Custom colour…", this, [this, p, c] {
        const QColor picked = QColorDialog::getColor(qt::ToQColor(c), this);
        if (picked.isValid())
          Commit(p, ComVariant::I4(static_cast<int32_t>(color::Rgb(
                        static_cast<uint8_t>(picked.red()), static_cast<uint8_t>(picked.green()),
                        static_cast<uint8_t>(picked.blue())))));
      });
      button->setMenu(menu);
      button->setEnabled(writable);
      return button;
    }
    case ValueKind::Font: {
      const FontDescription d =
          v.vt == VT_DISPATCH ? FontObject::Describe(v.pdispVal) : FontDescription{};
      auto* button = new QPushButton(QString::fromStdString(FontText(d)));
      button->setEnabled(writable);
      connect(button, &QPushButton::clicked, this, [this, p, d] {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, qt::ToQFont(d), this);
        if (!ok) return;
        FontDescription next = d;
        next.name = f.family().toStdString();
        next.size = f.pointSizeF();
        // Only the weights 700 and 400 are set, from the dialog's bold flag; fields the dialog
        // does not cover keep their values from d.
        next.weight = static_cast<int16_t>(f.bold() ? 700 : 400);
        next.bold = f.bold();
        next.italic = f.italic();
        next.underline = f.underline();
        next.strikethrough = f.strikeOut();
        // A new font object is created and assigned by dispatch rather than changing the one the
        // control holds.
        Commit(p, ComVariant::Dispatch(FontObject::Create(next).Get()));
      });
      return button;
    }
    case ValueKind::Object:
      return new QLabel(v.vt == VT_DISPATCH && v.pdispVal ? "(object)" : "Nothing");
    default: {
      std::string text = ComVariant(v).Text();
      auto* edit = new QLineEdit(QString::fromStdString(text));
      // Without let access the field is read-only and frameless, so it reads as plain text.
      edit->setReadOnly(!p.canLet);
      edit->setFrame(p.canLet);
      connect(edit, &QLineEdit::editingFinished, this, [this, p, edit, text] {
        const std::string now = edit->text().toStdString();
        // editingFinished also fires on losing focus; comparing with the text first shown skips
        // assigning an unchanged value.
        if (now != text) Assign(p.name, now);
      });
      return edit;
    }
  }
}

// Text properties get the typed text as a string; every other kind is parsed by
// LateBound::Literal. A name the class does not have is reported as "The <class> has no property
// <name>."
void PropertyGrid::Assign(const std::string& name, const std::string& text) {
  if (!info_) return;
  const PropertyInfo* p = info_->Property(name);
  if (!p) {
    if (onError) onError("The " + info_->name + " has no property " + name + ".");
    return;
  }
  Commit(*p, p->kind == ValueKind::Text ? ComVariant::Str(text) : LateBound::Literal(text));
}

void PropertyGrid::Commit(const PropertyInfo& p, const VARIANT& value) {
  const CallResult r = LateBound::Put(host_.Object(control_), p.name, ComVariant(value));
  // Rebuild after the event that brought us here has been handled: the editor that sent
  // it is one of the widgets a rebuild deletes.
  QMetaObject::invokeMethod(
      this, [this] { Refresh(); }, Qt::QueuedConnection);
  // The refresh is queued whether or not the put succeeded, so after a refusal the editor shows
  // the control's value again.
  if (!r.Ok() && onError) onError(p.name + " = " + LateBound::Text(value) + ": " + r.ErrorText());
}

}  // namespace kv::forms
