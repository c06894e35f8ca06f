/*
 * Checks the hand-drawn pictures: the control icon's two sizes, its colour count and where its red
 * word sits, the hand cursor's opaque hot spot, and PixelArt's decoding and its refusal of bad
 * art.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/Error.h"
#include "resources/ControlIcon.h"
#include "resources/HandCursor.h"
#include "resources/PixelArt.h"

namespace kv::resources {
namespace {

constexpr uint32_t Red = 0xFFFF0000u, Transparent = 0;

TEST(ControlIconTest, MemoSheetAt32And16InSixteenColoursWithRedWord) {
  const Ref<Picture> icon = ControlIcon();
  ASSERT_TRUE(icon);
  // Comparing the results of two calls checks that ControlIcon shares one picture.
  EXPECT_EQ(icon, ControlIcon()) << "one shared picture";
  ASSERT_EQ(icon->Images().size(), 2u);
  for (const int size : {32, 16}) {
    SCOPED_TRACE(size);
    const Picture::Image& image = icon->Best(size);
    ASSERT_EQ(image.width, size);
    ASSERT_EQ(image.height, size);
    ASSERT_EQ(image.argb.size(), size_t(size) * size);
    // Collecting the pixels into a set counts distinct ARGB values, transparent included.
    const std::set<uint32_t> colours(image.argb.begin(), image.argb.end());
    EXPECT_LE(colours.size(), 16u);
    // The word sits in the upper half of the sheet and is red.
    int redAbove = 0, redElsewhere = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        if (image.At(x, y) == Red) ++(y < size / 2 ? redAbove : redElsewhere);
    // Needing more red pixels than the side length rules out a stray red pixel or two passing for
    // the word.
    EXPECT_GT(redAbove, size);
    EXPECT_EQ(redElsewhere, 0);
  }
  EXPECT_EQ(icon->Images().front().width, 32) << "largest first";
  // The top-left corner is transparent, so the icon is not a full opaque square.
  EXPECT_EQ(icon->Best(32).At(0, 0), Transparent);
}

TEST(HandCursorTest, HotSpotIsTheOpaqueFingertip) {
  const Picture::Image& image = HandCursor()->Best(32);
  ASSERT_EQ(image.width, 32);
  ASSERT_EQ(image.height, 32);
  // Alpha 0xFF at the hot spot and a transparent pixel just left of it pin the fingertip's left
  // edge to HandCursorHotSpotX.
  EXPECT_EQ(image.At(HandCursorHotSpotX, HandCursorHotSpotY) >> 24, 0xFFu);
  EXPECT_EQ(image.At(HandCursorHotSpotX - 1, HandCursorHotSpotY), Transparent);
}

TEST(PixelArtTest, DecodesThePaletteAndRefusesWrongArt) {
  const Picture::Image image = PixelArt(3, 2, {"KWR", "BG"});
  // The second row "BG" is one character short, so the sixth pixel stays Transparent.
  EXPECT_EQ(image.argb, (std::vector<uint32_t>{0xFF000000u, 0xFFFFFFFFu, Red, 0xFF0000FFu,
                                               0xFF808080u, Transparent}));
  struct Case {
    const char* what;
    int width, height;
    std::initializer_list<std::string_view> rows;
  } wrong[] = {{"unknown colour", 2, 1, {"Kx"}},
               {"row too long", 2, 1, {"KKK"}},
               {"too many rows", 2, 1, {"K", "K"}}};
  // One case for each of PixelArt's three checks; each must raise InvalidProcedureCall rather than
  // return an image.
  for (const auto& c : wrong) {
    SCOPED_TRACE(c.what);
    try {
      PixelArt(c.width, c.height, c.rows);
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), errc::InvalidProcedureCall);
    }
  }
}

}  // namespace
}  // namespace kv::resources
