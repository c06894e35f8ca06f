#pragma once

#include <memory>

#include "model/UserControl.h"
#include "qt/QtSurfaceControl.h"

namespace kv::qt {

// The drawing surface of a user control: a window of its own until its container puts
// it somewhere (re-parents its widget). It hears Show whenever its widget becomes
// visible, and Resize when its size changes; OLEDropMode 1 accepts drops.
class QtUserControl : public QtSurfaceControl<model::UserControl> {
 public:
  // Error 380 for a negative size.
  QtUserControl(std::shared_ptr<QtContext> ctx, host::Twips width, host::Twips height);

 protected:
  void ShowOLEDropMode() override;
  void ShowMousePointer() override { ApplyMousePointer(MousePointer()); }
};

}  // namespace kv::qt
