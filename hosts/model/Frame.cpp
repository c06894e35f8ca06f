/*
 * Frame setters store a changed caption or border style and call the matching platform hook; an
 * unchanged value calls no hook.
 */
#include "model/Frame.h"

#include "common/Error.h"

namespace kv::model {

Frame::Frame(model::Surface& surface, Control& container, host::Surface::Layout l, int16_t index)
    : Control(Kind::Frame, &surface, &container, l, index) {}

void Frame::SetCaption(std::string_view v) {
  if (v == caption_) return;
  caption_ = std::string(v);
  ShowCaption();
}

void Frame::SetBorderStyle(int16_t v) {
  // Checked before the no-change test, so a bad value always raises.
  if (v != 0 && v != 1) Raise(errc::InvalidPropertyValue);
  if (v == borderStyle_) return;
  borderStyle_ = v;
  ShowBorderStyle();
}

}  // namespace kv::model
