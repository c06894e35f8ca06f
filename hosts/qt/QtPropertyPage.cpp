/*
 * Backs a property page surface with a parentless SurfaceWidget, so it starts as a top-level
 * window. The caption becomes the window title, and the constructor applies the size after
 * realizing.
 */
#include "qt/QtPropertyPage.h"

#include <QWidget>

#include "qt/SurfaceWidget.h"

namespace kv::qt {

namespace {
QWidget* NewWidget(QWidget* /*parent*/) {
  return new SurfaceWidget<QWidget>(false);
}
}  // namespace

QtPropertyPage::QtPropertyPage(std::shared_ptr<QtContext> ctx, host::Twips width,
                               host::Twips height)
    : QtSurfaceControl(std::move(ctx), NewWidget, width, height) {
  Realize();
  ApplyGeometry();
}

void QtPropertyPage::ShowCaption() {
  const QString title = QString::fromStdString(Caption());
  Apply([&](QWidget* w) { w->setWindowTitle(title); });
}

}  // namespace kv::qt
