/*
 * Backs a surface's widget. It builds the Qt control for each child kind, measures text in the
 * widget's font, moves focus, reports resizes that others make, and routes key events to the
 * model. Measurements convert pixels to twips through the shared context, and the font is captured
 * once, on the first measurement.
 */
#include "qt/QtSurface.h"

#include <QKeyEvent>

#include "common/Error.h"
#include "qt/KeyCodes.h"
#include "qt/QtCheckBox.h"
#include "qt/QtCommandButton.h"
#include "qt/QtFrame.h"
#include "qt/QtImage.h"
#include "qt/QtLabel.h"
#include "qt/QtLine.h"
#include "qt/QtListBox.h"
#include "qt/QtOptionButton.h"
#include "qt/QtPictureBox.h"
#include "qt/QtScrollBar.h"

namespace kv::qt {

QtSurface::QtSurface(std::shared_ptr<QtContext> ctx, QWidget* widget)
    : QtControl(std::move(ctx), widget) {}

std::unique_ptr<model::Control> QtSurface::NewChild(model::Control::Kind kind,
                                                    model::Control& holder, host::Surface::Layout l,
                                                    int16_t index) {
  using Kind = model::Control::Kind;
  model::Surface& s = SurfaceModel();
  const std::shared_ptr<QtContext>& ctx = Context();
  switch (kind) {
    case Kind::Frame:
      return std::make_unique<QtFrame>(ctx, s, holder, l, index);
    case Kind::CheckBox:
      return std::make_unique<QtCheckBox>(ctx, s, holder, l, index);
    case Kind::OptionButton:
      return std::make_unique<QtOptionButton>(ctx, s, holder, l, index);
    case Kind::PictureBox:
      return std::make_unique<QtPictureBox>(ctx, s, holder, l, index);
    case Kind::Image:
      return std::make_unique<QtImage>(ctx, s, holder, l, index);
    case Kind::ScrollBar:
      return std::make_unique<QtScrollBar>(ctx, s, holder, l, index);
    case Kind::ListBox:
      return std::make_unique<QtListBox>(ctx, s, holder, l, index);
    case Kind::CommandButton:
      return std::make_unique<QtCommandButton>(ctx, s, holder, l, index);
    case Kind::Label:
      return std::make_unique<QtLabel>(ctx, s, holder, l, index);
    case Kind::Line:
      return std::make_unique<QtLine>(ctx, s, holder, l, index);
    // Surface is not a child kind; it falls through to InvalidProcedureCall.
    case Kind::Surface:
      break;
  }
  Raise(errc::InvalidProcedureCall);
}

const std::string& QtSurface::MeasureKey() {
  // The font and its key are taken on first use and kept, so later font changes on the widget are
  // not seen here.
  if (measureKey_.empty()) {
    measureFont_ = Widget() ? Widget()->font() : QFont();
    measureKey_ = measureFont_.key().toStdString();
  }
  return measureKey_;
}

float QtSurface::MeasureWidth(std::string_view text) {
  const std::string& key = MeasureKey();
  return static_cast<float>(
      Context()->ToTwips(Context()->Measures().Width(measureFont_, key, text)));
}

float QtSurface::MeasureHeight(std::string_view text) {
  // Called for its side effect of setting measureFont_ before the height is measured.
  MeasureKey();
  return static_cast<float>(Context()->ToTwips(TextMeasureCache::Height(measureFont_, text)));
}

void QtSurface::ApplyFocus(model::Control& holder) {
  auto* q = dynamic_cast<QtControl*>(&holder);
  if (!q) return;
  // Acts only when the widget lacks focus, so an already focused control is not focused again.
  if (QWidget* w = q->Widget(); w && !w->hasFocus())
    q->Apply([](QWidget* widget) { widget->setFocus(Qt::OtherFocusReason); });
}

void QtSurface::ApplyFocusForgotten() {
  if (QWidget* w = Widget(); w && w->isEnabled())
    Apply([](QWidget* widget) { widget->setFocus(Qt::OtherFocusReason); });
}

QRect QtSurface::PixelRect() const {
  // Where a surface stands is up to whoever holds its widget (the window system, or the
  // container that re-parented it); the surface sets only its size.
  const QRect r = QtControl::PixelRect();
  const QWidget* w = Widget();
  return QRect(w ? w->pos() : r.topLeft(), r.size());
}

void QtSurface::WidgetResized(QSize pixels) {
  // A size equal to the applied one came from this surface's own geometry: after applying 200×100,
  // a 200×100 resize is ignored.
  if (pixels == AppliedRect().size()) return;  // our own doing
  SetAppliedRect(QRect(AppliedRect().topLeft(), pixels));
  SurfaceModel().Resize(Context()->ToTwips(pixels.width()), Context()->ToTwips(pixels.height()));
}

namespace {
int16_t AsciiOf(const QString& text) {
  if (text.size() != 1) return 0;
  const char16_t u = text.front().unicode();
  // Only a single UTF-16 unit up to 0x7FFF counts; anything else, including characters of two
  // units, yields 0.
  return u <= 0x7FFF ? static_cast<int16_t>(u) : 0;
}
}  // namespace

bool QtSurface::PreviewKey(QKeyEvent& e) {
  const bool tab = e.key() == Qt::Key_Tab || e.key() == Qt::Key_Backtab;
  const int16_t keyCode = KeyCodeOf(e.key(), e.modifiers());
  const int16_t shift = ShiftMaskOf(e.modifiers());
  model::Surface& s = SurfaceModel();

  // Auto-repeated releases and keys without a code send no KeyUp; the result is false only for Tab
  // and Backtab.
  if (e.type() == QEvent::KeyRelease) {
    if (!e.isAutoRepeat() && keyCode != 0) s.DeliverKeyUp(keyCode, shift);
    return !tab;
  }

  // Keys Qt has no code for reach neither the surface nor the focused control.
  int16_t code = keyCode;
  bool passOn = false;
  if (code != 0) {
    bool taken = false;
    // When DeliverKeyDown returns false, this ends here with true and no KeyPress is delivered.
    if (!s.DeliverKeyDown(code, shift, taken)) return true;
    // Only a Tab or Backtab the model did not take makes the result false.
    passOn = !taken && tab && code == keyCode;
  }
  s.DeliverKeyPress(AsciiOf(e.text()));
  return !passOn;
}

}  // namespace kv::qt
