#pragma once

#include <memory>

#include "model/ScrollBar.h"
#include "qt/QtWidgetControl.h"

namespace kv::qt {

// A vertical scroll bar on a QScrollBar. A reversed bar (Min above Max) is drawn upside
// down, so that Min stays at the top. The user's moves of the bar (the thumb, the arrows,
// the track) scroll the model's bar.
class QtScrollBar : public QtWidgetControl<model::ScrollBar> {
 public:
  QtScrollBar(std::shared_ptr<QtContext> ctx, model::Surface& surface, model::Control& container,
              host::Surface::Layout l, int16_t index);

 protected:
  void ShowRange() override;
  void ShowValue() override;
  void ShowSmallChange() override;
  void ShowLargeChange() override;
};

}  // namespace kv::qt
