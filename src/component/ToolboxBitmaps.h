#pragma once

#include <cstdint>
#include <vector>

namespace kv::component {

// The controls' toolbox images as device-independent bitmaps: a 40-byte header and
// 16 x 15 pixels of 24 bits, bottom row first, 760 bytes in all, on light grey.
// 30000: a ticked check box (CheckList); 30001: an option button with its dot (OptionList).
std::vector<uint8_t> CheckListToolboxBitmap();
std::vector<uint8_t> OptionListToolboxBitmap();

}  // namespace kv::component
