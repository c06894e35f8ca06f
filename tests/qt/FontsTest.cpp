/*
 * Checks that font descriptions become QFonts with the expected family, point size, weight and
 * styles. It also checks that font objects are shared by reference: a change to a font object
 * reaches every control holding it, and a control given another object stops following the first.
 * Finally it checks the errors raised for a null font and for a control that takes no font.
 */
#include <QFont>
#include <QWidget>

#include "QtFixture.h"
#include "qt/QtFonts.h"

namespace kv::qt::testing {
namespace {

TEST(ToQFont, CarriesNameSizeWeightAndStyles) {
  QtPlatform::Application();
  struct Case {
    const char* name;
    // A default-constructed description is expected to give Sans Serif at 8.25 points with weight
    // 400.
    FontDescription d;
    const char* family;
    double points;
    int weight;
    bool italic, underline, strikeOut;
  } cases[] = {
      {"the default", {}, "Sans Serif", 8.25, 400, false, false, false},
      {"bold",
       {"Serif", 12, true, false, false, false, 700, 0},
       "Serif",
       12,
       700,
       false,
       false,
       false},
      {"styled",
       {"Monospace", 10, false, true, true, true, 400, 0},
       "Monospace",
       10,
       400,
       true,
       true,
       true},
      {"a light weight",
       {"Sans Serif", 9, false, false, false, false, 300, 0},
       "Sans Serif",
       9,
       300,
       false,
       false,
       false},
      {"a weight beyond Qt's scale",
       {"Sans Serif", 9, false, false, false, false, 0, 0},
       "Sans Serif",
       9,
       1,
       false,
       false,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QFont f = ToQFont(c.d);
    EXPECT_EQ(f.family().toStdString(), c.family);
    // The size is compared as a double because the default of 8.25 points is fractional.
    EXPECT_DOUBLE_EQ(f.pointSizeF(), c.points);
    // In the last case, a weight of 0 is expected to come out as 1, the lowest weight Qt accepts.
    EXPECT_EQ(f.weight(), c.weight);
    EXPECT_EQ(f.italic(), c.italic);
    EXPECT_EQ(f.underline(), c.underline);
    EXPECT_EQ(f.strikeOut(), c.strikeOut);
  }
}

using SharedFonts = QtFixture;

TEST_F(SharedFonts, AChangeOfTheObjectReachesEveryControlThatHoldsItAndNoOther) {
  auto frame = S().CreateFrame(S(), {0, 0, 3000, 2000});
  auto a = S().CreateCheckBox(*frame, {120, 240, 1500, 255});
  auto b = S().CreateCheckBox(*frame, {120, 540, 1500, 255});
  auto other = S().CreateCheckBox(*frame, {120, 840, 1500, 255});
  auto shared = kv::Font::Create();
  auto own = kv::Font::Create();
  // The frame and the boxes a and b hold one shared object, while other holds its own, so only the
  // first three should change below.
  for (host::Control* c : std::initializer_list<host::Control*>{frame.get(), a.get(), b.get()})
    c->SetFont(shared);
  other->SetFont(own);

  // Three separate changes are made in a row; each must reach every control that holds the shared
  // object.
  shared->SetBold(true);
  shared->SetSize(14);
  shared->SetItalic(true);

  for (host::Control* c : std::initializer_list<host::Control*>{frame.get(), a.get(), b.get()}) {
    EXPECT_TRUE(W(*c)->font().bold());
    EXPECT_TRUE(W(*c)->font().italic());
    EXPECT_DOUBLE_EQ(W(*c)->font().pointSizeF(), 14);
  }
  EXPECT_FALSE(W(*other)->font().bold());

  // A control that takes another object no longer follows the first.
  a->SetFont(own);
  // After a switched to own, a change to shared still reaches b but not a. Also, a is no longer
  // bold, so the earlier bold change did not stay with it.
  shared->SetUnderline(true);
  EXPECT_TRUE(W(*b)->font().underline());
  EXPECT_FALSE(W(*a)->font().underline());
  EXPECT_FALSE(W(*a)->font().bold());
}

TEST_F(SharedFonts, NoFontIsError91) {
  auto box = S().CreateCheckBox(S(), {0, 0, 1500, 255});
  // Clearing the font with a null object is rejected with ObjectNotSet.
  EXPECT_EQ(ErrorOf([&] { box->SetFont(nullptr); }), errc::ObjectNotSet);
  auto line = S().CreateLine(S(), {0, 0, 1500, 0});
  // A line control refuses any font with NotSupported.
  EXPECT_EQ(ErrorOf([&] { line->SetFont(kv::Font::Create()); }), errc::NotSupported);
}

}  // namespace
}  // namespace kv::qt::testing
