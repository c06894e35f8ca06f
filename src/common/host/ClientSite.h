#pragma once

#include <string_view>

#include "common/Font.h"

namespace kv::host {

// What a control learns from, and tells, the container that hosts it.
class ClientSite {
 public:
  virtual ~ClientSite() = default;
  // False in a designer, true in a running program. May raise an error when the
  // container cannot answer.
  virtual bool UserMode() = 0;
  // The container's font; a control that takes it holds the object the container gives.
  virtual Ref<kv::Font> AmbientFont() = 0;
  // A persisted property changed: the container must save the control again.
  virtual void PropertyChanged(std::string_view name) = 0;
};

}  // namespace kv::host
