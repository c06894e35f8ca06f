#pragma once

#include <QResizeEvent>
#include <QShowEvent>

#include <memory>

#include "qt/Clickable.h"
#include "qt/QtSurface.h"

namespace kv::qt {

// The top-level widget of a surface: tells its surface when the window system resized
// it, and (for surfaces that hear Show) when it became visible.
template <class Base>
class SurfaceWidget : public Clickable<Base> {
 public:
  explicit SurfaceWidget(bool raisesShow) : raisesShow_(raisesShow) {}

 protected:
  void showEvent(QShowEvent* e) override {
    Base::showEvent(e);
    if (!raisesShow_ || e->spontaneous()) return;  // a window restored from an icon
    if (auto* s = dynamic_cast<QtSurface*>(QtControl::Of(this))) {
      const std::shared_ptr<QtContext> ctx = s->Context();
      QtContext::Dispatch dispatch(*ctx);
      s->SurfaceModel().ShowSurface();
    }
  }
  void resizeEvent(QResizeEvent* e) override {
    Base::resizeEvent(e);
    if (auto* s = dynamic_cast<QtSurface*>(QtControl::Of(this))) {
      const std::shared_ptr<QtContext> ctx = s->Context();
      QtContext::Dispatch dispatch(*ctx);
      s->WidgetResized(e->size());
    }
  }

 private:
  bool raisesShow_;
};

}  // namespace kv::qt
