#include "OptionListFixture.h"

#include <algorithm>

#include "common/Error.h"

namespace kv::test {
namespace {

// The frame, the viewport, the scrolled surface and the scroll bar of a control.
struct Arrangement {
  bool frameVisible;
  bool viewportInFrame;
  Rect viewport;
  bool barVisible;
  Rect bar;
  int16_t max;
};

void ExpectArrangement(OptionList& list, const Arrangement& a) {
  EXPECT_EQ(list.Frame().Visible(), a.frameVisible);
  const host::Control& frame = list.Frame();
  EXPECT_EQ(&list.Viewport().Container() == &frame, a.viewportInFrame);
  EXPECT_EQ(RectOf(list.Viewport()), a.viewport);
  EXPECT_EQ(list.VScroll().Visible(), a.barVisible);
  EXPECT_EQ(RectOf(list.VScroll()), a.bar);
  EXPECT_EQ(list.VScroll().Max(), a.max);
}

TEST_F(OptionListTest, WorkedExampleTenItemsInOneColumn) {
  AddItems(10);

  EXPECT_EQ(list->ItemsPerCol(), 10);
  ExpectArrangement(*list, {true, true, {120, 240, 4245, 2280}, true, {4560, 150, 255, 2430}, 3});
  EXPECT_EQ(list->VScroll().LargeChange(), 10);
  EXPECT_EQ(RectOf(list->ScrollSurface()), (Rect{0, 0, 4875, 3300}));
  for (int16_t j = 1; j <= 10; ++j) {
    SCOPED_TRACE("item " + std::to_string(j));
    EXPECT_EQ(RectOf(ButtonAt(j)), (Rect{0, 60 + 300.0 * (j - 1), 4560, 255}));
    EXPECT_EQ(ButtonAt(j).Caption(), "Item " + std::to_string(j));
    EXPECT_TRUE(ButtonAt(j).Visible());
  }
  EXPECT_EQ(list->VisibleRows(), 7);
  EXPECT_EQ(list->TopRow(), 1);
  list->SetTopRow(99);
  EXPECT_EQ(list->TopRow(), 4);
  EXPECT_EQ(list->ScrollSurface().Top(), -900);
  EXPECT_FALSE(Button(0).Visible());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(OptionListTest, BorderStylesArrangeFrameViewportAndBar) {
  struct Case {
    int32_t style;
    Arrangement arrangement;
    double firstTop;  // of the first row on the scrolled surface
    double width;     // of a column
  } cases[] = {
      {1, {true, true, {120, 240, 4245, 2280}, true, {4560, 150, 255, 2430}, 3}, 60, 4560},
      // no frame: the viewport stands on the surface, the bar runs the full height
      {0, {false, false, {120, 120, 4245, 2400}, true, {4620, 0, 255, 2640}, 3}, 180, 4620},
      // any other value leaves frame and viewport where they are and uses no inset
      {2, {true, true, {120, 120, 4245, 2400}, true, {4620, 0, 255, 2640}, 3}, 180, 4620},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("BorderStyle " + std::to_string(c.style));
    auto other = OptionList::Create(platform, &site);
    other->InitProperties();
    sim::SimUser::Resize(other->Surface(), 4875, 2640);
    for (int i = 0; i < 10; ++i) other->ListItems()->Add("x");
    other->SetBorderStyle(c.style);
    ExpectArrangement(*other, c.arrangement);
    auto first = other->ListItems()->Item(1)->ControlIndex();
    EXPECT_EQ(RectOf(other->Buttons()[first]), (Rect{0, c.firstTop, c.width, 255}));
    other->Terminate();
  }
}

TEST_F(OptionListTest, BorderStyleNoneAndBackMovesTheViewportBetweenFrameAndSurface) {
  AddItems(10);
  list->SetTopRow(3);
  events.Take();
  list->SetBorderStyle(0);
  EXPECT_EQ(events.Take(), std::vector<std::string>{"ScrollChange"});  // back to the top
  EXPECT_EQ(list->TopRow(), 1);
  list->SetBorderStyle(1);
  ExpectArrangement(*list, {true, true, {120, 240, 4245, 2280}, true, {4560, 150, 255, 2430}, 3});
  EXPECT_EQ(ButtonAt(1).Top(), 60);
  EXPECT_TRUE(site.Changes().empty());
}

TEST_F(OptionListTest, ColumnsFillTopToBottomThenLeftToRight) {
  list->SetColumns(3);
  AddItems(7);
  EXPECT_EQ(list->ItemsPerCol(), 3);
  EXPECT_FALSE(list->VScroll().Visible());
  const double w = (4875 - 60) / 3;  // no bar: only the frame's insets
  const double at[7][2] = {{0, 60}, {0, 360}, {0, 660}, {w, 60}, {w, 360}, {w, 660}, {2 * w, 60}};
  for (int16_t j = 1; j <= 7; ++j) {
    SCOPED_TRACE("item " + std::to_string(j));
    EXPECT_EQ(RectOf(ButtonAt(j)), (Rect{at[j - 1][0], at[j - 1][1], w, 255}));
  }
  list->SetColumns(1);
  EXPECT_EQ(list->ItemsPerCol(), 7);
  EXPECT_EQ(RectOf(ButtonAt(7)), (Rect{0, 1860, 4815, 255}));
}

TEST_F(OptionListTest, EmptyListHasOneSpacingHighSurfaceAndNoBar) {
  AddItems(10);
  auto font = Font::Create({.name = "Serif", .size = 12});
  list->SetFont(font);
  list->SetListItems(OptionCol::Create(platform));
  EXPECT_EQ(list->ItemsPerCol(), 0);
  EXPECT_EQ(list->ScrollSurface().Height(), 300);
  EXPECT_EQ(list->VScroll().Max(), 0);
  EXPECT_FALSE(list->VScroll().Visible());
  EXPECT_EQ(list->VScroll().LargeChange(), 10);  // left as it was
  EXPECT_EQ(list->Frame().Font(), font);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(OptionListTest, ScrollBarsFalseHidesTheBarButKeepsTheRangeAndTheRoom) {
  list->SetScrollBars(false);
  AddItems(10);
  EXPECT_FALSE(list->VScroll().Visible());
  EXPECT_EQ(list->VScroll().Max(), 3);
  EXPECT_EQ(list->Viewport().Width(), 4500);  // the bar's width is still kept free
  EXPECT_EQ(ButtonAt(1).Width(), 4815);
  list->SetTopRow(3);
  EXPECT_EQ(list->ScrollSurface().Top(), -600);
}

TEST_F(OptionListTest, ScrollBarsPropertyShowsAndHidesAtOnceWithoutRelayout) {
  AddItems(10);
  list->SetTopRow(2);
  list->SetScrollBars(false);
  EXPECT_FALSE(list->VScroll().Visible());
  EXPECT_EQ(list->Viewport().Width(), 4245);  // not laid out again
  EXPECT_EQ(list->TopRow(), 2);
  list->SetScrollBars(true);
  EXPECT_TRUE(list->VScroll().Visible());
  EXPECT_EQ(site.Changes(), (std::vector<std::string>{"ScrollBars", "ScrollBars"}));
}

TEST_F(OptionListTest, LowControlKeepsItsViewport) {
  AddItems(10);
  sim::SimUser::Resize(list->Surface(), 4875, 360);
  EXPECT_EQ(RectOf(list->Viewport()), (Rect{120, 240, 4245, 2280}));
  EXPECT_EQ(RectOf(list->VScroll()), (Rect{4560, 150, 255, 150}));  // placed all the same
  sim::SimUser::Resize(list->Surface(), 4875, 361);
  EXPECT_EQ(RectOf(list->Viewport()), (Rect{120, 240, 4245, 1}));
}

TEST_F(OptionListTest, SpacingZeroStacksEveryButtonAboveTheViewport) {
  AddItems(10);
  list->SetTopRow(3);
  list->SetSpacing(0);
  EXPECT_EQ(list->VisibleRows(), 0);
  EXPECT_EQ(list->TopRow(), 1);
  EXPECT_FALSE(list->VScroll().Visible());
  for (int16_t j = 1; j <= 10; ++j) EXPECT_EQ(ButtonAt(j).Top(), -240);
}

TEST_F(OptionListTest, TopRowStaysWithinTheScrollRange) {
  AddItems(10);
  struct Case {
    int16_t set;
    int16_t top;
    double surfaceTop;
  } cases[] = {{0, 1, 0}, {-5, 1, 0}, {2, 2, -300}, {4, 4, -900}, {9, 4, -900}, {1, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("TopRow " + std::to_string(c.set));
    list->SetTopRow(c.set);
    EXPECT_EQ(list->TopRow(), c.top);
    EXPECT_EQ(list->ScrollSurface().Top(), c.surfaceTop);
  }
  try {
    list->SetTopRow(-32768);
    ADD_FAILURE() << "no overflow";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), 6);
  }
}

TEST_F(OptionListTest, EveryChangeOfScrollPositionRaisesScrollChangeOnce) {
  AddItems(10);
  events.Take();
  list->SetTopRow(3);
  list->SetTopRow(3);  // no change
  sim::SimUser::ScrollTo(list->VScroll(), 1);
  EXPECT_EQ(list->ScrollSurface().Top(), -300);
  list->SetSpacing(300);  // back to the top
  EXPECT_EQ(events.Take(),
            (std::vector<std::string>{"ScrollChange", "ScrollChange", "ScrollChange"}));
}

TEST_F(OptionListTest, FocusOnAButtonScrollsItsRowIntoView) {
  AddItems(10);
  struct Case {
    int16_t position;
    int16_t top;
    bool scrolls;
  } cases[] = {
      {9, 3, true},   // below the view: becomes the last visible row
      {5, 3, false},  // already in view
      {2, 2, true},   // above the view: becomes the top row
      {10, 4, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("position " + std::to_string(c.position));
    sim::SimUser::Click(ButtonAt(c.position));
    EXPECT_EQ(list->TopRow(), c.top);
    auto log = events.Take();
    EXPECT_EQ(std::count(log.begin(), log.end(), "ScrollChange"), c.scrolls ? 1 : 0);
  }
}

TEST_F(OptionListTest, ScrollBarHandsTheFocusToTheViewport) {
  AddItems(10);
  sim::SimUser::Click(list->VScroll());
  EXPECT_EQ(Focused(), Sim(list->Viewport()));
}

TEST_F(OptionListTest, ResizeRaisesResizeOnceAndIgnoresResizesDuringItsHandling) {
  AddItems(10);
  list->SetTopRow(4);
  events.Take();
  // The taller viewport shows every row: the range shrinks to 0, the position follows and
  // the container, told of the scroll, resizes the control again from its handler.
  events.onScrollChange = [&] { sim::SimUser::Resize(list->Surface(), 4875, 5000); };
  sim::SimUser::Resize(list->Surface(), 4875, 3600);
  EXPECT_EQ(events.Take(), (std::vector<std::string>{"ScrollChange", "Resize"}));
  EXPECT_EQ(list->Viewport().Height(), 3240);  // the nested resize laid nothing out
  EXPECT_EQ(list->Frame().Height(), 3600);
}

TEST_F(OptionListTest, ResizeStretchesTheFrameOverTheControl) {
  sim::SimUser::Resize(list->Surface(), 3000, 1500);
  EXPECT_EQ(RectOf(list->Frame()), (Rect{0, 0, 3000, 1500}));
  EXPECT_EQ(RectOf(list->Viewport()), (Rect{120, 240, 2625, 1140}));
  EXPECT_EQ(events.Take(), std::vector<std::string>{"Resize"});
}

TEST_F(OptionListTest, LayoutFailuresAreReportedWithTheirTags) {
  AddItems({"a"});
  // A negative spacing gives the scrolled surface a negative height, which both set-ups
  // of the pass report; the pass itself goes on.
  list->SetSpacing(-300);
  EXPECT_EQ(Boxes(),
            std::vector<std::string>(2, ErrorBox(380, "Invalid property value", "SetupScroll")));
  EXPECT_EQ(ButtonAt(1).Top(), -540);
  platform.ModalBoxes().ClearRecord();

  // A column wider than 16 bits cannot be fitted: the button is moved, its caption stays.
  list->SetSpacing(300);
  sim::SimUser::Resize(list->Surface(), 40000, 2640);
  EXPECT_EQ(Boxes(), std::vector<std::string>{ErrorBox(6, "Overflow", "OptionList.Refresh")});
  EXPECT_EQ(ButtonAt(1).Width(), 40000 - 60);
  EXPECT_EQ(ButtonAt(1).Caption(), "a");
  EXPECT_EQ(events.Take().back(), "Resize");  // raised all the same

  // Back to the old size, the button half laid out by the failed pass is placed again.
  sim::SimUser::Resize(list->Surface(), 4875, 2640);
  EXPECT_EQ(ButtonAt(1).Width(), 4815);
}

TEST_F(OptionListTest, PassWithoutCollectionReportsAfterFrameSteps) {
  list->SetListItems(nullptr);
  list->SetEnabled(false);
  auto font = Font::Create({.name = "Serif", .size = 12});
  list->SetFont(font);
  platform.ModalBoxes().ClearRecord();
  list->Refresh();
  EXPECT_EQ(Boxes(),
            std::vector<std::string>{ErrorBox(91, "Object variable or With block variable not set",
                                              "OptionList.Refresh")});
  EXPECT_EQ(list->Frame().Font(), font);
  EXPECT_FALSE(list->Frame().Enabled());
}

}  // namespace
}  // namespace kv::test
