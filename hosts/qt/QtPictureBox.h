#pragma once

#include <memory>

#include "model/PictureBox.h"
#include "qt/QtWidgetControl.h"

namespace kv::qt {

// A borderless picture box: shows its picture's largest image at the top left; AutoSize
// measures the picture in the screen's pixels.
class QtPictureBox : public QtWidgetControl<model::PictureBox> {
 public:
  QtPictureBox(std::shared_ptr<QtContext> ctx, model::Surface& surface, model::Control& container,
               host::Surface::Layout l, int16_t index);

 protected:
  void ShowPicture() override;
  double PictureTwipsPerPixel() const override { return Context()->TwipsPerPixel(); }
};

}  // namespace kv::qt
