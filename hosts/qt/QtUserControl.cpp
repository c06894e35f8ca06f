#include "qt/QtUserControl.h"

#include <QWidget>

#include "common/Error.h"
#include "common/host/Platform.h"
#include "qt/Cursors.h"
#include "qt/SurfaceWidget.h"

namespace kv::qt {

QtUserControl::QtUserControl(std::shared_ptr<QtContext> ctx, host::Twips width, host::Twips height)
    : QtSurface(std::move(ctx), new SurfaceWidget<QWidget>(true), width, height, true) {
  Realize();
  ApplyGeometry();
}

void QtUserControl::SetOLEDropMode(int16_t v) {
  if (v != 0 && v != 1) Raise(errc::InvalidPropertyValue);
  oleDropMode_ = v;
  Apply([&](QWidget* w) { w->setAcceptDrops(v == 1); });
}

void QtUserControl::SetMousePointer(int16_t v) {
  CheckMousePointer(v);
  if (v == mousePointer_) return;
  mousePointer_ = v;
  Qt::CursorShape shape = Qt::ArrowCursor;
  CursorShapeOf(v, shape);
  Apply([&](QWidget* w) {
    if (v == host::pointer::Default)
      w->unsetCursor();
    else
      w->setCursor(shape);
  });
}

}  // namespace kv::qt
