#pragma once

#include "com/Persistence.h"
#include "common/PropertyBag.h"

namespace kv::component {

// A container's property bag as the controls' persistence code sees it. Fonts pass as
// copies, as a saved font would: the control that reads one gets a font of its own.
class ContainerBag : public PropertyBag {
 public:
  explicit ContainerBag(com::IPropertyBag& bag) : bag_(bag) {}
  // The stored value, or the default when the bag has no such entry. Error 13 for an
  // entry of a type the library cannot take.
  Variant ReadProperty(std::string_view name, const Variant& defaultValue) override;
  // Every entry is written, as the library's own in-memory bag does. Error 5 when the
  // container refuses it.
  void WriteProperty(std::string_view name, const Variant& value,
                     const Variant& defaultValue) override;

 private:
  com::IPropertyBag& bag_;
};

}  // namespace kv::component
