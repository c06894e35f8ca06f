/*
 * A different picture reference is stored and the platform hook called; the same reference changes
 * nothing.
 */
#include "model/Image.h"

namespace kv::model {

Image::Image(model::Surface& surface, Control& container, host::Surface::Layout l, int16_t index)
    : Control(Kind::Image, &surface, &container, l, index) {}

void Image::SetPicture(Ref<kv::Picture> p) {
  if (p == picture_) return;
  picture_ = std::move(p);
  ShowPicture();
}

}  // namespace kv::model
