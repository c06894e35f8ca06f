#pragma once

#include <initializer_list>
#include <memory>

#include "model/CommandButton.h"
#include "qt/QtWidgetControl.h"

namespace kv::qt {

// A command button on a QPushButton; in graphical style it shows its picture's largest
// image instead of its caption. Qt's own default-button logic is off (the model's surface
// handles Return and Escape); Qt only draws the Default button's heavier frame.
class QtCommandButton : public QtWidgetControl<model::CommandButton> {
 public:
  QtCommandButton(std::shared_ptr<QtContext> ctx, model::Surface& surface,
                  model::Control& container, host::Surface::Layout l, int16_t index);
  std::unique_ptr<model::CommandButton> Clone(int16_t index) const override;

 protected:
  QPalette::ColorRole BackRole() const override { return QPalette::Button; }
  std::initializer_list<QPalette::ColorRole> ForeRoles() const override;
  void ShowCaption() override;
  void ShowPicture() override;
  void ShowGraphical() override { ShowFace(); }
  void ShowDefault() override;

 private:
  QtCommandButton(const QtCommandButton& t, int16_t index);
  void ShowFace();
};

}  // namespace kv::qt
