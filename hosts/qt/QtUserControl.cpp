/*
 * Builds a user control's surface on a widget that raises Show, then realizes the widget and
 * applies its geometry from the model.
 */
#include "qt/QtUserControl.h"

#include <QWidget>

#include "qt/SurfaceWidget.h"

namespace kv::qt {

namespace {
QWidget* NewWidget(QWidget* /*parent*/) {
  return new SurfaceWidget<QWidget>(true);
}
}  // namespace

QtUserControl::QtUserControl(std::shared_ptr<QtContext> ctx, host::Twips width, host::Twips height)
    : QtSurfaceControl(std::move(ctx), NewWidget, width, height) {
  Realize();
  ApplyGeometry();
}

void QtUserControl::ShowOLEDropMode() {
  // Only mode 1 accepts drops; every other mode refuses them.
  const bool accepts = OLEDropMode() == 1;
  Apply([&](QWidget* w) { w->setAcceptDrops(accepts); });
}

}  // namespace kv::qt
