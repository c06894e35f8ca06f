#pragma once

#include <QMouseEvent>

#include <memory>

#include "qt/QtControl.h"

namespace kv::qt {

// A widget of a kind that Qt does not click by itself (label, image, frame, picture box,
// surface): a left click inside it raises its control's Click. It keeps the mouse events
// it receives, so that a click on a child never reaches its container as well.
template <class Base>
class Clickable : public Base {
 public:
  using Base::Base;

 protected:
  void mousePressEvent(QMouseEvent* e) override { e->accept(); }
  void mouseReleaseEvent(QMouseEvent* e) override {
    e->accept();
    if (e->button() != Qt::LeftButton || !this->rect().contains(e->position().toPoint())) return;
    QtControl* c = QtControl::Of(this);
    if (!c || !c->Model().Usable()) return;
    const std::shared_ptr<QtContext> ctx = c->Context();
    QtContext::Dispatch dispatch(*ctx);
    c->Model().UserClick();
  }
};

}  // namespace kv::qt
