/*
 * Builds the container program's main window: a scrollable canvas holding the hosted controls, a
 * design overlay over it, a property grid dock and an event log dock. All of them are driven by
 * one FormHost, which is created first because the overlay and grid keep references to it. Menu
 * actions, the overlay's callbacks and the host's change notice all end in FormChanged, which
 * refreshes the title, the grid and the overlay. ModeChanged keeps the menu check mark, the
 * design-only actions, the grid and the overlay in step with the host's user mode. The UserInput
 * methods act out script steps with real Qt focus, mouse and key events, and return "" on success
 * or a message saying why a step failed.
 */
#include "ContainerWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStatusBar>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "DesignOverlay.h"
#include "PropertyFrameDialog.h"
#include "PropertyGrid.h"
#include "common/host/Dialogs.h"
#include "forms/FormError.h"
#include "forms/FormReader.h"
#include "forms/FormWriter.h"
#include "forms/KeyStroke.h"
#include "forms/LateBound.h"
#include "forms/ScriptRunner.h"
#include "qt/QtPlatform.h"
#include "qt/QtUser.h"

namespace kv::forms {

using namespace com;

namespace {

// Rounds to the nearest whole pixel instead of truncating, so a control's pixel edges match what
// the overlay computes with the same formula.
int Px(int32_t twips) {
  return static_cast<int>(std::lround(twips / static_cast<double>(TwipsPerPixel)));
}

// A press and a release of the left button in the middle of `w`, as a person's click
// reaches it (the press gives it the focus first).
void ClickAt(QWidget* w) {
  const QPointF local(w->rect().center());
  const QPointF global(w->mapToGlobal(w->rect().center()));
  // The press may destroy the widget, for example when a handler removes the control. The QPointer
  // turns null in that case, so the release is sent only to a widget that still exists.
  QPointer<QWidget> alive(w);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  if (!alive) return;
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

// A control's boxes and buttons that a person can see, in the order made.
QList<QAbstractButton*> Buttons(QWidget* control) {
  QList<QAbstractButton*> out;
  for (QAbstractButton* b : control->findChildren<QAbstractButton*>())
    if (b->isVisibleTo(control)) out.push_back(b);
  return out;
}

}  // namespace

ContainerWindow::ContainerWindow(qt::QtPlatform& platform, component::Activator& activator,
                                 EventLog& log)
    : platform_(platform) {
  // The placer lets the host put each control's window into a Qt parent through Place.
  host_ = std::make_unique<FormHost>(
      platform, activator, log,
      [this](HWND window, HWND parent, const RECT& pos) { return Place(window, parent, pos); });

  scroll_ = new QScrollArea;
  scroll_->setBackgroundRole(QPalette::Dark);
  canvas_ = new QWidget;
  canvas_->setAutoFillBackground(true);
  canvas_->setBackgroundRole(QPalette::Window);
  scroll_->setWidget(canvas_);
  setCentralWidget(scroll_);
  // The overlay starts hidden; ModeChanged shows it and raises it only in design mode.
  overlay_ = new DesignOverlay(*host_, canvas_);
  overlay_->hide();

  events_ = new QPlainTextEdit;
  events_->setReadOnly(true);
  // Caps the log at 5000 lines; the oldest lines are dropped first.
  events_->setMaximumBlockCount(5000);
  events_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  eventsDock_ = new QDockWidget("Events", this);
  eventsDock_->setObjectName("events");
  eventsDock_->setWidget(events_);
  eventsDock_->setFeatures(QDockWidget::DockWidgetMovable);
  addDockWidget(Qt::BottomDockWidgetArea, eventsDock_);

  grid_ = new PropertyGrid(*host_);
  grid_->onError = [this](const std::string& m) { Report(m); };
  gridDock_ = new QDockWidget("Properties", this);
  gridDock_->setObjectName("properties");
  gridDock_->setWidget(grid_);
  gridDock_->setFeatures(QDockWidget::DockWidgetMovable);
  addDockWidget(Qt::RightDockWidgetArea, gridDock_);

  overlay_->onSelect = [this](const std::string& name) {
    grid_->Show(name);
    statusBar()->showMessage(name.empty() ? "Form" : QString::fromStdString(name));
  };
  overlay_->onDelete = [this](const std::string& name) {
    host_->Remove(name);
    overlay_->Select({});
    FormChanged();
  };
  // The refresh is queued, so FormChanged never runs re-entrantly while the control is still
  // inside its property call.
  host_->onChanged = [this](const std::string&, DISPID) {
    // A control announced a stored property: the list shows it after the call returns.
    QMetaObject::invokeMethod(
        this, [this] { FormChanged(); }, Qt::QueuedConnection);
  };
  BuildMenus();
  ModeChanged();
  resize(1000, 720);
}

ContainerWindow::~ContainerWindow() {
  // The controls' windows live in the canvas: release the controls while it stands.
  host_.reset();
}

HRESULT ContainerWindow::Place(HWND window, HWND parent, const RECT& pos) {
  // A window handle here is a host::Surface pointer, which WidgetOf maps to its QWidget. If either
  // side is missing, nothing is moved and E_INVALIDARG is returned.
  QWidget* w = qt::QtPlatform::WidgetOf(*static_cast<host::Surface*>(window));
  auto* into = static_cast<QWidget*>(parent);
  if (!w || !into) return E_INVALIDARG;
  w->setParent(into);
  // RECT right and bottom are exclusive, so width and height are plain differences.
  w->setGeometry(pos.left, pos.top, pos.right - pos.left, pos.bottom - pos.top);
  w->show();
  // Reparenting puts the control's window above the overlay. Raising the overlay again keeps
  // design mode's clicks from reaching the control.
  if (into == canvas_ && overlay_->isVisible()) overlay_->raise();
  return S_OK;
}

void ContainerWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu("&File");
  file->addAction("&Open…", QKeySequence::Open, this, [this] { OpenDialog(); });
  file->addAction("&Save", QKeySequence::Save, this, [this] { SaveDialog(false); });
  file->addAction("Save &As…", QKeySequence::SaveAs, this, [this] { SaveDialog(true); });
  file->addSeparator();
  file->addAction("&Quit", QKeySequence::Quit, this, [this] { close(); });

