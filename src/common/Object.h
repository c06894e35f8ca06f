#pragma once

#include <string_view>

#include "common/RefCounted.h"

namespace kv {

// Base of every automation object that a variant can hold.
class Object : public RefCounted {
 public:
  // The class name an automation client sees (TypeName).
  virtual std::string_view ClassName() const = 0;
};

}  // namespace kv
