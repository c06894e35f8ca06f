#pragma once

#include <memory>

#include "model/Line.h"
#include "qt/QtWidgetControl.h"

namespace kv::qt {

// A line drawn one pixel wide in BorderColor. It lets the mouse through to what lies
// below.
class QtLine : public QtWidgetControl<model::Line> {
 public:
  QtLine(std::shared_ptr<QtContext> ctx, model::Surface& surface, model::Control& container,
         host::Surface::Layout l, int16_t index);

 protected:
  // The box around the points, one pixel more to the right and below for the pen.
  QRect PixelRect() const override;
  void ShowPoints() override;
  void ShowBorderColor() override { ShowPoints(); }
};

}  // namespace kv::qt
