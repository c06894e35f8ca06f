/*
 * Renders the two controls' toolbox pictures from character art into bottom-up 24-bit bitmaps.
 * Each public function hands its rows to resources::PixelArt at 16 x 15. Dib then turns the
 * resulting image into a 40-byte info header followed by the pixel rows. Dib's fixed width and
 * height must match the size the art is drawn at.
 */
#include "component/ToolboxBitmaps.h"

#include "resources/PixelArt.h"

namespace kv::component {

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 15;

// Little-endian, low byte first, as the bitmap header fields require.
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v));
  Put16(out, static_cast<uint16_t>(v >> 16));
}

// A 24-bit bitmap of the art; transparent pixels are the toolbox's light grey.
std::vector<uint8_t> Dib(const Picture::Image& art) {
  std::vector<uint8_t> out;
  // 16 pixels x 3 bytes = 48, and 48 is divisible by four, so rows need no padding. A width whose
  // row isn't a multiple of four would need padding added per row.
  const uint32_t rowBytes = kWidth * 3;  // already a multiple of four
  Put32(out, 40);                        // header size
  Put32(out, kWidth);
  Put32(out, kHeight);  // positive: bottom row first
  Put16(out, 1);        // planes
  Put16(out, 24);       // bits per pixel
  Put32(out, 0);        // uncompressed
  // The image size is 48 x 15 = 720 bytes.
  Put32(out, rowBytes * kHeight);
  // Horizontal and vertical resolution, colours used and colours important are left zero; a 24-bit
  // image has no palette.
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  // Rows run from y = 14 down to 0 because the positive height declares the image bottom-up.
  // Within a row, pixels go left to right.
  for (int y = kHeight - 1; y >= 0; --y)
    for (int x = 0; x < kWidth; ++x) {
      uint32_t argb = art.At(x, y);
      // Only a zero alpha counts as transparent. Any other alpha is dropped and the colour is kept
      // as it is.
      if ((argb >> 24) == 0) argb = 0xFFC0C0C0u;
      // Each pixel is stored as blue, green, red, the byte order of 24-bit bitmaps.
      out.push_back(static_cast<uint8_t>(argb));        // blue
      out.push_back(static_cast<uint8_t>(argb >> 8));   // green
      out.push_back(static_cast<uint8_t>(argb >> 16));  // red
    }
  return out;
}

}  // namespace

// Drawn at the same 16 x 15 that Dib writes into its header.
std::vector<uint8_t> CheckListToolboxBitmap() {
  return Dib(resources::PixelArt(kWidth, kHeight,
                                 {
                                     "",
                                     "",
                                     "..GGGGGGGGGGGG",
                                     "..GKKKKKKKKKKW",
                                     "..GKWWWWWWWWSW",
                                     "..GKWWWWWWKWSW",
                                     "..GKWWWWWKKWSW",
                                     "..GKWKWWKKKWSW",
                                     "..GKWKKKKKWWSW",
                                     "..GKWWKKKWWWSW",
                                     "..GKWWWKWWWWSW",
                                     "..GKWWWWWWWWSW",
                                     "..GKSSSSSSSSSW",
                                     "..GWWWWWWWWWWW",
                                 }));
}

std::vector<uint8_t> OptionListToolboxBitmap() {
  return Dib(resources::PixelArt(kWidth, kHeight,
                                 {
                                     "",
                                     "",
                                     "......GGGG",
                                     "....GGKKKKGG",
                                     "...GKKWWWWSSW",
                                     "...GKWWWWWWSW",
                                     "..GKWWWKKWWWSW",
                                     "..GKWWKKKKWWSW",
                                     "..GKWWKKKKWWSW",
                                     "..GKWWWKKWWWSW",
                                     "...GKWWWWWWSW",
                                     "...GSSWWWWSSW",
                                     "....WWSSSSWW",
                                     "......WWWW",
                                 }));
}

}  // namespace kv::component
