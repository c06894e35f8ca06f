#pragma once

#include "model/Control.h"

namespace kv::sim {

// The simulated platform's controls are the model's own (hosts/model): the simulation
// adds nothing to what a control keeps and does, and shows nothing. Drivers and tests
// reach them as SimControl.
using SimControl = model::Control;

}  // namespace kv::sim
