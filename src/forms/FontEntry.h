#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/Font.h"

namespace kv::forms {

// A font as a form file writes it: an object with "Name", "Size" (points), "Bold",
// "Italic", "Underline", "Strikethrough", "Weight" and "Charset". Every member may be
// left out and then takes the default font's value; "Bold" alone sets the weight (700 or
// 400) and "Weight" alone sets bold (from 600); when both are given, "Weight" wins.
class FontEntry {
 public:
  // Reports a fault of member `member` ("" for the value as a whole) and does not return.
  using Fault = std::function<void(const std::string& member, const std::string& problem)>;

  static FontDescription FromJson(const nlohmann::ordered_json& value, const Fault& fault);
  static nlohmann::ordered_json ToJson(const FontDescription& font);
};

}  // namespace kv::forms
