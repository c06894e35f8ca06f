/*
 * Shortens a caption to a button's width by measuring it repeatedly with the caller's text-width
 * function.
 */
#include "common/FitCaption.h"

#include "common/Conversions.h"
#include "common/Text.h"

namespace kv {

std::string FitCaption(std::string_view caption, int16_t width,
                       const std::function<float(std::string_view)>& textWidth) {
  std::string s(caption);
  const int16_t limit = Sub16(Sub16(width, 300), 360);
  if (textWidth(s) < limit) return s;
  for (;;) {
    const float dots = textWidth("...");
    // With width 1500 the limit is 840: characters go until the text fits in 840 minus the width
    // of "...", or until none is left, which gives just "...".
    if (!(textWidth(s) > static_cast<float>(limit) - dots) || s.empty()) break;
    s = DropLastCharacter(s);
  }
  return s + "...";
}

}  // namespace kv
