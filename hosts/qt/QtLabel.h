#pragma once

#include <memory>

#include "model/Label.h"
#include "qt/QtWidgetControl.h"

namespace kv::qt {

// A label on a QLabel: plain text from the top left, wrapped at word boundaries, lines
// broken at CR LF; "&x" marks an access key and "&&" is an ampersand. It shows its own
// mouse pointer; a user's click on it raises Click.
class QtLabel : public QtWidgetControl<model::Label> {
 public:
  QtLabel(std::shared_ptr<QtContext> ctx, model::Surface& surface, model::Control& container,
          host::Surface::Layout l, int16_t index);

 protected:
  void ShowCaption() override;
  void ShowMousePointer() override { ApplyMousePointer(MousePointer()); }
};

}  // namespace kv::qt
