#pragma once

#include <memory>
#include <string>

#include "qt/QtControl.h"

namespace kv::qt {

// A check box on a QCheckBox; Value 2 shows the partly checked (greyed) state. A changed
// Value raises Click before SetValue returns; a user's click anywhere on the box or Space
// makes a checked box unchecked and any other checked (1).
class QtCheckBox : public QtControl, public host::CheckBox {
 public:
  QtCheckBox(std::shared_ptr<QtContext> ctx, QtSurface& surface, QtControl& container,
             host::Surface::Layout l, int16_t index);
  // A hidden element `index` of this template's array, with its caption but Value 0.
  std::unique_ptr<QtCheckBox> Clone(int16_t index) const;

  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view v) override;
  int16_t Value() const override { return value_; }
  void SetValue(int16_t v) override;  // 380 outside 0…2

  // The user clicked the box (Qt's own click: mouse or Space going up).
  void UserToggle() { SetValue(value_ == 1 ? 0 : 1); }
  bool UserKeyDown(int16_t keyCode, int16_t shift) override;

 private:
  QtCheckBox(const QtCheckBox& t, QWidget* widget, int16_t index);
  std::string caption_;
  int16_t value_ = 0;
};

}  // namespace kv::qt
