#pragma once

#include "model/UserControl.h"
#include "sim/SimTopLevel.h"

namespace kv::sim {

// The simulated drawing surface of a user control; visible and enabled from the start.
class SimUserControl : public SimTopLevel<model::UserControl> {
 public:
  SimUserControl(host::Twips width, host::Twips height) : SimTopLevel(width, height) {}
};

}  // namespace kv::sim
