#include "qt/EventRouter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "qt/QtControl.h"
#include "qt/QtSurface.h"

namespace kv::qt {

EventRouter::EventRouter(std::shared_ptr<QtContext> ctx) : ctx_(std::move(ctx)) {
  qApp->installEventFilter(this);
}

EventRouter::~EventRouter() {
  if (qApp) qApp->removeEventFilter(this);
}

QtControl* EventRouter::ControlAt(QObject* object) const {
  for (auto* w = qobject_cast<QWidget*>(object); w; w = w->parentWidget()) {
    if (QtControl* c = QtControl::Of(w)) return c->Context() == ctx_ ? c : nullptr;
    if (w->isWindow()) break;  // a message box above a form is not the form's
  }
  return nullptr;
}

bool EventRouter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return Key(watched, event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      return Mouse(watched, event);
    case QEvent::FocusIn:
      Focus(watched);
      return false;
    default:
      return false;
  }
}

bool EventRouter::Key(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w) return false;
  // Qt hands a key first to the focus widget of the window (or to the window when none
  // has the focus) and then, if it is ignored, to each parent in turn. Only that first
  // delivery counts.
  const QWidget* focus = w->window()->focusWidget();
  if (focus ? focus != w : !w->isWindow()) return false;
  QtControl* c = ControlAt(w);
  QtSurface* surface = c ? QtSurface::Of(c->Model().Surface()) : nullptr;
  if (!surface) return false;
  const std::shared_ptr<QtContext> ctx = ctx_;
  QtContext::Dispatch dispatch(*ctx);
  return surface->PreviewKey(*static_cast<QKeyEvent*>(event));
}

bool EventRouter::Mouse(QObject* watched, QEvent* event) {
  QtControl* c = ControlAt(watched);
  if (!c) return false;
  model::Control& m = c->Model();
  if (!m.Usable()) return true;  // out of the user's reach
  if (event->type() != QEvent::MouseButtonPress) return false;
  const std::shared_ptr<QtContext> ctx = ctx_;
  QtContext::Dispatch dispatch(*ctx);
  // A focus handler that disabled, hid or ended the control takes the click with it.
  return !m.UserPress();
}

void EventRouter::Focus(QObject* watched) {
  if (ctx_->IsQuiet()) return;  // a move we made, or one Qt made while carrying it out
  QtControl* c = ControlAt(watched);
  if (!c) return;
  model::Control& m = c->Model();
  if (!m.TakesFocus() || !m.Usable() || !m.Surface()) return;
  const std::shared_ptr<QtContext> ctx = ctx_;
  QtContext::Dispatch dispatch(*ctx);
  m.Surface()->MoveFocus(m.GetKind() == model::Control::Kind::Surface ? nullptr : &m);
}

}  // namespace kv::qt
