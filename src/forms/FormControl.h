#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace kv::forms {

// One control of a form: its class, its name on the form, its place in twips and the
// property-bag entries it was saved with, in the order written. A control without
// entries (none, not an empty set) is placed anew and starts from its class's defaults.
struct FormControl {
  std::string className;
  std::string name;
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::optional<nlohmann::ordered_json> properties;  // an object when present
};

}  // namespace kv::forms
