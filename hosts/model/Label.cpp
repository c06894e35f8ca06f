/*
 * Label setters store a changed caption or mouse pointer and call the matching platform hook;
 * equal values call no hook.
 */
#include "model/Label.h"

namespace kv::model {

Label::Label(model::Surface& surface, Control& container, host::Surface::Layout l, int16_t index)
    : Control(Kind::Label, &surface, &container, l, index) {}

void Label::SetCaption(std::string_view v) {
  if (v == caption_) return;
  caption_ = std::string(v);
  ShowCaption();
}

void Label::SetMousePointer(int16_t v) {
  CheckMousePointer(v);
  if (v == mousePointer_) return;
  mousePointer_ = v;
  ShowMousePointer();
}

}  // namespace kv::model
