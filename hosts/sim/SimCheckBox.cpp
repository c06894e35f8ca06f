/*
 * Routes every value change, including a user's click or Space, through SetValue, which checks the
 * range, ignores an unchanged value and raises Click.
 */
#include "sim/SimCheckBox.h"

#include "common/Error.h"

namespace kv::sim {

std::unique_ptr<SimCheckBox> SimCheckBox::Clone(int16_t index) const {
  return std::unique_ptr<SimCheckBox>(new SimCheckBox(*this, index));
}

void SimCheckBox::SetValue(int16_t v) {
  if (v < 0 || v > 2) Raise(errc::InvalidPropertyValue);
  if (v == value_) return;
  value_ = v;
  RaiseClick();
}

void SimCheckBox::UserClick() {
  // A greyed box (2) becomes checked, just like an unchecked one.
  SetValue(value_ == 1 ? 0 : 1);
}

bool SimCheckBox::UserKeyDown(int16_t keyCode, int16_t /*shift*/) {
  if (keyCode != host::key::Space) return false;
  UserClick();
  return true;
}

}  // namespace kv::sim
