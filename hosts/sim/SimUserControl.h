#pragma once

#include "sim/SimSurface.h"

namespace kv::sim {

// The simulated drawing surface of a user control; visible and enabled from the start.
class SimUserControl : public SimSurface, public host::UserControlSurface {
 public:
  SimUserControl(host::Twips width, host::Twips height) : SimSurface(width, height, true) {}

  int16_t OLEDropMode() const override { return oleDropMode_; }
  void SetOLEDropMode(int16_t v) override;  // 380 outside 0 (none) … 1 (manual)
  // The pointer shown over the surface.
  int16_t MousePointer() const { return mousePointer_; }
  void SetMousePointer(int16_t v) override;  // 380 for an unknown pointer

 private:
  int16_t oleDropMode_ = 0;
  int16_t mousePointer_ = 0;
};

}  // namespace kv::sim
