#pragma once

#include <memory>

#include "qt/QtControl.h"

namespace kv::qt {

// An image control: shows its picture's largest image at the top left, holds nothing,
// takes no focus.
class QtImage : public QtControl, public host::Image {
 public:
  QtImage(std::shared_ptr<QtContext> ctx, QtSurface& surface, QtControl& container,
          host::Surface::Layout l, int16_t index);

  Ref<kv::Picture> Picture() const override { return picture_; }
  void SetPicture(Ref<kv::Picture> p) override;

 private:
  Ref<kv::Picture> picture_;
};

}  // namespace kv::qt
