#pragma once

#include <memory>
#include <string>

#include "model/Control.h"

namespace kv::model {

// A check box: Value 0 unchecked, 1 checked, 2 greyed. A changed Value raises Click before
// SetValue returns; the same value raises nothing. A user's click or Space makes a
// checked box unchecked and any other checked (1), never greyed.
class CheckBox : public Control, public host::CheckBox {
 public:
  CheckBox(model::Surface& surface, Control& container, host::Surface::Layout l, int16_t index);
  // A hidden element `index` of this template's array, with its caption but Value 0.
  // Error 91 when the template's surface or container is gone.
  virtual std::unique_ptr<CheckBox> Clone(int16_t index) const;

  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view v) override;
  int16_t Value() const override { return value_; }
  void SetValue(int16_t v) override;  // 380 outside 0…2
  std::string Text() const override { return caption_; }

  void UserClick() override;
  bool UserKeyDown(int16_t keyCode, int16_t shift) override;

 protected:
  CheckBox(const CheckBox& templateElement, int16_t index);
  virtual void ShowCaption() {}
  virtual void ShowValue() {}

 private:
  std::string caption_;
  int16_t value_ = 0;
};

}  // namespace kv::model
