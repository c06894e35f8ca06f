#pragma once

#include <memory>
#include <string>

#include "qt/QtControl.h"

namespace kv::qt {

// An option button on a QRadioButton. Qt's own exclusivity is off: of the option buttons
// standing directly in one container at most one is on, and turning one on turns the
// others off (silently) and then raises its own Click, only when it was off. A user's
// click or Space turns it on; the arrow keys move the focus to the next (Down, Right) or
// previous (Up, Left) usable button of its container in Order(), wrapping around, and
// turn that one on (GotFocus, then Click).
class QtOptionButton : public QtControl, public host::OptionButton {
 public:
  QtOptionButton(std::shared_ptr<QtContext> ctx, QtSurface& surface, QtControl& container,
                 host::Surface::Layout l, int16_t index);
  // A hidden element `index` of this template's array, with its caption, turned off.
  std::unique_ptr<QtOptionButton> Clone(int16_t index) const;

  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view v) override;
  bool Value() const override { return value_; }
  void SetValue(bool v) override;

  bool UserKeyDown(int16_t keyCode, int16_t shift) override;

 protected:
  void ContainerChanged() override;

 private:
  QtOptionButton(const QtOptionButton& t, QWidget* widget, int16_t index);
  void TurnOthersOff();
  void Show(bool on);
  std::string caption_;
  bool value_ = false;
};

}  // namespace kv::qt
