/*
 * Shows a model form as a fixed-size QDialog whose placement in twips is the client area; the
 * outer width and height add the frame margins the window system reports. A close from the title
 * bar and an Escape reject go to UserClose instead of closing the dialog, and becoming active goes
 * to Activated. RunModal either runs the dialog's exec loop until ShowUnloaded ends it with done,
 * or, in an unattended run, shows the window and lets the script answer it.
 */
#include "qt/QtForm.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "qt/SurfaceWidget.h"

namespace kv::qt {

namespace {
class FormWidget : public SurfaceWidget<QDialog> {
 public:
  FormWidget() : SurfaceWidget<QDialog>(false) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  }

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();  // the form decides, as its QueryUnload handling and Unload say
    if (auto* f = Form()) {
      const std::shared_ptr<QtContext> ctx = f->Context();
      QtContext::Dispatch dispatch(*ctx);
      f->UserClose();
    }
  }
  void reject() override {
    // QDialog's own reject would hide the dialog and end exec by itself; the form decides instead.
    if (auto* f = Form()) f->UserClose();
  }
  void changeEvent(QEvent* e) override {
    QDialog::changeEvent(e);
    // Only becoming the active window fires Activated; losing activation does nothing.
    if (e->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    if (auto* f = Form()) {
      const std::shared_ptr<QtContext> ctx = f->Context();
      QtContext::Dispatch dispatch(*ctx);
      f->Activated();
    }
  }

 private:
  QtForm* Form() { return dynamic_cast<QtForm*>(QtControl::Of(this)); }
};

QWidget* NewWidget(QWidget* /*parent*/) {
  return new FormWidget();
}
}  // namespace

QtForm::QtForm(std::shared_ptr<QtContext> ctx, host::Twips clientWidth, host::Twips clientHeight)
    : QtSurfaceControl(std::move(ctx), NewWidget, clientWidth, clientHeight) {
  Realize();
  ApplyGeometry();
}

QSizeF QtForm::Decoration() const {
  const QWidget* w = Widget();
  const QWindow* window = w ? w->windowHandle() : nullptr;
  // Before the native window exists there is no frame, so the outer size equals the client size.
  if (!window) return {0, 0};
  const QMargins m = window->frameMargins();
  return {Context()->ToTwips(m.left() + m.right()), Context()->ToTwips(m.top() + m.bottom())};
}

host::Twips QtForm::Width() const {
  return ClientWidth() + Decoration().width();
}

host::Twips QtForm::Height() const {
  return ClientHeight() + Decoration().height();
}

void QtForm::Move(host::Twips left, host::Twips top, std::optional<host::Twips> width,
                  std::optional<host::Twips> height) {
  const QSizeF d = Decoration();
  // Example: an outer width of 6000 twips with a 120-twip frame gives a client width of 5880; an
  // absent width keeps the present client width.
  const host::Twips w = width ? *width - d.width() : ClientWidth();
  const host::Twips h = height ? *height - d.height() : ClientHeight();
  QtSurfaceControl::Move(left, top, w, h);
}

void QtForm::ShowCaption() {
  const QString title = QString::fromStdString(Caption());
  Apply([&](QWidget* w) { w->setWindowTitle(title); });
}

void QtForm::SetClientSize(host::Twips width, host::Twips height) {
  QtSurfaceControl::Move(Left(), Top(), width, height);
  const QSize fixed = PixelRect().size();
  // The fixed size follows each new client size, so the user cannot resize the dialog.
  Apply([&](QWidget* w) { w->setFixedSize(fixed); });
}

void QtForm::Centre() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize size = PixelRect().size();
  Apply([&](QWidget* w) {
    w->setFixedSize(size);
    // Example: an available area of 1920×1040 at the origin has centre (959, 519), so a 400×300
    // window goes to (759, 369).
    w->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
  });
}

void QtForm::RunModal() {
  auto ctx = Context();
  // The form may be destroyed inside exec's nested event loop; an expired token makes RunModal
  // return without touching its members.
  const std::weak_ptr<void> alive = AliveToken();
  SetVisibleFlag(true);
  Centre();

  if (!ctx->Unattended()) {
    // Set before exec so that ShowUnloaded ends the loop with done instead of only hiding the
    // window.
    inExec_ = true;
    if (auto* dialog = qobject_cast<QDialog*>(Widget())) dialog->exec();
    if (alive.expired()) return;
    inExec_ = false;
    // If the loop ended while the form still counts as shown, it is unloaded so the model matches
    // the closed window.
    if (IsShown()) Unload();
    return;
  }

  // An unattended run never waits: the script answers the form and is handed a way to show the
  // widget.
  ctx->Script().Answer(*this, [this] { Apply([](QWidget* w) { w->show(); }); });
}

void QtForm::ShowUnloaded() {
  Apply([&](QWidget* w) {
    auto* dialog = qobject_cast<QDialog*>(w);
    if (inExec_ && dialog)
      dialog->done(0);  // ends the modal loop; exec returns once our caller is done
    else
      w->hide();
  });
}

}  // namespace kv::qt
