#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kv {

// Shortens a caption that would not fit a button `width` twips wide: drops characters
// from the end (never splitting one) and appends "...". 660 twips of the width are kept
// for the box and margins; a caption exactly as wide as what is left does not fit.
// `textWidth` measures in the control's own font. Errors of the measuring, and the
// overflow of the 16-bit limit arithmetic, reach the caller.
std::string FitCaption(std::string_view caption, int16_t width,
                       const std::function<float(std::string_view)>& textWidth);

}  // namespace kv
