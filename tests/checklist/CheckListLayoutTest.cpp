/*
 * Checks where a layout pass places each box, how captions are fitted to box widths, and what a
 * pass reports when it cannot finish. The tests bear out these rules: a 60-twip left margin, frame
 * width minus 120 split evenly among Columns, and row r of a column at top r × Spacing.
 * ItemsPerCol is the item count divided by Columns, rounded up. Failures inside a pass are shown
 * as modal prompts naming CheckList.Refresh rather than thrown. Placements reads each box through
 * its item's ControlIndex, so results follow collection order.
 */
#include "CheckListFixture.h"

#include "common/Conversions.h"

namespace kv::test {
namespace {

struct Placement {
  double left, top, width;
};

// Walks positions 1 to Count and looks up each box by its item's ControlIndex.
std::vector<Placement> Placements(CheckList& list) {
  std::vector<Placement> out;
  auto items = list.ListItems();
  for (int16_t i = 1; i <= items->Count(); ++i) {
    auto& box = list.Boxes()[items->Item(i)->ControlIndex()];
    out.push_back({box.Left(), box.Top(), box.Width()});
  }
  return out;
}

void ExpectPlacements(CheckList& list, const std::vector<Placement>& expected) {
  const auto actual = Placements(list);
  // ASSERT stops the test here so the loop never indexes past the shorter vector.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE("item " + std::to_string(i + 1));
    EXPECT_EQ(actual[i].left, expected[i].left);
    EXPECT_EQ(actual[i].top, expected[i].top);
    EXPECT_EQ(actual[i].width, expected[i].width);
  }
}

TEST_F(CheckListTest, WorkedExampleTwoColumnsFiveItems) {
  list->SetColumns(2);
  AddItems({"a", "b", "c", "d", "e"});
  // Five items over two columns round up to 3 rows.
  EXPECT_EQ(list->ItemsPerCol(), 3);
  // (3240 − 120) / 2 = 1560 per column, so the second column starts at 60 + 1560 = 1620. Rows sit
  // at 300, 600 and 900.
  ExpectPlacements(
      *list,
      {{60, 300, 1560}, {60, 600, 1560}, {60, 900, 1560}, {1620, 300, 1560}, {1620, 600, 1560}});
  for (int16_t k = 1; k <= 5; ++k) EXPECT_TRUE(Box(k).Visible());
  // Template box 0 stays hidden.
  EXPECT_FALSE(Box(0).Visible());
  EXPECT_TRUE(Boxes().empty());
}

// In the cases: five columns give 3120 / 5 = 624 each; seven items in three columns give 3 rows of
// 1040 twips; spacing 0 stacks both boxes at top 0.
TEST_F(CheckListTest, RowsAndColumnsForItemCounts) {
  struct Case {
    int items;
    int16_t columns;
    int16_t spacing;
    int16_t itemsPerCol;
    std::vector<Placement> placements;
  } cases[] = {
      {0, 1, 300, 0, {}},
      {3, 1, 300, 3, {{60, 300, 3120}, {60, 600, 3120}, {60, 900, 3120}}},
      // more columns than items: one row in the first three of five equal columns
      {3, 5, 300, 1, {{60, 300, 624}, {684, 300, 624}, {1308, 300, 624}}},
      // the third column holds only item 7
      {7,
       3,
       255,
       3,
       {{60, 255, 1040},
        {60, 510, 1040},
        {60, 765, 1040},
        {1100, 255, 1040},
        {1100, 510, 1040},
        {1100, 765, 1040},
        {2140, 255, 1040}}},
      {2, 1, 0, 2, {{60, 0, 3120}, {60, 0, 3120}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.items) + " items in " + std::to_string(c.columns));
    // Each case starts from an emptied collection. Spacing and Columns are set before adding, so
    // every Add lays out under the case's settings.
    list->ListItems()->Clear();
    list->SetSpacing(c.spacing);
    list->SetColumns(c.columns);
    for (int i = 0; i < c.items; ++i) list->ListItems()->Add("x");
    EXPECT_EQ(list->ItemsPerCol(), c.itemsPerCol);
    ExpectPlacements(*list, c.placements);
  }
}

TEST_F(CheckListTest, FramePassesTakeFontAndEnabledStateEvenWhenEmpty) {
  // Font and Enabled reach the frame even when there are no items, and ItemsPerCol is then 0.
  auto big = Font::Create({.name = "Serif", .size = 12});
  list->SetFont(big);
  list->SetEnabled(false);
  EXPECT_EQ(list->Frame().Font(), big);
  EXPECT_FALSE(list->Frame().Enabled());
  EXPECT_EQ(list->ItemsPerCol(), 0);
}

TEST_F(CheckListTest, CaptionsAreFittedToTheBoxWidthAndTooltipsKeepThemWhole) {
  // Width 1560 leaves 900 twips; at 90 twips a character nine fit, ten do not, and a cut
  // keeps what fits in 900 − 270 ("...").
  list->SetColumns(2);
  // In box 3 the space counts as a character. An empty caption stays empty.
  AddItems({"abcdefghi", "abcdefghij", "ab defghijkl", ""});
  EXPECT_EQ(Box(1).Caption(), "abcdefghi");
  EXPECT_EQ(Box(2).Caption(), "abcdefg...");
  EXPECT_EQ(Box(3).Caption(), "ab defg...");
  EXPECT_EQ(Box(4).Caption(), "");
  // The tooltip and accessible name keep the uncut caption.
  EXPECT_EQ(Box(2).ToolTipText(), "abcdefghij");
  EXPECT_EQ(Box(2).AccessibleName(), "abcdefghij");
}

TEST_F(CheckListTest, NarrowFramesCutEveryCaptionToDots) {
  Surface().Resize(120 + 2 * 660, 2325);  // two columns of 660 twips: nothing fits
  list->SetColumns(2);
  AddItems({"a", ""});
  // With 660 − 660 = 0 twips left, even the empty caption is shown as dots.
  EXPECT_EQ(Box(1).Caption(), "...");
  EXPECT_EQ(Box(2).Caption(), "...");
}

TEST_F(CheckListTest, ChangedCaptionShowsAtTheNextPassOnly) {
  AddItems({"old"});
  // Setting an item's caption does not start a pass.
  list->ListItems()->Item(1)->SetCaption("new");
  EXPECT_EQ(Box(1).Caption(), "old");
  EXPECT_EQ(Box(1).ToolTipText(), "old");
  list->Refresh();
  EXPECT_EQ(Box(1).Caption(), "new");
  EXPECT_EQ(Box(1).ToolTipText(), "new");
}

TEST_F(CheckListTest, DisabledControlDisablesEveryBoxAndEnablingRestoresItemStates) {
  AddItems({"a", "b"});
  // Item 2 is disabled before the control is. Re-enabling the control brings back each item's own
  // state.
  list->ListItems()->Item(2)->SetEnabled(false);
  list->SetEnabled(false);
  EXPECT_FALSE(Box(1).Enabled());
  EXPECT_FALSE(Box(2).Enabled());
  list->SetEnabled(true);
  EXPECT_TRUE(Box(1).Enabled());
  EXPECT_FALSE(Box(2).Enabled());
  EXPECT_TRUE(list->Frame().Enabled());
}

TEST_F(CheckListTest, OverflowAtRow110ReportsAndKeepsEarlierItemsLaidOut) {
  // 109 rows at 300 reach 32700, inside the 16-bit range. Row 110 would need 33000, past 32767, so
  // that pass overflows.
  for (int i = 0; i < 109; ++i) list->ListItems()->Add("x");
  EXPECT_TRUE(Boxes().empty());
  list->ListItems()->Add("y");
  // The overflow is reported as a single modal prompt, not thrown.
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0], "Error #6\r\nOverflow\r\n\r\nProcedure Name: CheckList.Refresh");
  EXPECT_EQ(Box(109).Top(), 109 * 300);
  EXPECT_EQ(Box(110).Top(), 240);  // still where the template stands
  // the box was still shown and the container told
  EXPECT_TRUE(Box(110).Visible());
  EXPECT_EQ(events.log.back(), "ItemAdded");
}

