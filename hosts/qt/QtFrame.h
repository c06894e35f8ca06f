#pragma once

#include <memory>
#include <string>

#include "qt/QtControl.h"

namespace kv::qt {

// A frame on a QGroupBox: a captioned border that holds controls; BorderStyle 1 at
// creation. With BorderStyle 0 it draws neither border nor caption, only its background.
// Children stand at positions measured from the frame's outer top-left corner.
class QtFrame : public QtControl, public host::Frame {
 public:
  QtFrame(std::shared_ptr<QtContext> ctx, QtSurface& surface, QtControl& container,
          host::Surface::Layout l, int16_t index);

  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view v) override;
  int16_t BorderStyle() const override { return borderStyle_; }
  void SetBorderStyle(int16_t v) override;  // 380 outside 0…1

 private:
  std::string caption_;
  int16_t borderStyle_ = 1;
};

}  // namespace kv::qt
