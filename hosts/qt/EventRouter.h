#pragma once

#include <QObject>

#include <memory>

#include "qt/QtContext.h"

namespace kv::qt {

class QtControl;

// Watches every event of the application for the controls of one platform and turns the
// user's keys, clicks and focus moves into the platform's semantics before the widgets
// see them:
// - a key event goes to the surface of the widget that has the keyboard focus (see
//   QtSurface::PreviewKey), never to the widget itself, except Tab;
// - a mouse press on a control that the user cannot reach (it or a container disabled
//   or hidden) is dropped; a press on a control that takes the focus moves the focus to
//   it first (LostFocus, GotFocus), as does Qt's own focus move (Tab).
class EventRouter : public QObject {
 public:
  explicit EventRouter(std::shared_ptr<QtContext> ctx);
  ~EventRouter() override;

  // The nearest control of this platform at or above `widget` within its window.
  QtControl* ControlAt(QObject* widget) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Key(QObject* watched, QEvent* event);
  bool Mouse(QObject* watched, QEvent* event);
  void Focus(QObject* watched);
  std::shared_ptr<QtContext> ctx_;
};

}  // namespace kv::qt