  QMenu* form = menuBar()->addMenu("F&orm");
  designAction_ = form->addAction("&Design mode");
  designAction_->setCheckable(true);
  designAction_->setShortcut(QKeySequence("Ctrl+D"));
  connect(designAction_, &QAction::toggled, this, [this](bool design) {
    // SetDesign's setChecked also lands here; a request for the mode already in force does
    // nothing.
    if (design == !host_->UserMode()) return;
    try {
      // If the switch fails, the error is reported and ModeChanged still runs, which puts the
      // check mark back to the host's actual mode.
      host_->SetUserMode(!design);
    } catch (const FormError& e) {
      Report(e.what());
    }
    ModeChanged();
  });
  form->addSeparator();
  // Actions collected in designOnly_ are enabled only while ModeChanged sees design mode.
  designOnly_ << form->addAction("Add &CheckList", this, [this] { AddControl("CheckList"); });
  designOnly_ << form->addAction("Add &OptionList", this, [this] { AddControl("OptionList"); });
  designOnly_ << form->addAction("&Delete control", QKeySequence::Delete, this, [this] {
    if (overlay_->Selected().empty()) return;
    host_->Remove(overlay_->Selected());
    overlay_->Select({});
    FormChanged();
  });
  form->addSeparator();
  designOnly_ << form->addAction("&Items page…", QKeySequence("F4"), this, [this] {
    if (!overlay_->Selected().empty()) Page(overlay_->Selected());
  });
  designOnly_ << form->addAction("Invoke &method…", QKeySequence("Ctrl+M"), this,
                                 [this] { InvokeDialog(); });
  designOnly_ << form->addAction("&About box", this, [this] {
    const CallResult r =
        LateBound::Invoke(host_->Object(overlay_->Selected()), "AboutBox", DISPATCH_METHOD);
    if (!r.Ok()) Report("AboutBox: " + r.ErrorText());
  });
}

void ContainerWindow::SetDesign(bool design) {
  designAction_->setChecked(design);
}

void ContainerWindow::ModeChanged() {
  const bool design = !host_->UserMode();
  {
    // Blocking signals stops setChecked from firing toggled and re-entering the mode switch above.
    const QSignalBlocker quiet(designAction_);
    designAction_->setChecked(design);
  }
  for (QAction* a : designOnly_) a->setEnabled(design);
  gridDock_->setVisible(design);
  // The overlay is resized every time because Open changes the canvas size.
  overlay_->setGeometry(canvas_->rect());
  overlay_->setVisible(design);
  if (design) {
    overlay_->raise();
    // Re-selecting the same name refreshes the grid through onSelect, and a name that no longer
    // exists turns into the form.
    overlay_->Select(overlay_->Selected());
  }
  FormChanged();
}

void ContainerWindow::FormChanged() {
  const FormDocument& doc = host_->Document();
  const std::string file = host_->FileName().empty() ? "untitled" : host_->FileName();
  // For example, caption "Order", no file name, unsaved edits and design mode give "Order —
  // untitled * [design]".
  setWindowTitle(QString::fromStdString((doc.caption.empty() ? file : doc.caption) + " — " + file +
                                        (host_->Dirty() ? " *" : "") +
                                        (host_->UserMode() ? "" : " [design]")));
  if (!host_->UserMode()) {
    grid_->Show(overlay_->Selected());
    overlay_->update();
  }
}

void ContainerWindow::Open(const FormDocument& form, const std::string& fileName, bool design) {
  // The host's user mode is the opposite of design.
  host_->Load(form, fileName, !design);
  // The canvas is fixed to the form's pixel size, so the scroll area scrolls when the window is
  // smaller.
  canvas_->setFixedSize(Px(form.width), Px(form.height));
  host_->Show(canvas_);
  overlay_->Select({});
  ModeChanged();
  // Room for the form, the event pane below it and the property list beside it.
  resize(std::max(720, Px(form.width) + 360), std::max(480, Px(form.height) + 300));
  resizeDocks({eventsDock_}, {170}, Qt::Vertical);
}

void ContainerWindow::SaveTo(const std::string& path) {
  // The file name and title change only after FormWriter::Save returns. If it throws, the old name
  // stays.
  const FormDocument doc = host_->Save();
  FormWriter::Save(doc, path);
  host_->SetFileName(path);
  Tell("saved " + path);
  FormChanged();
}

void ContainerWindow::OpenDialog() {
  const QString path = QFileDialog::getOpenFileName(this, "Open form", {}, "Forms (*.kvform)");
  if (path.isEmpty()) return;
  try {
    const FormDocument doc = FormReader::ReadFile(path.toStdString());
    // The form opens in the mode the window is in now.
    Open(doc, path.toStdString(), !host_->UserMode());
  } catch (const FormError& e) {
    Report(e.what());
  }
}

bool ContainerWindow::SaveDialog(bool askName) {
  std::string path = host_->FileName();
  // A form that has never been saved always goes through the file chooser.
  if (askName || path.empty()) {
    const QString chosen = QFileDialog::getSaveFileName(
        this, "Save form", QString::fromStdString(path), "Forms (*.kvform)");
    // Returns false on cancel, which closeEvent reads as "keep the window open".
    if (chosen.isEmpty()) return false;
    path = chosen.toStdString();
  }
  try {
    SaveTo(path);
    return true;
  } catch (const FormError& e) {
    Report(e.what());
    return false;
  }
}

void ContainerWindow::AddControl(const std::string& className) {
  try {
    // A new control is placed 120 twips from the top-left corner at 3000 by 1800 twips. The host
    // returns the name it assigned, and that name is selected.
    const std::string name = host_->Add(className, 120, 120, 3000, 1800);
    // The new control's window was placed above the overlay, so the overlay is raised back on top.
    overlay_->raise();
    overlay_->Select(name);
    FormChanged();
  } catch (const FormError& e) {
    Report(e.what());
  }
}

void ContainerWindow::InvokeDialog() {
  const FormHost::Hosted* h = host_->Find(overlay_->Selected());
  if (!h) return;
  QDialog dialog(this);
  dialog.setWindowTitle(QString::fromStdString("Invoke a method of " + h->layout.name));
  auto* layout = new QFormLayout(&dialog);
  auto* method = new QComboBox;
  for (const MethodInfo& m : h->info->methods) {
    std::string shown = m.name + "(";
    for (size_t i = 0; i < m.params.size(); ++i)
      shown += (i ? ", " : "") + m.params[i].name + (m.params[i].optional ? "?" : "");
    method->addItem(QString::fromStdString(shown + ")"), QString::fromStdString(m.name));
  }
  method->setEditable(true);
  auto* args = new QLineEdit;
  args->setPlaceholderText("arguments, e.g. \"Some text\"");
  layout->addRow("Method or path", method);
  layout->addRow("Arguments", args);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  layout->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  if (dialog.exec() != QDialog::Accepted) return;
  const QVariant data = method->currentData();
  // The combo box is editable. If the text still equals the chosen entry, its bare name is used;
  // otherwise the typed text is used as it stands, for example a path.
  const std::string name =
      (method->currentText() == method->itemText(method->currentIndex()) && data.isValid())
          ? data.toString().toStdString()
          : method->currentText().toStdString();
  // The call becomes a "call Name.Method args" script step, so ScriptRunner parses the arguments,
  // and its output lines go through Tell.
  std::string step = "call " + h->layout.name + "." + name;
  if (!args->text().isEmpty()) step += " " + args->text().toStdString();
  ScriptRunner(*host_, this, [this](const std::string& l) { Tell(l); }).Run(step);
  FormChanged();
}

void ContainerWindow::Note(const std::string& line) {
  events_->appendPlainText(QString::fromStdString(line));
}

void ContainerWindow::Tell(const std::string& line) {
  // When say is set it receives the line instead of the event pane.
  if (say)
    say(line);
  else
    Note(line);
}

void ContainerWindow::Report(const std::string& message) {
  Tell("! " + message);
  // The platform's message box: modal with a person at the screen, answered by its
  // default in an unattended run.
  platform_.MsgBox(message, host::mb::Critical, std::string_view("kvforms"));
}

std::string ContainerWindow::Select(const std::string& control) {
  overlay_->Select(control);
  // An empty string tells the script runner that the step succeeded.
  return {};
}

QWidget* ContainerWindow::WidgetOf(const std::string& control) const {
  const FormHost::Hosted* h = host_->Find(control);
  if (!h) return nullptr;
  HWND window = nullptr;
  // A control without IOleWindow, or without a window, yields nullptr.
  if (auto w = h->ole.As<IOleWindow>(IID_IOleWindow)) w->GetWindow(&window);
  return window ? qt::QtPlatform::WidgetOf(*static_cast<host::Surface*>(window)) : nullptr;
}

std::string ContainerWindow::Click(const std::string& control, const std::string& caption) {
  QWidget* w = WidgetOf(control);
  if (!w) return "the control has no window";
  for (QAbstractButton* b : Buttons(w)) {
    // A button matches by tooltip or text, and the first visible match in creation order is
    // clicked.
    if (b->toolTip().toStdString() != caption && b->text().toStdString() != caption) continue;
    if (!b->isEnabled()) return "the item \"" + caption + "\" is disabled";
    ClickAt(b);
    return {};
  }
  return "no item \"" + caption + "\" in view";
}

std::string ContainerWindow::Key(const std::string& control, const std::string& key) {
  const std::optional<KeyStroke> k = KeyStroke::Parse(key);
  if (!k) return "unknown key \"" + key + "\"";
  QWidget* w = WidgetOf(control);
  if (!w) return "the control has no window";
  // The key goes to the focused widget: give the control the focus first, on its checked
  // button if it has one, as a person would by clicking or tabbing into it.
  QWidget* focus = w->window()->focusWidget();
  // Focus is moved only when it is not already somewhere inside the control.
  if (!focus || !w->isAncestorOf(focus)) {
    QAbstractButton* target = nullptr;
    for (QAbstractButton* b : Buttons(w))
      if (b->isEnabled() && (!target || (b->isChecked() && !target->isChecked()))) target = b;
    // Focus moves reach the controls only in the active window.
    if (!isActiveWindow()) {
      activateWindow();
      QApplication::setActiveWindow(this);
    }
    if (target) target->setFocus(Qt::TabFocusReason);
    // Lets the focus change be handled before the key is sent.
    Settle();
  }
  HWND window = nullptr;
  // Not checked again: WidgetOf above succeeded, so the control and its window exist.
  host_->Find(control)->ole.As<IOleWindow>(IID_IOleWindow)->GetWindow(&window);
  qt::QtUser::PressKey(*static_cast<host::Surface*>(window), k->keyCode, k->shift, k->keyAscii);
  return {};
}

std::string ContainerWindow::Page(const std::string& control) {
  try {
    PropertyFrameDialog frame(*host_, control, this);
    frame.onError = [this](const std::string& m) { Report(m); };
    // exec would block a run with no one to close the frame.
    if (platform_.Unattended()) {
      // Nobody can close the frame: show it, picture it if asked, and close it with OK.
      frame.show();
      Settle();
      if (!pagePng_.empty()) {
        // If the picture cannot be saved, the step fails with a message and the frame is not
        // accepted.
        if (frame.grab().save(QString::fromStdString(pagePng_)))
          Tell("wrote " + pagePng_);
        else
          return "cannot write " + pagePng_;
      }
      // accept applies any pending page edits before closing.
      frame.accept();
    } else {
      frame.exec();
    }
  } catch (const FormError& e) {
    // The FormError's problem text becomes the step's failure message.
    return e.Problem();
  }
  FormChanged();
  return {};
}

void ContainerWindow::Settle() {
  // Three passes also handle events posted while handling earlier ones, such as the queued
  // FormChanged.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void ContainerWindow::closeEvent(QCloseEvent* e) {
  // The save question is asked only in design mode with a person present; otherwise the window
  // closes without asking.
  if (host_->Dirty() && !host_->UserMode() && !platform_.Unattended()) {
    const host::Answer a =
        platform_.MsgBox("Save the changes to the form?",
                         host::mb::YesNoCancel | host::mb::Question, std::string_view("kvforms"));
    // Cancel, or Yes followed by a save that failed or was cancelled, keeps the window open. No
    // closes it and drops the changes.
    if (a == host::Answer::Cancel || (a == host::Answer::Yes && !SaveDialog(false))) {
      e->ignore();
      return;
    }
  }
  e->accept();
}

}  // namespace kv::forms
