/*
 * Low and High order Min and Max so a reversed bar works; SetValue range-checks and raises Change
 * only on a real change, and user moves and range changes go through UserScroll, which clamps
 * first.
 */
#include "model/ScrollBar.h"

#include <algorithm>

#include "common/Error.h"

namespace kv::model {

ScrollBar::ScrollBar(model::Surface& surface, Control& container, host::Surface::Layout l,
                     int16_t index)
    : Control(Kind::ScrollBar, &surface, &container, l, index) {}

void ScrollBar::SetMin(int16_t v) {
  if (v == min_) return;
  min_ = v;
  ShowRange();
  UserScroll(value_);  // back into range, with Change when it moved
}

void ScrollBar::SetMax(int16_t v) {
  if (v == max_) return;
  max_ = v;
  ShowRange();
  UserScroll(value_);
}

void ScrollBar::SetValue(int16_t v) {
  if (v < Low() || v > High()) Raise(errc::InvalidPropertyValue);
  if (v == value_) return;
  value_ = v;
  ShowValue();
  RaiseChange();
}

void ScrollBar::SetSmallChange(int16_t v) {
  if (v < 1) Raise(errc::InvalidPropertyValue);
  if (v == smallChange_) return;
  smallChange_ = v;
  ShowSmallChange();
}

void ScrollBar::SetLargeChange(int16_t v) {
  if (v < 1) Raise(errc::InvalidPropertyValue);
  if (v == largeChange_) return;
  largeChange_ = v;
  ShowLargeChange();
}

void ScrollBar::UserScroll(int v) {
  // Taking int lets a step pass the int16 range before clamping: 32,760 plus LargeChange 100 gives
  // 32,860, clamped to 32,767.
  SetValue(static_cast<int16_t>(std::clamp(v, Low(), High())));
}

bool ScrollBar::UserKeyDown(int16_t keyCode, int16_t /*shift*/) {
  // Towards Max is down the bar, whichever of Min and Max is the larger.
  const int down = max_ >= min_ ? 1 : -1;
  switch (keyCode) {
    case host::key::Down:
      // With Min 10 and Max 0 the bar is reversed, down is -1, and Down from 5 with SmallChange 2
      // moves Value to 3.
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

}  // namespace kv::model
