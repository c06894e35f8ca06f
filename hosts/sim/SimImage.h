#pragma once

#include "sim/SimControl.h"

namespace kv::sim {

// A simulated image control: shows a picture, holds nothing, takes no focus.
class SimImage : public SimControl, public host::Image {
 public:
  SimImage(SimSurface& surface, SimControl& container, host::Surface::Layout l)
      : SimControl(Kind::Image, &surface, &container, l, -1) {}

  Ref<kv::Picture> Picture() const override { return picture_; }
  void SetPicture(Ref<kv::Picture> p) override { picture_ = std::move(p); }

 private:
  Ref<kv::Picture> picture_;
};

}  // namespace kv::sim
