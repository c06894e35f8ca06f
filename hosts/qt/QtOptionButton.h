#pragma once

#include <memory>

#include "model/OptionButton.h"
#include "qt/QtWidgetControl.h"

namespace kv::qt {

// An option button on a QRadioButton. Qt's own exclusivity is off: the model keeps one
// button on per container. A user's click anywhere on the button, or Space going up,
// turns it on.
class QtOptionButton : public QtWidgetControl<model::OptionButton> {
 public:
  QtOptionButton(std::shared_ptr<QtContext> ctx, model::Surface& surface, model::Control& container,
                 host::Surface::Layout l, int16_t index);
  std::unique_ptr<model::OptionButton> Clone(int16_t index) const override;

 protected:
  void ShowCaption() override;
  void ShowValue() override;

 private:
  QtOptionButton(const QtOptionButton& t, int16_t index);
};

}  // namespace kv::qt
