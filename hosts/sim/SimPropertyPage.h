#pragma once

#include "model/PropertyPage.h"
#include "sim/SimTopLevel.h"

namespace kv::sim {

// The simulated surface of a property page; visible and enabled from the start.
class SimPropertyPage : public SimTopLevel<model::PropertyPage> {
 public:
  SimPropertyPage(host::Twips width, host::Twips height) : SimTopLevel(width, height) {}
};

}  // namespace kv::sim
