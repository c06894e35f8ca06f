/*
 * Backs a picture box with a PictureWidget; each picture change goes through
 * PictureWidget::ImageOf and the resulting image is moved into the widget.
 */
#include "qt/QtPictureBox.h"

#include "qt/PictureWidget.h"

namespace kv::qt {

namespace {
QWidget* NewWidget(QWidget* parent) {
  return new PictureWidget(parent);
}
}  // namespace

QtPictureBox::QtPictureBox(std::shared_ptr<QtContext> ctx, model::Surface& surface,
                           model::Control& container, host::Surface::Layout l, int16_t index)
    : QtWidgetControl(std::move(ctx), NewWidget, surface, container, l, index) {
  Realize();
}

void QtPictureBox::ShowPicture() {
  QImage image = PictureWidget::ImageOf(Picture());
  Apply<PictureWidget>([&](PictureWidget* w) { w->SetImage(std::move(image)); });
}

}  // namespace kv::qt
