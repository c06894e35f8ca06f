#pragma once

#include "com/Unknown.h"
#include "common/Object.h"
#include "component/Guids.h"

namespace kv::component {

// The component's private way from one of its COM objects to the C++ object behind it
// (guid::IObjectAccess). Only objects of this very module answer it.
class IObjectAccess : public com::IUnknown {
 public:
  virtual Object* Target() = 0;

 protected:
  ~IObjectAccess() = default;
};

}  // namespace kv::component
