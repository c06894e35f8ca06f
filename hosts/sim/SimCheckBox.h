#pragma once

#include <memory>

#include "sim/SimControl.h"

namespace kv::sim {

// A simulated check box. A changed Value raises Click before SetValue returns; a user's
// click or Space makes a checked box unchecked and any other checked (1).
class SimCheckBox : public SimControl, public host::CheckBox {
 public:
  SimCheckBox(SimSurface& surface, SimControl& container, host::Surface::Layout l, int16_t index)
      : SimControl(Kind::CheckBox, &surface, &container, l, index) {}
  // A hidden element `index` of this template's array, with its caption but Value 0.
  std::unique_ptr<SimCheckBox> Clone(int16_t index) const;

  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view v) override { caption_ = std::string(v); }
  int16_t Value() const override { return value_; }
  void SetValue(int16_t v) override;  // 380 outside 0…2
  std::string Text() const override { return caption_; }

  void UserClick() override;
  bool UserKeyDown(int16_t keyCode, int16_t shift) override;

 private:
  SimCheckBox(const SimCheckBox& t, int16_t index) : SimControl(t, index), caption_(t.caption_) {}
  std::string caption_;
  int16_t value_ = 0;
};

}  // namespace kv::sim
