#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kv::forms {

// A key as a script names it ("Down", "Shift+End", "a", "Space") and as the platform
// reports it: the key code, the shift bits and the character typed (0: none).
struct KeyStroke {
  int16_t keyCode = 0;
  int16_t shift = 0;
  int16_t keyAscii = 0;

  // None for a name this reads not.
  static std::optional<KeyStroke> Parse(std::string_view name);
};

}  // namespace kv::forms
