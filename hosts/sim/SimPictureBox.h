#pragma once

#include "sim/SimControl.h"

namespace kv::sim {

// A simulated borderless picture box; it holds controls and takes the focus. With
// AutoSize on and a picture set it takes the size of the picture's largest image at
// kTwipsPerPixel twips per pixel.
class SimPictureBox : public SimControl, public host::PictureBox {
 public:
  static constexpr double kTwipsPerPixel = 15;

  SimPictureBox(SimSurface& surface, SimControl& container, host::Surface::Layout l)
      : SimControl(Kind::PictureBox, &surface, &container, l, -1) {}

  Ref<kv::Picture> Picture() const override { return picture_; }
  void SetPicture(Ref<kv::Picture> p) override;
  bool AutoSize() const override { return autoSize_; }
  void SetAutoSize(bool v) override;

 private:
  void FitPicture();
  Ref<kv::Picture> picture_;
  bool autoSize_ = false;
};

}  // namespace kv::sim
