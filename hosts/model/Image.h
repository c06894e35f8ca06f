#pragma once

#include "model/Control.h"

namespace kv::model {

// An image control: shows a picture, holds nothing, takes no focus.
class Image : public Control, public host::Image {
 public:
  Image(model::Surface& surface, Control& container, host::Surface::Layout l, int16_t index);

  Ref<kv::Picture> Picture() const override { return picture_; }
  void SetPicture(Ref<kv::Picture> p) override;

 protected:
  virtual void ShowPicture() {}

 private:
  Ref<kv::Picture> picture_;
};

}  // namespace kv::model
