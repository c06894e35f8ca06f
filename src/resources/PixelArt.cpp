/*
 * Maps each palette character to a 32-bit ARGB value, alpha in the top byte, and writes them row
 * by row into a zero-filled image. Missing rows and the tails of short rows therefore stay
 * transparent.
 */
#include "resources/PixelArt.h"

#include "common/Error.h"

namespace kv::resources {

namespace {
uint32_t PaletteColor(char c) {
  switch (c) {
    case '.':
      // '.' is the only entry with alpha 0; every other colour is fully opaque.
      return 0x00000000u;
    case 'K':
      return 0xFF000000u;
    case 'W':
      return 0xFFFFFFFFu;
    case 'R':
      return 0xFFFF0000u;
    case 'B':
      return 0xFF0000FFu;
    case 'G':
      return 0xFF808080u;
    case 'S':
      return 0xFFC0C0C0u;
    default:
      Raise(errc::InvalidProcedureCall);
  }
}
}  // namespace

Picture::Image PixelArt(int width, int height, std::initializer_list<std::string_view> rows) {
  // Too many rows is caught before any pixel is written. A too-long row is caught only when its
  // turn comes.
  if (static_cast<int>(rows.size()) > height) Raise(errc::InvalidProcedureCall);
  Picture::Image image{width, height, std::vector<uint32_t>(size_t(width) * height, 0)};
  int y = 0;
  for (const std::string_view row : rows) {
    if (static_cast<int>(row.size()) > width) Raise(errc::InvalidProcedureCall);
    for (size_t x = 0; x < row.size(); ++x)
      image.argb[size_t(y) * width + x] = PaletteColor(row[x]);
    ++y;
  }
  return image;
}

}  // namespace kv::resources
