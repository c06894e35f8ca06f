#pragma once

#include <memory>

#include "model/Frame.h"
#include "qt/QtWidgetControl.h"

namespace kv::qt {

// A frame on a QGroupBox. With BorderStyle 0 it draws neither border nor caption, only its
// background. Children stand at positions measured from the frame's outer top-left corner.
class QtFrame : public QtWidgetControl<model::Frame> {
 public:
  QtFrame(std::shared_ptr<QtContext> ctx, model::Surface& surface, model::Control& container,
          host::Surface::Layout l, int16_t index);

 protected:
  void ShowCaption() override;
  void ShowBorderStyle() override;
};

}  // namespace kv::qt
