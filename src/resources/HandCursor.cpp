/*
 * Decodes the pointer's single 32 x 32 image once and shares it through a function-local static,
 * as ControlIcon does.
 */
#include "resources/HandCursor.h"

#include "resources/PixelArt.h"

namespace kv::resources {

namespace {
// clang-format off
Picture::Image Hand() {
  // Only 21 rows are given, most shorter than 32; PixelArt leaves the rest transparent. Row 0 is
  // opaque from x = 6, the hot spot, and x = 5 is transparent.
  return PixelArt(32, 32, {
      "......KK",
      ".....KWWK",
      ".....KWWK",
      ".....KWWK",
      ".....KWWK",
      ".....KWWKKK",
      ".....KWWKWWKKK",
      ".....KWWKWWKWWKK",
      ".KK..KWWKWWKWWKWK",
      "KWWK.KWWWWWWWWKWWK",
      "KWWWKKWWWWWWWWWWWK",
      ".KWWWKWWWWWWWWWWWK",
      "..KWWWWWWWWWWWWWWK",
      "..KWWWWWWWWWWWWWWK",
      "...KWWWWWWWWWWWWWK",
      "...KWWWWWWWWWWWWK",
      "....KWWWWWWWWWWWK",
      "....KWWWWWWWWWWK",
      ".....KWWWWWWWWWK",
      ".....KWWWWWWWWWK",
      ".....KKKKKKKKKKK",
  });
}
// clang-format on
}  // namespace

Ref<Picture> HandCursor() {
  static const Ref<Picture> cursor = Picture::Create({Hand()});
  return cursor;
}

}  // namespace kv::resources
