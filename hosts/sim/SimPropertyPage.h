#pragma once

#include "sim/SimSurface.h"

namespace kv::sim {

// The simulated surface of a property page; visible and enabled from the start.
class SimPropertyPage : public SimSurface, public host::PropertyPageSurface {
 public:
  SimPropertyPage(host::Twips width, host::Twips height) : SimSurface(width, height, true) {}

  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view v) override { caption_ = std::string(v); }

 private:
  std::string caption_;
};

}  // namespace kv::sim
