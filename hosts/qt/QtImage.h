#pragma once

#include <memory>

#include "model/Image.h"
#include "qt/QtWidgetControl.h"

namespace kv::qt {

// An image control: shows its picture's largest image at the top left.
class QtImage : public QtWidgetControl<model::Image> {
 public:
  QtImage(std::shared_ptr<QtContext> ctx, model::Surface& surface, model::Control& container,
          host::Surface::Layout l, int16_t index);

 protected:
  void ShowPicture() override;
};

}  // namespace kv::qt
