#include "qt/QtForm.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "common/Error.h"
#include "qt/SurfaceWidget.h"

namespace kv::qt {

namespace {
constexpr int32_t kFormAlreadyShown = 400;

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
    if (auto* f = Form()) f->UserClose();
  }
  void changeEvent(QEvent* e) override {
    QDialog::changeEvent(e);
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
}  // namespace

QtForm::QtForm(std::shared_ptr<QtContext> ctx, host::Twips clientWidth, host::Twips clientHeight)
    : QtSurface(std::move(ctx), new FormWidget(), clientWidth, clientHeight, false) {
  Realize();
  ApplyGeometry();
}

QSizeF QtForm::Decoration() const {
  const QWidget* w = Widget();
  const QWindow* window = w ? w->windowHandle() : nullptr;
  if (!window) return {0, 0};
  const QMargins m = window->frameMargins();
  return {Context()->ToTwips(m.left() + m.right()), Context()->ToTwips(m.top() + m.bottom())};
}

host::Twips QtForm::Width() const {
  return QtSurface::Width() + Decoration().width();
}

host::Twips QtForm::Height() const {
  return QtSurface::Height() + Decoration().height();
}

void QtForm::Move(host::Twips left, host::Twips top, std::optional<host::Twips> width,
                  std::optional<host::Twips> height) {
  const QSizeF d = Decoration();
  const host::Twips w = width ? *width - d.width() : ClientWidth();
  const host::Twips h = height ? *height - d.height() : ClientHeight();
  QtSurface::Move(left, top, w, h);
}

void QtForm::SetCaption(std::string_view v) {
  if (v == caption_) return;
  caption_ = std::string(v);
  Apply([&](QWidget* w) { w->setWindowTitle(QString::fromStdString(caption_)); });
}

void QtForm::SetClientSize(host::Twips width, host::Twips height) {
  QtSurface::Move(Left(), Top(), width, height);
  const QSize fixed = PixelRect().size();
  Apply([&](QWidget* w) { w->setFixedSize(fixed); });
}

void QtForm::Centre() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize size = PixelRect().size();
  Apply([&](QWidget* w) {
    w->setFixedSize(size);
    w->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
  });
}

void QtForm::ShowModal() {
  if (IsShown()) Raise(kFormAlreadyShown, "Form already displayed; can't show modally");
  auto ctx = Context();
  const std::weak_ptr<void> alive = AliveToken();
  auto over = [&] { return alive.expired() || !IsShown(); };
  SetVisibleFlag(true);
  Centre();

  if (!ctx->Unattended()) {
    inExec_ = true;
    if (auto* dialog = qobject_cast<QDialog*>(Widget())) dialog->exec();
    if (alive.expired()) return;
    inExec_ = false;
    if (IsShown()) Unload();
    return;
  }

  UnattendedScript& script = ctx->Script();
  const size_t record = script.BeginModal(caption_);
  Apply([](QWidget* w) { w->show(); });
  Activated();
  if (over()) return;
  if (UnattendedScript::Responder responder = script.NextResponder()) {
    responder(*this);
    if (over()) return;
  }
  Unload();
  script.EndModalByDefault(record);
}

void QtForm::Activated() {
  if (IsShown() && Listener()) Listener()->Activate();
}

void QtForm::Unload() {
  if (!IsShown()) return;
  ForgetFocus();
  SetVisibleFlag(false);
  Apply([&](QWidget* w) {
    auto* dialog = qobject_cast<QDialog*>(w);
    if (inExec_ && dialog)
      dialog->done(0);  // ends the modal loop; exec returns once our caller is done
    else
      w->hide();
  });
}

void QtForm::UserClose() {
  const std::weak_ptr<void> alive = AliveToken();
  if (Listener()) Listener()->QueryUnload();
  if (!alive.expired()) Unload();
}

}  // namespace kv::qt
