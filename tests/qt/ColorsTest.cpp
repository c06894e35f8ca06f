/*
 * Checks how colour values become QColors and how control colours land in Qt palettes. Plain RGB
 * values keep their bytes, with red in the lowest byte. System colour constants resolve to the
 * application palette role they name, read at test time. Setting BackColor and ForeColor on a
 * control changes the matching palette roles of its widget.
 */
#include <QApplication>
#include <QPalette>
#include <QWidget>

#include "QtFixture.h"
#include "qt/QtColors.h"

namespace kv::qt::testing {
namespace {

TEST(ToQColor, RgbValuesStandAsTheyAreAndSystemColoursTakeThePaletteRoleTheyName) {
  QtPlatform::Application();
  const QPalette p = QApplication::palette();
  // Worked example for the second case: 0x00FF8000 has 0x00 in the lowest byte (red), 0x80 in the
  // next (green) and 0xFF in the third (blue), giving QColor(0x00, 0x80, 0xFF).
  struct Case {
    const char* name;
    OleColor value;
    QColor expected;
  } cases[] = {
      {"red, green, blue bytes", color::Rgb(1, 2, 3), QColor(1, 2, 3)},
      {"blue in the third byte", 0x00FF8000u, QColor(0x00, 0x80, 0xFF)},
      {"button face", color::ButtonFace, p.color(QPalette::Active, QPalette::Button)},
      {"button text", color::ButtonText, p.color(QPalette::Active, QPalette::ButtonText)},
      {"window", color::Window, p.color(QPalette::Active, QPalette::Base)},
      {"window text", color::WindowText, p.color(QPalette::Active, QPalette::Text)},
      {"highlight", color::Highlight, p.color(QPalette::Active, QPalette::Highlight)},
      {"highlight text", color::HighlightText,
       p.color(QPalette::Active, QPalette::HighlightedText)},
      {"grey text", color::GrayText, p.color(QPalette::Disabled, QPalette::Text)},
      {"an index no system colour has", 0x800000FFu, QColor(Qt::black)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The system colour expectations come from the same live palette, so the test follows whatever
    // theme the platform supplies.
    EXPECT_EQ(ToQColor(c.value), c.expected);
  }
}

using WidgetColours = QtFixture;

TEST_F(WidgetColours, BackColourFillsTheWidgetAndForeColourLeavesTheDisabledGreyAlone) {
  auto box = S().CreateCheckBox(S(), {0, 0, 1500, 255});
  auto list = S().CreateListBox(S(), {0, 300, 1500, 1500});
  // The disabled text colour is captured before any colour is set, so the later check can show
  // that ForeColor changes only the active colour.
  const QColor greyBefore = W(*box)->palette().color(QPalette::Disabled, QPalette::WindowText);

  box->SetBackColor(color::Rgb(10, 20, 30));
  box->SetForeColor(color::Rgb(200, 0, 0));
  list->SetBackColor(color::Rgb(40, 50, 60));
  list->SetForeColor(color::Rgb(0, 0, 200));

  const QPalette bp = W(*box)->palette();
  // A widget paints its Window role only when autoFillBackground is on, so BackColor must turn it
  // on.
  EXPECT_TRUE(W(*box)->autoFillBackground());
  EXPECT_EQ(bp.color(QPalette::Window), QColor(10, 20, 30));
  EXPECT_EQ(bp.color(QPalette::Active, QPalette::WindowText), QColor(200, 0, 0));
  EXPECT_EQ(bp.color(QPalette::Disabled, QPalette::WindowText), greyBefore);
  const QPalette lp = W(*list)->palette();
  EXPECT_EQ(lp.color(QPalette::Base), QColor(40, 50, 60));  // a list fills its entries' area
  EXPECT_EQ(lp.color(QPalette::Active, QPalette::Text), QColor(0, 0, 200));
}

TEST_F(WidgetColours, NewControlsShowTheirOwnDefaultsNotTheirContainers) {
  // The surface gets its own back colour first, to show that new children do not inherit it.
  S().SetBackColor(color::Rgb(255, 0, 255));
  auto frame = S().CreateFrame(S(), {0, 0, 3000, 2000});
  auto box = S().CreateCheckBox(*frame, {120, 240, 1500, 255});
  EXPECT_EQ(box->BackColor(), color::ButtonFace);
  // Both the control's property and its widget's palette are expected to hold the button-face
  // default.
  EXPECT_EQ(W(*box)->palette().color(QPalette::Window), ToQColor(color::ButtonFace));
}

}  // namespace
}  // namespace kv::qt::testing
