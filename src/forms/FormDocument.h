#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/Font.h"
#include "forms/FormControl.h"

namespace kv::forms {

// A form as a form file holds it: its caption, its client size in twips, the font its
// controls get as the container's font, and its controls in tab order.
struct FormDocument {
  static constexpr int32_t Version = 1;

  std::string caption;
  int32_t width = 0;
  int32_t height = 0;
  FontDescription font;
  std::vector<FormControl> controls;

  // The control with that name (ignoring ASCII case), or none.
  FormControl* Find(std::string_view name);
  const FormControl* Find(std::string_view name) const;
};

}  // namespace kv::forms
