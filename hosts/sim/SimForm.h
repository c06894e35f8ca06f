#pragma once

#include "model/Form.h"
#include "sim/SimTopLevel.h"

namespace kv::sim {

class SimPlatform;

// A simulated dialog window. Its outer size adds a kBorder frame on every side and a
// kTitleBar above the client area. It is visible exactly while shown; ShowModal never
// waits (SimPlatform answers it, see there) and Unload hides it.
class SimForm : public SimTopLevel<model::Form> {
 public:
  static constexpr host::Twips kBorder = 60;
  static constexpr host::Twips kTitleBar = 300;

  // Error 380 for a negative client size.
  SimForm(SimPlatform& platform, host::Twips clientWidth, host::Twips clientHeight);

  host::Twips ClientWidth() const override;
  host::Twips ClientHeight() const override;
  void SetClientSize(host::Twips width, host::Twips height) override;  // 380 below 0

 protected:
  void RunModal() override;

 private:
  SimPlatform& platform_;
};

}  // namespace kv::sim
