#pragma once

#include <memory>

#include "common/Object.h"
#include "component/ConnectionPoint.h"

namespace kv::component {

// Listens to a library object's events and raises each through a connection point, as
// the row of the same name in the event interface's table describes it.
class EventForwarder {
 public:
  virtual ~EventForwarder() = default;
};

// The forwarder for an object of a class with an event interface (controls and
// collections); none for any other object. It stops listening when it goes.
std::unique_ptr<EventForwarder> ForwardEvents(Object& source, const InterfaceDesc& events,
                                              ConnectionPoint& point);

}  // namespace kv::component
