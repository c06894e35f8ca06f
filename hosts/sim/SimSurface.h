#pragma once

#include "model/Surface.h"
#include "sim/SimControl.h"

namespace kv::sim {

// Every simulated top-level surface is a model surface (see SimTopLevel): its views and
// drivers (Focused, Controls, FindByText, ChildrenOf, ControlsOfKind, Measurements,
// Resize, ShowSurface, PressKey) are the model's.
using SimSurface = model::Surface;

}  // namespace kv::sim
