#pragma once

#include <memory>

#include "qt/QtSurface.h"

namespace kv::qt {

// The drawing surface of a user control: a window of its own until its container puts
// it somewhere (re-parents its widget); visible and enabled from the start. It hears
// Show whenever its widget becomes visible, and Resize when its size changes.
class QtUserControl : public QtSurface, public host::UserControlSurface {
 public:
  QtUserControl(std::shared_ptr<QtContext> ctx, host::Twips width, host::Twips height);

  int16_t OLEDropMode() const override { return oleDropMode_; }
  void SetOLEDropMode(int16_t v) override;  // 380 outside 0 (none) … 1 (manual)
  // The pointer shown over the surface.
  int16_t MousePointer() const { return mousePointer_; }
  void SetMousePointer(int16_t v) override;  // 380 for an unknown pointer

 private:
  int16_t oleDropMode_ = 0;
  int16_t mousePointer_ = 0;
};

}  // namespace kv::qt
