/*
 * Checks the simulated surface's text measuring in the font set on it. Width counts the characters
 * a reader sees rather than bytes or code points, and any of CR LF, LF or CR starts a new line.
 */
#include <gtest/gtest.h>

#include "sim/SimPlatform.h"

namespace kv::sim {
namespace {

TEST(SimTextMetrics, MeasuresGraphemesAndLinesScaledByTheFont) {
  // At size 8.25 each character is 90 wide and each line is 195 tall. Size scales both, so 16.5
  // makes "ab" 360 by 390, and bold multiplies only the width by 1.1, from 180 to 198. The text
  // "a\nb\rcd" has three lines, so it is 585 tall, and its widest line "cd" is 180.
  struct Case {
    const char* name;
    const char* text;
    double size;
    bool bold;
    float width, height;
  } cases[] = {
      {"no text", "", 8.25, false, 0, 195},
      {"three letters", "abc", 8.25, false, 270, 195},
      {"a combining accent is one character", "e\xCC\x81", 8.25, false, 90, 195},
      {"a flag of two code points is one character", "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA", 8.25,
       false, 90, 195},
      {"the widest of CR LF lines", "ab\r\ncde", 8.25, false, 270, 390},
      {"LF and CR alone break lines too", "a\nb\rcd", 8.25, false, 180, 585},
      {"a trailing line break adds an empty line", "ab\r\n", 8.25, false, 180, 390},
      {"twice the size", "ab", 16.5, false, 360, 390},
      {"bold is a tenth wider, not taller", "ab", 8.25, true, 198, 195},
  };
  SimPlatform platform;
  auto surface = platform.CreateUserControl(4800, 3600);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto font = kv::Font::Create();
    font->SetSize(c.size);
    font->SetBold(c.bold);
    surface->SetFont(font);
    EXPECT_FLOAT_EQ(surface->TextWidth(c.text), c.width);
    EXPECT_FLOAT_EQ(surface->TextHeight(c.text), c.height);
  }
}

TEST(SimTextMetrics, AFreshSurfaceMeasuresInTheDefaultFontAndFollowsItsChanges) {
  SimPlatform platform;
  auto surface = platform.CreateUserControl(4800, 3600);
  // A new surface already measures at size 8.25, so seven characters give 7 * 90 = 630. Resizing
  // that same font object doubles this to 1260.
  EXPECT_FLOAT_EQ(surface->TextWidth("Check 1"), 630);
  surface->Font()->SetSize(16.5);  // the shared object changed in place
  EXPECT_FLOAT_EQ(surface->TextWidth("Check 1"), 1260);
}

}  // namespace
}  // namespace kv::sim
