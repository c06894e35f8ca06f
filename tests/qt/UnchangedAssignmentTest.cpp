/*
 * Checks that giving a control the value it already has never reaches its widget. The fixture
 * loads 20 check boxes into an array inside a frame, and LayoutPass sets every property of each
 * box. The tests compare the fixture's Calls() counter and the platform's measurement counter
 * before and after. A second, identical pass must change neither, and a single assignment reaches
 * the widget only when its value differs.
 */
#include <string>

#include "QtFixture.h"
#include "common/FitCaption.h"

namespace kv::qt::testing {
namespace {

// What a list control's layout pass does to each of its boxes.
class UnchangedAssignment : public QtFixture {
 protected:
  UnchangedAssignment()
      : frame_(S().CreateFrame(S(), {0, 0, 4800, 3600})),
        boxes_(S().CreateCheckBoxArray(*frame_, {120, 240, 1215, 255})),
        font_(kv::Font::Create()) {
    // Elements 1 to 20 are loaded here, so LayoutPass can index them directly.
    for (int16_t k = 1; k <= 20; ++k) boxes_.Load(k);
  }
  void LayoutPass() {
    const double w = 2340;
    for (int16_t k = 1; k <= 20; ++k) {
      host::CheckBox& box = boxes_[k];
      // Two columns of ten: box 7 is row 6 of column 0, and box 11 is row 0 of column 1.
      const int row = (k - 1) % 10, col = (k - 1) / 10;
      // Columns are 2340 twips apart, so box 7 lands at left 60 and top 2100.
      box.Move(w * col + 60, row * 300 + 300, w);
      box.SetBackColor(color::ButtonFace);
      box.SetForeColor(color::ButtonText);
      box.SetFont(font_);
      const std::string caption = "Item number " + std::to_string(k);
      // FitCaption measures through the surface; on the second pass every text it asks about is
      // already cached, so nothing new is measured.
      box.SetCaption(FitCaption(caption, static_cast<int16_t>(box.Width()),
                                [this](std::string_view s) { return S().TextWidth(s); }));
      box.SetEnabled(true);
      box.SetToolTipText(caption);
      // Boxes whose index is a multiple of 3 are checked, so box 7 is unchecked.
      box.SetValue(k % 3 == 0 ? 1 : 0);
      box.SetVisible(true);
    }
  }
  std::unique_ptr<host::Frame> frame_;
  host::ControlArray<host::CheckBox> boxes_;
  Ref<kv::Font> font_;
};

TEST_F(UnchangedAssignment, ASecondLayoutPassReachesNoWidgetAndMeasuresNothing) {
  LayoutPass();
  const uint64_t calls = Calls();
  const uint64_t measured = platform_.TextMeasurements();
  LayoutPass();
  EXPECT_EQ(Calls(), calls);
  EXPECT_EQ(platform_.TextMeasurements(), measured);
}

TEST_F(UnchangedAssignment, OnlyAChangedPropertyReachesTheWidget) {
  LayoutPass();
  host::CheckBox& box = boxes_[7];
  // Box 7 has Left 60 twips, which is pixel 4. Left 61 still rounds to pixel 4, while 75 is pixel
  // 5, so only the 15-twip move costs a call. A clone that is alike counts as the same font, so
  // fonts are compared by value.
  struct Case {
    const char* name;
    std::function<void()> assign;
    uint64_t calls;
  } cases[] = {
      {"same geometry", [&] { box.Move(box.Left(), box.Top(), box.Width()); }, 0},
      {"a move within the same pixel", [&] { box.Move(box.Left() + 1, box.Top()); }, 0},
      {"a move to the next pixel", [&] { box.Move(box.Left() + 15, box.Top()); }, 1},
      {"same caption", [&] { box.SetCaption(box.Caption()); }, 0},
      {"new caption", [&] { box.SetCaption("other"); }, 1},
      {"same colour", [&] { box.SetBackColor(color::ButtonFace); }, 0},
      {"new colour", [&] { box.SetBackColor(color::Rgb(1, 2, 3)); }, 1},
      {"same font object", [&] { box.SetFont(font_); }, 0},
      {"another object alike", [&] { box.SetFont(font_->Clone()); }, 0},
      {"a font unlike it",
       [&] {
         // A different face and size is a real change and costs one call.
         box.SetFont(kv::Font::Create({"Serif", 12}));
       },
       1},
      {"same value", [&] { box.SetValue(box.Value()); }, 0},
      {"new value", [&] { box.SetValue(box.Value() == 1 ? 0 : 1); }, 1},
      {"same enabled state", [&] { box.SetEnabled(true); }, 0},
      {"disabled", [&] { box.SetEnabled(false); }, 1},
      {"same tooltip", [&] { box.SetToolTipText(box.ToolTipText()); }, 0},
      {"new tooltip", [&] { box.SetToolTipText("tip"); }, 1},
      {"same visibility", [&] { box.SetVisible(true); }, 0},
      {"hidden", [&] { box.SetVisible(false); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const uint64_t before = Calls();
    // The cases run in order on the same box, each after the changes made by the earlier ones.
    c.assign();
    EXPECT_EQ(Calls() - before, c.calls);
  }
}

}  // namespace
}  // namespace kv::qt::testing
