#pragma once

#include <memory>

#include "qt/QtControl.h"

namespace kv::qt {

// A borderless picture box: it holds controls, takes the focus and shows its picture's
// largest image at the top left. With AutoSize on and a picture set it takes the size
// of that image in twips.
class QtPictureBox : public QtControl, public host::PictureBox {
 public:
  QtPictureBox(std::shared_ptr<QtContext> ctx, QtSurface& surface, QtControl& container,
               host::Surface::Layout l, int16_t index);

  Ref<kv::Picture> Picture() const override { return picture_; }
  void SetPicture(Ref<kv::Picture> p) override;
  bool AutoSize() const override { return autoSize_; }
  void SetAutoSize(bool v) override;

 private:
  void FitPicture();
  Ref<kv::Picture> picture_;
  bool autoSize_ = false;
};

}  // namespace kv::qt
