/*
 * Checks how twips become widget pixels, at 15 twips per pixel or at another logical DPI. Controls
 * keep their exact twips while their widgets get edges rounded to the nearest pixel, and a surface
 * reads its size back from its widget.
 */
#include <QWidget>

#include "QtFixture.h"

namespace kv::qt::testing {
namespace {

using Units = QtFixture;

TEST_F(Units, ControlsKeepTheirTwipsAndTheirWidgetsGetRoundedPixelEdges) {
  // Edges are rounded, not sizes. Twips 7 to 29 are pixels 0.47 to 1.93, which gives left 0 and
  // width 2. Twips 8 to 31 are pixels 0.53 to 2.07, which gives top 1 and height 1.
  struct Case {
    const char* name;
    host::Twips left, top, width, height;
    QRect pixels;
  } cases[] = {
      {"whole pixels", 150, 300, 1500, 255, QRect(10, 20, 100, 17)},
      {"edges round to the nearest pixel", 7, 8, 22, 23, QRect(0, 1, 2, 1)},
      {"fractions of twips", 173.86, -14.49, 5445.5, 390.25, QRect(12, -1, 363, 26)},
      {"above the container (a scrolled surface)", 0, -4560, 4560, 255, QRect(0, -304, 304, 17)},
      {"nothing wide", 60, 60, 0, 0, QRect(4, 4, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto box = S().CreateCheckBox(S(), {c.left, c.top, c.width, c.height});
    EXPECT_EQ(W(*box)->geometry(), c.pixels);
    // The twips read back exactly, fractions and negative values included.
    EXPECT_EQ((std::vector<double>{box->Left(), box->Top(), box->Width(), box->Height()}),
              (std::vector<double>{c.left, c.top, c.width, c.height}));
    // 1500 more twips are exactly 100 pixels, so the rounded rectangle only shifts.
    box->Move(c.left + 1500, c.top);
    EXPECT_EQ(W(*box)->geometry(), c.pixels.translated(100, 0));
  }
}

TEST_F(Units, ASurfaceTakesTheSizeItsContainerGivesItsWidgetAndKeepsItsPlace) {
  QWidget container;
  container.show();
  W(S())->setParent(&container);
  W(S())->setGeometry(30, 40, 400, 100);  // as a container places a control
  W(S())->show();
  // 400 by 100 pixels at 15 twips per pixel read back as 6000 by 1500 twips.
  EXPECT_EQ(S().Width(), 6000);
  EXPECT_EQ(S().Height(), 1500);
  S().Move(S().Left(), S().Top(), 3000, 750);
  // The resize keeps the position 30, 40 that the container set.
  EXPECT_EQ(W(S())->geometry(), QRect(30, 40, 200, 50));
  W(S())->setParent(nullptr);
}

TEST(UnitsAtOtherResolutions, TwipsPerPixelFollowTheLogicalDpi) {
  struct Case {
    double dpi;
    QSize pixels;  // of 1440 × 720 twips
  } cases[] = {{96, QSize(96, 48)}, {120, QSize(120, 60)}, {144, QSize(144, 72)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    QtPlatform::Options o;
    o.logicalDpi = c.dpi;
    QtPlatform platform(o);
    // 1440 twips are one inch, so 1440 twips come out as dpi pixels wide.
    EXPECT_DOUBLE_EQ(platform.TwipsPerPixel(), 1440 / c.dpi);
    auto s = platform.CreateUserControl(4800, 3600);
    auto frame = s->CreateFrame(*s, {0, 0, 1440, 720});
    EXPECT_EQ(QtPlatform::WidgetOf(*frame)->size(), c.pixels);
  }
}

}  // namespace
}  // namespace kv::qt::testing
