#include "qt/QtPictureBox.h"

#include "qt/PictureWidget.h"
#include "qt/QtPictures.h"
#include "qt/QtSurface.h"

namespace kv::qt {

QtPictureBox::QtPictureBox(std::shared_ptr<QtContext> ctx, QtSurface& surface, QtControl& container,
                           host::Surface::Layout l, int16_t index)
    : QtControl(std::move(ctx), Kind::PictureBox, &surface, &container,
                new PictureWidget(container.Widget()), l, index) {
  Realize();
}

void QtPictureBox::SetPicture(Ref<kv::Picture> p) {
  if (p == picture_) return;
  picture_ = std::move(p);
  QImage image;
  if (picture_ && !picture_->Images().empty()) image = ToQImage(picture_->Images().front());
  Apply<PictureWidget>([&](PictureWidget* w) { w->SetImage(std::move(image)); });
  FitPicture();
}

void QtPictureBox::SetAutoSize(bool v) {
  autoSize_ = v;
  FitPicture();
}

void QtPictureBox::FitPicture() {
  if (!autoSize_ || !picture_ || picture_->Images().empty()) return;
  const auto& image = picture_->Images().front();
  const double tpp = Context()->TwipsPerPixel();
  Move(Left(), Top(), image.width * tpp, image.height * tpp);
}

}  // namespace kv::qt
