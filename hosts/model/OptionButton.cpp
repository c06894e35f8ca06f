/*
 * The option buttons of one container form a group found through the surface's ChildrenOf; turning
 * one on switches the others off by writing their value directly, so they raise no Click, and the
 * arrow keys walk the usable group with wrap-around.
 */
#include "model/OptionButton.h"

#include <algorithm>
#include <vector>

#include "model/Surface.h"

namespace kv::model {

OptionButton::OptionButton(model::Surface& surface, Control& container, host::Surface::Layout l,
                           int16_t index)
    : Control(Kind::OptionButton, &surface, &container, l, index) {}

OptionButton::OptionButton(const OptionButton& t, int16_t index)
    : Control(t, index), caption_(t.caption_) {}

std::unique_ptr<OptionButton> OptionButton::Clone(int16_t index) const {
  return std::unique_ptr<OptionButton>(new OptionButton(*this, index));
}

void OptionButton::SetCaption(std::string_view v) {
  if (v == caption_) return;
  caption_ = std::string(v);
  ShowCaption();
}

void OptionButton::SetValue(bool v) {
  if (v == value_) return;
  if (v) TurnOthersOff();
  value_ = v;
  ShowValue();
  if (v) RaiseClick();
}

void OptionButton::TurnOthersOff() {
  // Without a surface or container there is no group to clear.
  if (!Surface() || !Parent()) return;
  for (Control* c : Surface()->ChildrenOf(*Parent(), Kind::OptionButton)) {
    auto* other = static_cast<OptionButton*>(c);
    if (other != this && other->value_) {
      other->value_ = false;
      other->ShowValue();
    }
  }
}

void OptionButton::ContainerChanged() {
  if (value_) TurnOthersOff();
}

bool OptionButton::UserKeyDown(int16_t keyCode, int16_t /*shift*/) {
  if (keyCode == host::key::Space) {
    SetValue(true);
    return true;
  }
  int step = 0;
  if (keyCode == host::key::Down || keyCode == host::key::Right) step = 1;
  if (keyCode == host::key::Up || keyCode == host::key::Left) step = -1;
  if (step == 0 || !Surface() || !Parent()) return false;

  std::vector<Control*> group = Surface()->ChildrenOf(*Parent(), Kind::OptionButton);
  // Unusable buttons are dropped but this one is kept, so it can be located below.
  std::erase_if(group, [this](Control* c) { return c != this && !c->Usable(); });
  const auto self = std::find(group.begin(), group.end(), this);
  const auto n = static_cast<std::ptrdiff_t>(group.size());
  // Adding n keeps the remainder non-negative: at position 0 of 3 with Up, (0 - 1 + 3) % 3 = 2
  // wraps to the last button.
  const std::ptrdiff_t at = ((self - group.begin()) + step + n) % n;
  auto* target = static_cast<OptionButton*>(group[static_cast<size_t>(at)]);
  if (target == this) return true;
  // Moving the focus may destroy the target; SetValue runs only if it survived.
  const std::weak_ptr<void> alive = target->AliveToken();
  Surface()->MoveFocus(target);
  if (!alive.expired()) target->SetValue(true);
  return true;
}

}  // namespace kv::model
