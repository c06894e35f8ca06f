#pragma once

#include <memory>

#include "sim/SimControl.h"

namespace kv::sim {

// A simulated option button. Of the option buttons standing directly in one container at
// most one is on: turning one on turns the others off (silently) and then raises its own
// Click, only when it was off. A user's click or Space turns it on; the arrow keys move
// the focus to the next (Down, Right) or previous (Up, Left) usable button of its
// container in Order(), wrapping around, and turn that one on (GotFocus, then Click).
class SimOptionButton : public SimControl, public host::OptionButton {
 public:
  SimOptionButton(SimSurface& surface, SimControl& container, host::Surface::Layout l,
                  int16_t index)
      : SimControl(Kind::OptionButton, &surface, &container, l, index) {}
  // A hidden element `index` of this template's array, with its caption, turned off.
  std::unique_ptr<SimOptionButton> Clone(int16_t index) const;

  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view v) override { caption_ = std::string(v); }
  bool Value() const override { return value_; }
  void SetValue(bool v) override;
  std::string Text() const override { return caption_; }

  void UserClick() override { SetValue(true); }
  bool UserKeyDown(int16_t keyCode, int16_t shift) override;

 protected:
  void ContainerChanged() override;

 private:
  SimOptionButton(const SimOptionButton& t, int16_t index)
      : SimControl(t, index), caption_(t.caption_) {}
  void TurnOthersOff();
  std::string caption_;
  bool value_ = false;
};

}  // namespace kv::sim
