#pragma once

#include "sim/SimControl.h"

namespace kv::sim {

// A simulated label: a caption that takes no focus; a user's click raises Click.
class SimLabel : public SimControl, public host::Label {
 public:
  SimLabel(SimSurface& surface, SimControl& container, host::Surface::Layout l)
      : SimControl(Kind::Label, &surface, &container, l, -1) {}

  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view v) override { caption_ = std::string(v); }
  int16_t MousePointer() const override { return mousePointer_; }
  void SetMousePointer(int16_t v) override {  // 380 for an unknown pointer
    CheckMousePointer(v);
    mousePointer_ = v;
  }
  std::string Text() const override { return caption_; }

 private:
  std::string caption_;
  int16_t mousePointer_ = 0;
};

}  // namespace kv::sim
