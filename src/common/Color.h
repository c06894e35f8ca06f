#pragma once

#include <cstdint>

namespace kv {

// Automation colour values (OLE_COLOR): 0x00BBGGRR, or a system colour with the high
// bit set and the colour's index in the low byte.
using OleColor = uint32_t;

namespace color {
inline constexpr OleColor SystemFlag = 0x80000000u;
inline constexpr OleColor ButtonFace = 0x8000000Fu;
inline constexpr OleColor ButtonText = 0x80000012u;
inline constexpr OleColor Window = 0x80000005u;
inline constexpr OleColor WindowText = 0x80000008u;
inline constexpr OleColor Highlight = 0x8000000Du;
inline constexpr OleColor HighlightText = 0x8000000Eu;
inline constexpr OleColor GrayText = 0x80000011u;
constexpr OleColor Rgb(uint8_t r, uint8_t g, uint8_t b) {
  return uint32_t{r} | (uint32_t{g} << 8) | (uint32_t{b} << 16);
}
constexpr bool IsSystem(OleColor c) {
  return (c & SystemFlag) != 0;
}
constexpr uint8_t SystemIndex(OleColor c) {
  return static_cast<uint8_t>(c & 0xFF);
}
}  // namespace color

}  // namespace kv
