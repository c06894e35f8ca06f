/*
 * Check box state over the Control base: each setter ignores an unchanged value, else stores it
 * and calls its Show hook.
 */
#include "model/CheckBox.h"

#include "common/Error.h"

namespace kv::model {

CheckBox::CheckBox(model::Surface& surface, Control& container, host::Surface::Layout l,
                   int16_t index)
    : Control(Kind::CheckBox, &surface, &container, l, index) {}

CheckBox::CheckBox(const CheckBox& t, int16_t index) : Control(t, index), caption_(t.caption_) {}

std::unique_ptr<CheckBox> CheckBox::Clone(int16_t index) const {
  return std::unique_ptr<CheckBox>(new CheckBox(*this, index));
}

void CheckBox::SetCaption(std::string_view v) {
  if (v == caption_) return;
  caption_ = std::string(v);
  ShowCaption();
}

// The range test comes first, so 3 raises 380 whatever the current value; Click comes last, after
// ShowValue, since its handler may end the control.
void CheckBox::SetValue(int16_t v) {
  if (v < 0 || v > 2) Raise(errc::InvalidPropertyValue);
  if (v == value_) return;
  value_ = v;
  ShowValue();
  RaiseClick();
}

void CheckBox::UserClick() {
  SetValue(value_ == 1 ? 0 : 1);
}

bool CheckBox::UserKeyDown(int16_t keyCode, int16_t /*shift*/) {
  if (keyCode != host::key::Space) return false;
  UserClick();
  return true;
}

}  // namespace kv::model
