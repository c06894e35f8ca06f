#pragma once

#include "model/Surface.h"

namespace kv::model {

// The drawing surface of a user control, placed by its container; visible and enabled
// from the start.
class UserControl : public model::Surface, public host::UserControlSurface {
 public:
  // Error 380 for a negative size.
  UserControl(host::Twips width, host::Twips height);

  int16_t OLEDropMode() const override { return oleDropMode_; }
  void SetOLEDropMode(int16_t v) override;  // 380 outside 0 (none) … 1 (manual)
  // The pointer shown over the surface.
  int16_t MousePointer() const { return mousePointer_; }
  void SetMousePointer(int16_t v) override;  // 380 for an unknown pointer

 protected:
  virtual void ShowOLEDropMode() {}
  virtual void ShowMousePointer() {}

 private:
  int16_t oleDropMode_ = 0;
  int16_t mousePointer_ = 0;
};

}  // namespace kv::model
