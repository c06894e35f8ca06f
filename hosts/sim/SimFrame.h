#pragma once

#include "sim/SimControl.h"

namespace kv::sim {

// A simulated frame: a captioned border that holds controls; BorderStyle 1 at creation.
class SimFrame : public SimControl, public host::Frame {
 public:
  SimFrame(SimSurface& surface, SimControl& container, host::Surface::Layout l)
      : SimControl(Kind::Frame, &surface, &container, l, -1) {}

  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view v) override { caption_ = std::string(v); }
  int16_t BorderStyle() const override { return borderStyle_; }
  void SetBorderStyle(int16_t v) override;  // 380 outside 0…1
  std::string Text() const override { return caption_; }

 private:
  std::string caption_;
  int16_t borderStyle_ = 1;
};

}  // namespace kv::sim
