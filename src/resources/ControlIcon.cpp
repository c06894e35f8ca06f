/*
 * Builds the controls' icon once from two character drawings, a 32 x 32 and a 16 x 16 image
 * decoded by PixelArt, and wraps both in one Picture, largest first. ControlIcon keeps that
 * picture in a function-local static, so the art is decoded on the first call only and every later
 * call hands out the same Ref.
 */
#include "resources/ControlIcon.h"

#include "resources/PixelArt.h"

namespace kv::resources {

namespace {
// The sheet has a folded top-right corner and a grey shadow; the small image keeps only
// the outline, the word and three rules.
// clang-format off
Picture::Image Large() {
  // Each of the 32 rows has exactly 32 characters, so nothing is padded. The red pixels sit in
  // rows 8 to 12, all above row 16, which the test's upper-half check relies on. The art uses 7
  // palette characters, well under 16 colours.
  return PixelArt(32, 32, {
      "................................",
      "....KKKKKKKKKKKKKKKKKK..........",
      "....KWWWWWWWWWWWWWWWWKK.........",
      "....KWWWWWWWWWWWWWWWWKSK........",
      "....KWWWWWWWWWWWWWWWWKSSK.......",
      "....KWWWWWWWWWWWWWWWWKSSSK......",
      "....KWWWWWWWWWWWWWWWWKKKKKK.....",
      "....KWWWWWWWWWWWWWWWWWWWWWKG....",
      "....KWRWWWRWRRRWRWWWRWRRRWKG....",
      "....KWRRWRRWRWWWRRWRRWRWRWKG....",
      "....KWRWRWRWRRWWRWRWRWRWRWKG....",
      "....KWRWWWRWRWWWRWWWRWRWRWKG....",
      "....KWRWWWRWRRRWRWWWRWRRRWKG....",
      "....KWWWWWWWWWWWWWWWWWWWWWKG....",
      "....KWWWWWWWWWWWWWWWWWWWWWKG....",
      "....KWWWWWWWWWWWWWWWWWWWWWKG....",
      "....KWBBBBBBBBBBBBBBBBBBBWKG....",
      "....KWWWWWWWWWWWWWWWWWWWWWKG....",
      "....KWWWWWWWWWWWWWWWWWWWWWKG....",
      "....KWBBBBBBBBBBBBBBBBBBBWKG....",
      "....KWWWWWWWWWWWWWWWWWWWWWKG....",
      "....KWWWWWWWWWWWWWWWWWWWWWKG....",
      "....KWBBBBBBBBBBBBBBBBBBBWKG....",
      "....KWWWWWWWWWWWWWWWWWWWWWKG....",
      "....KWWWWWWWWWWWWWWWWWWWWWKG....",
      "....KWBBBBBBBBBBBBBBBBBBBWKG....",
      "....KWWWWWWWWWWWWWWWWWWWWWKG....",
      "....KWWWWWWWWWWWWWWWWWWWWWKG....",
      "....KWWWWWWWWWWWWWWWWWWWWWKG....",
      "....KKKKKKKKKKKKKKKKKKKKKKKG....",
      ".....GGGGGGGGGGGGGGGGGGGGGGG....",
      "................................",
  });
}

Picture::Image Small() {
  // 16 full rows of 16; the red pixels are in rows 2 to 6, above the half at row 8.
  return PixelArt(16, 16, {
      "KKKKKKKKKKKKKKKK",
      "KWWWWWWWWWWWWWWK",
      "KRWRWRRWRWRWRRRK",
      "KRRRWRWWRRRWRWRK",
      "KRRRWRRWRRRWRWRK",
      "KRWRWRWWRWRWRWRK",
      "KRWRWRRWRWRWRRRK",
      "KWWWWWWWWWWWWWWK",
      "KWWWWWWWWWWWWWWK",
      "KWBBBBBBBBBBBBWK",
      "KWWWWWWWWWWWWWWK",
      "KWBBBBBBBBBBBBWK",
      "KWWWWWWWWWWWWWWK",
      "KWBBBBBBBBBBBBWK",
      "KWWWWWWWWWWWWWWK",
      "KKKKKKKKKKKKKKKK",
  });
}
// clang-format on
}  // namespace

Ref<Picture> ControlIcon() {
  // A function-local static is initialised on the first call only, and C++11 makes that
  // thread-safe. Large() is listed before Small(), so Images().front() is the 32 x 32 image.
  static const Ref<Picture> icon = Picture::Create({Large(), Small()});
  return icon;
}

}  // namespace kv::resources
