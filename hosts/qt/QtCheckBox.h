#pragma once

#include <memory>

#include "model/CheckBox.h"
#include "qt/QtWidgetControl.h"

namespace kv::qt {

// A check box on a QCheckBox; Value 2 shows the partly checked (greyed) state. A user's
// click anywhere on the box, or Space going up, clicks the model's box.
class QtCheckBox : public QtWidgetControl<model::CheckBox> {
 public:
  QtCheckBox(std::shared_ptr<QtContext> ctx, model::Surface& surface, model::Control& container,
             host::Surface::Layout l, int16_t index);
  std::unique_ptr<model::CheckBox> Clone(int16_t index) const override;

 protected:
  void ShowCaption() override;
  void ShowValue() override;

 private:
  QtCheckBox(const QtCheckBox& t, int16_t index);
};

}  // namespace kv::qt