TEST_F(CheckListTest, NoCollectionMakesThePassReportObjectNotSet) {
  // Without a collection, the pass reports error 91 through a prompt.
  list->SetListItems(nullptr);
  list->Refresh();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0],
            "Error #91\r\nObject variable or With block variable not set\r\n\r\n"
            "Procedure Name: CheckList.Refresh");
}

TEST_F(CheckListTest, ResizeStretchesTheFrameAndRaisesResizeOnceEvenWhenThePassFails) {
  AddItems({"a"});
  events.Take();
  // The frame covers the whole surface, and the box width becomes 4000 − 120 = 3880.
  Surface().Resize(4000, 1000);
  EXPECT_EQ(list->Frame().Left(), 0);
  EXPECT_EQ(list->Frame().Top(), 0);
  EXPECT_EQ(list->Frame().Width(), 4000);
  EXPECT_EQ(list->Frame().Height(), 1000);
  EXPECT_EQ(Box(1).Width(), 3880);
  EXPECT_EQ(events.Take(), std::vector<std::string>{"Resize"});

  Surface().Resize(100, 1000);  // the frame is too narrow: a negative box width
  EXPECT_EQ(Boxes().size(), 1u);
  // Resize is still raised exactly once when the pass fails.
  EXPECT_EQ(events.Take(), std::vector<std::string>{"Resize"});
}

TEST_F(CheckListTest, ShowLaysOutThenFlashesTheAboutSplash) {
  AddItems({"a"});
  events.Take();
  // Showing the surface lays out first, which raises Resize, then opens the about splash as a
  // modal.
  Surface().ShowSurface();
  EXPECT_EQ(events.Take(), std::vector<std::string>{"Resize"});
  EXPECT_EQ(platform.ModalCaptions(), std::vector<std::string>{"About Korvane Lists"});
}

TEST_F(CheckListTest, PassesOverUnchangedCaptionsMeasureNothing) {
  list->SetColumns(2);
  AddItems({"abcdefghij", "short", "a caption that is cut"});
  // Measurements counts text measurements made by the surface. A Refresh or a color change reuses
  // the fitted captions.
  const uint64_t before = Surface().Measurements();
  list->Refresh();
  list->SetBackColor(0x00FF00);
  EXPECT_EQ(Surface().Measurements(), before);
  // A changed caption or width is measured again, and fitted as before.
  list->ListItems()->Item(2)->SetCaption("abcdefghijk");
  list->Refresh();
  EXPECT_GT(Surface().Measurements(), before);
  EXPECT_EQ(Box(2).Caption(), "abcdefg...");
  // One column widens the boxes to 3120, so both captions fit whole.
  list->SetColumns(1);
  EXPECT_EQ(Box(2).Caption(), "abcdefghijk");
  EXPECT_EQ(Box(3).Caption(), "a caption that is cut");
}

}  // namespace
}  // namespace kv::test
