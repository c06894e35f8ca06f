/*
 * Keeps at most one option button on among those whose parent is the same container, by silently
 * clearing the others whenever one turns on or moves into a new container. Only the button that
 * turns on raises Click. The arrow keys step the focus through the usable buttons of the container
 * with wraparound, then turn the new one on.
 */
#include "sim/SimOptionButton.h"

#include <algorithm>

#include "common/host/Surface.h"
#include "sim/SimSurface.h"

namespace kv::sim {

std::unique_ptr<SimOptionButton> SimOptionButton::Clone(int16_t index) const {
  return std::unique_ptr<SimOptionButton>(new SimOptionButton(*this, index));
}

void SimOptionButton::SetValue(bool v) {
  if (v == value_) return;
  // The others are cleared by writing value_ directly, so they raise no Click of their own.
  if (v) TurnOthersOff();
  value_ = v;
  if (v) RaiseClick();
}

void SimOptionButton::TurnOthersOff() {
  if (!Surface() || !Parent()) return;
  for (SimControl* c : Surface()->ChildrenOf(*Parent(), Kind::OptionButton))
    if (c != this) static_cast<SimOptionButton*>(c)->value_ = false;
}

void SimOptionButton::ContainerChanged() {
  // An option button that is on and moves into a new container turns off the buttons already
  // there.
  if (value_) TurnOthersOff();
}

bool SimOptionButton::UserKeyDown(int16_t keyCode, int16_t /*shift*/) {
  if (keyCode == host::key::Space) {
    SetValue(true);
    return true;
  }
  int step = 0;
  if (keyCode == host::key::Down || keyCode == host::key::Right) step = 1;
  if (keyCode == host::key::Up || keyCode == host::key::Left) step = -1;
  if (step == 0 || !Surface() || !Parent()) return false;

  std::vector<SimControl*> group = Surface()->ChildrenOf(*Parent(), Kind::OptionButton);
  // Unusable buttons are dropped but this one is kept, so find always succeeds and n is at least
  // 1.
  std::erase_if(group, [this](SimControl* c) { return c != this && !c->Usable(); });
  const auto self = std::find(group.begin(), group.end(), this);
  const auto n = static_cast<std::ptrdiff_t>(group.size());
  // Wraps in both directions: with n = 3, self at 0 and step −1, (0 − 1 + 3) % 3 = 2.
  const std::ptrdiff_t at = ((self - group.begin()) + step + n) % n;
  auto* target = static_cast<SimOptionButton*>(group[static_cast<size_t>(at)]);
  if (target == this) return true;
  // MoveFocus raises focus events whose handlers may destroy the target, so the weak token is
  // checked before turning it on.
  const std::weak_ptr<void> alive = target->AliveToken();
  Surface()->MoveFocus(target);
  if (!alive.expired()) target->SetValue(true);
  return true;
}

}  // namespace kv::sim
