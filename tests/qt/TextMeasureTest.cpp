/*
 * Checks that a surface's TextWidth and TextHeight return its font's metrics times 15 twips per
 * pixel. It also checks that measuring the same text in the same font again adds nothing to the
 * platform's measurement counter. A TextMeasureCache used directly shows that it drops the least
 * recently used text when full.
 */
#include <QFontMetricsF>
#include <QWidget>

#include "QtFixture.h"
#include "qt/TextMeasureCache.h"

namespace kv::qt::testing {
namespace {

using TextMeasure = QtFixture;

TEST_F(TextMeasure, WidthsAndHeightsAreTheSurfaceFontsMetricsInTwips) {
  const QFontMetricsF m(W(S())->font());
  // Lines split at CR LF, a lone LF or a lone CR, so "trailing\r" is two lines. The width is that
  // of the widest line, and an empty text is still one line tall.
  struct Case {
    const char* text;
    double widthPixels;
    int lines;
  } cases[] = {
      {"", 0, 1},
      {"Check 1", m.horizontalAdvance("Check 1"), 1},
      {"a\r\nthe widest line\r\nbc", m.horizontalAdvance("the widest line"), 3},
      {"one\ntwo", std::max(m.horizontalAdvance("one"), m.horizontalAdvance("two")), 2},
      {"trailing\r", m.horizontalAdvance("trailing"), 2},
      {"Ünïcödé", m.horizontalAdvance(QString::fromUtf8("Ünïcödé")), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_FLOAT_EQ(S().TextWidth(c.text), static_cast<float>(c.widthPixels * 15));
    // Three lines are one line height plus two line spacings, all times 15.
    EXPECT_FLOAT_EQ(S().TextHeight(c.text),
                    static_cast<float>((m.height() + (c.lines - 1) * m.lineSpacing()) * 15));
  }
}

TEST_F(TextMeasure, EachTextIsMeasuredOncePerFont) {
  const uint64_t before = platform_.TextMeasurements();
  for (int pass = 0; pass < 3; ++pass) {
    // Three passes over two texts must add only two measurements.
    S().TextWidth("Check 1");
    S().TextWidth("...");
  }
  EXPECT_EQ(platform_.TextMeasurements(), before + 2);

  auto bigger = kv::Font::Create();
  bigger->SetSize(12);
  S().SetFont(bigger);
  const float wide = S().TextWidth("Check 1");
  // A new font object measures "Check 1" once more, although that text was already measured in the
  // old font.
  EXPECT_EQ(platform_.TextMeasurements(), before + 3);
  bigger->SetSize(16);  // the object changed: its texts are measured anew
  EXPECT_GT(S().TextWidth("Check 1"), wide);
  EXPECT_EQ(platform_.TextMeasurements(), before + 4);
}

TEST(TextMeasureCacheTest, ForgetsTheLeastRecentlyUsedTextWhenFull) {
  QtPlatform::Application();
  TextMeasureCache cache(2);
  const QFont font;
  const std::string key = font.key().toStdString();
  cache.Width(font, key, "a");
  cache.Width(font, key, "b");
  cache.Width(font, key, "a");  // "b" is now the oldest
  cache.Width(font, key, "c");  // and goes
  // The texts a, b and c were measured once each; the second a came from the cache.
  EXPECT_EQ(cache.Measurements(), 3u);
  EXPECT_EQ(cache.Size(), 2u);
  cache.Width(font, key, "a");
  EXPECT_EQ(cache.Measurements(), 3u);
  // b was dropped when c arrived, so asking for it measures again.
  cache.Width(font, key, "b");
  EXPECT_EQ(cache.Measurements(), 4u);
}

// A list of 10,000 items once measured all its captions again on every pass: the cache
// held fewer texts than the list had captions and dropped each before its next use.
TEST(TextMeasureCacheTest, HoldsTheCaptionsOfTheLargestList) {
  QtPlatform::Application();
  TextMeasureCache cache;
  const QFont font;
  const std::string key = font.key().toStdString();
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 1; i <= 32767; ++i) cache.Width(font, key, "Item " + std::to_string(i));
  // All 32767 captions stay cached with the default capacity, so the second pass measures nothing.
  EXPECT_EQ(cache.Measurements(), 32767u);
}

}  // namespace
}  // namespace kv::qt::testing
