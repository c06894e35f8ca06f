/*
 * Shows an image control's picture on a PictureWidget. Setting a different picture converts its
 * first image to a QImage and hands it to the widget; the widget gets an empty image when the
 * picture has no images.
 */
#include "qt/QtImage.h"

#include "qt/PictureWidget.h"
#include "qt/QtPictures.h"
#include "qt/QtSurface.h"

namespace kv::qt {

QtImage::QtImage(std::shared_ptr<QtContext> ctx, QtSurface& surface, QtControl& container,
                 host::Surface::Layout l, int16_t index)
    : QtControl(std::move(ctx), Kind::Image, &surface, &container,
                new PictureWidget(container.Widget()), l, index) {
  Realize();
}

void QtImage::SetPicture(Ref<kv::Picture> p) {
  // Setting the same picture again changes nothing.
  if (p == picture_) return;
  picture_ = std::move(p);
  QImage image;
  if (picture_ && !picture_->Images().empty()) image = ToQImage(picture_->Images().front());
  Apply<PictureWidget>([&](PictureWidget* w) { w->SetImage(std::move(image)); });
}

}  // namespace kv::qt
