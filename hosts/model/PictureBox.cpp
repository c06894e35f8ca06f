/*
 * With AutoSize on, the box resizes itself to the first image of its picture whenever the picture
 * or AutoSize is set.
 */
#include "model/PictureBox.h"

namespace kv::model {

PictureBox::PictureBox(model::Surface& surface, Control& container, host::Surface::Layout l,
                       int16_t index)
    : Control(Kind::PictureBox, &surface, &container, l, index) {}

void PictureBox::SetPicture(Ref<kv::Picture> p) {
  if (p == picture_) return;
  picture_ = std::move(p);
  ShowPicture();
  FitPicture();
}

void PictureBox::SetAutoSize(bool v) {
  autoSize_ = v;
  FitPicture();
}

void PictureBox::FitPicture() {
  if (!autoSize_ || !picture_ || picture_->Images().empty()) return;
  const auto& image = picture_->Images().front();
  const double tpp = PictureTwipsPerPixel();
  // Example: a 32 by 16 pixel image at 15 twips per pixel gives 480 by 240 twips, keeping Left and
  // Top.
  Move(Left(), Top(), image.width * tpp, image.height * tpp);
}

}  // namespace kv::model
