#pragma once

#include "model/Control.h"

namespace kv::model {

// A borderless picture box: it holds controls, takes the focus and shows a picture. With
// AutoSize on and a picture set it takes the size of the picture's largest image.
class PictureBox : public Control, public host::PictureBox {
 public:
  PictureBox(model::Surface& surface, Control& container, host::Surface::Layout l, int16_t index);

  Ref<kv::Picture> Picture() const override { return picture_; }
  void SetPicture(Ref<kv::Picture> p) override;
  bool AutoSize() const override { return autoSize_; }
  void SetAutoSize(bool v) override;

 protected:
  virtual void ShowPicture() {}
  // How many twips one pixel of a picture takes: 15, as at 96 dots per inch, unless the
  // platform's screen says otherwise.
  virtual double PictureTwipsPerPixel() const { return 15; }

 private:
  void FitPicture();
  Ref<kv::Picture> picture_;
  bool autoSize_ = false;
};

}  // namespace kv::model
