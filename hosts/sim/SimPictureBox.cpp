/*
 * Resizes a picture box to its picture when AutoSize is on, rechecking whenever the picture or
 * AutoSize changes; with AutoSize off, no picture or no image the size is left alone.
 */
#include "sim/SimPictureBox.h"

namespace kv::sim {

void SimPictureBox::SetPicture(Ref<kv::Picture> p) {
  picture_ = std::move(p);
  FitPicture();
}

void SimPictureBox::SetAutoSize(bool v) {
  autoSize_ = v;
  FitPicture();
}

void SimPictureBox::FitPicture() {
  if (!autoSize_ || !picture_ || picture_->Images().empty()) return;
  const auto& image = picture_->Images().front();
  // The first entry of Images() sets the size; a 32 by 16 pixel image gives 480 by 240 twips.
  Move(Left(), Top(), image.width * kTwipsPerPixel, image.height * kTwipsPerPixel);
}

}  // namespace kv::sim
