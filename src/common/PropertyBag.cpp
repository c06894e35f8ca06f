#include "common/PropertyBag.h"

namespace kv {

const Variant* MemoryPropertyBag::Find(std::string_view name) const {
  for (const auto& e : entries_)
    if (e.first == name) return &e.second;
  return nullptr;
}

void MemoryPropertyBag::Set(std::string_view name, Variant value) {
  for (auto& e : entries_)
    if (e.first == name) {
      e.second = std::move(value);
      return;
    }
  entries_.emplace_back(std::string(name), std::move(value));
}

Variant MemoryPropertyBag::ReadProperty(std::string_view name, const Variant& defaultValue) {
  reads_.emplace_back(name);
  if (const Variant* v = Find(name)) return *v;
  return defaultValue;
}

// Every entry is stored, also one equal to its default, so a saved control lists all
// its settings and a reader never depends on the writer's defaults.
void MemoryPropertyBag::WriteProperty(std::string_view name, const Variant& value,
                                      const Variant& /*defaultValue*/) {
  Set(name, value);
}

}  // namespace kv
