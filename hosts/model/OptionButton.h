#pragma once

#include <memory>
#include <string>

#include "model/Control.h"

namespace kv::model {

// An option button. Of the option buttons standing directly in one container at most one
// is on: turning one on turns the others off (silently) and then raises its own Click,
// only when it was off; moving an option button that is on into another container turns
// that container's other buttons off. A user's click or Space turns it on; the arrow keys
// move the focus to the next (Down, Right) or previous (Up, Left) usable button of its
// container in Order(), wrapping around, and turn that one on (GotFocus, then Click).
class OptionButton : public Control, public host::OptionButton {
 public:
  OptionButton(model::Surface& surface, Control& container, host::Surface::Layout l, int16_t index);
  // A hidden element `index` of this template's array, with its caption, turned off.
  // Error 91 when the template's surface or container is gone.
  virtual std::unique_ptr<OptionButton> Clone(int16_t index) const;

  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view v) override;
  bool Value() const override { return value_; }
  void SetValue(bool v) override;
  std::string Text() const override { return caption_; }

  void UserClick() override { SetValue(true); }
  bool UserKeyDown(int16_t keyCode, int16_t shift) override;

 protected:
  OptionButton(const OptionButton& templateElement, int16_t index);
  void ContainerChanged() override;
  virtual void ShowCaption() {}
  virtual void ShowValue() {}

 private:
  void TurnOthersOff();
  std::string caption_;
  bool value_ = false;
};

}  // namespace kv::model
