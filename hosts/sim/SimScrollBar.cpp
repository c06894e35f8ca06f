/*
 * A simulated scroll bar whose value always stays within Low() and High(): setters check their
 * input, and user scrolling and keys clamp a target before it reaches SetValue, which raises
 * Change only when the value moves.
 */
#include "sim/SimScrollBar.h"

#include <algorithm>

#include "common/Error.h"

namespace kv::sim {

void SimScrollBar::SetMin(int16_t v) {
  min_ = v;
  Clamp();
}

void SimScrollBar::SetMax(int16_t v) {
  max_ = v;
  Clamp();
}

// Re-clamping through UserScroll pulls the value into a changed range, raising Change when it had
// to move.
void SimScrollBar::Clamp() {
  UserScroll(value_);
}

void SimScrollBar::SetValue(int16_t v) {
  if (v < Low() || v > High()) Raise(errc::InvalidPropertyValue);
  if (v == value_) return;
  value_ = v;
  RaiseChange();
}

void SimScrollBar::SetSmallChange(int16_t v) {
  if (v < 1) Raise(errc::InvalidPropertyValue);
  smallChange_ = v;
}

void SimScrollBar::SetLargeChange(int16_t v) {
  if (v < 1) Raise(errc::InvalidPropertyValue);
  largeChange_ = v;
}

// Takes int so that a sum such as 32000 plus LargeChange is clamped before it is narrowed to
// int16_t.
void SimScrollBar::UserScroll(int v) {
  SetValue(static_cast<int16_t>(std::clamp(v, Low(), High())));
}

bool SimScrollBar::UserKeyDown(int16_t keyCode, int16_t /*shift*/) {
  // Towards Max is down the bar, whichever of Min and Max is the larger.
  const int down = max_ >= min_ ? 1 : -1;
  switch (keyCode) {
    case host::key::Down:
      UserScroll(value_ + down * smallChange_);
      return true;
    case host::key::Up:
      UserScroll(value_ - down * smallChange_);
      return true;
    case host::key::PageDown:
      UserScroll(value_ + down * largeChange_);
      return true;
    case host::key::PageUp:
      UserScroll(value_ - down * largeChange_);
      return true;
    default:
      return false;
  }
}

}  // namespace kv::sim
