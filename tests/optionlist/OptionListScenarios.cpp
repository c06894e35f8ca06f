/*
 * User-level scenarios on the parameterised OptionListScenario fixture, whose platform object
 * drives clicks, keys, scrolling and resizing. Each test thereby checks the same selection,
 * keyboard, scrolling and caption behaviour once for every parameter the suite is instantiated
 * with.
 */
#include "OptionListScenarios.h"

namespace kv::test {
namespace {

using Log = std::vector<std::string>;

TEST_P(OptionListScenario, MouseClickSelectsItsItemOnce) {
  Fill(3);
  platform->Click(ButtonAt(2));
  EXPECT_EQ(events.Take(), Log{"Click"});
  EXPECT_EQ(list->SelectedItem(), Item(2));
  EXPECT_TRUE(ButtonAt(2).Value());
  // A second click on the button already selected raises no Click.
  platform->Click(ButtonAt(2));
  EXPECT_TRUE(events.Take().empty());
  platform->Click(ButtonAt(3));
  EXPECT_EQ(events.Take(), Log{"Click"});
  EXPECT_FALSE(ButtonAt(2).Value());
  EXPECT_FALSE(Item(2)->Selected());
}

TEST_P(OptionListScenario, ArrowKeysMoveTheSelectionAsThePlatformsButtonsDo) {
  Fill(3);
  platform->Click(ButtonAt(1));
  events.Take();
  PressKey(host::key::Down);
  // Down selects the next item, raising Click between KeyDown and KeyUp, with key code 40 passed
  // to both.
  EXPECT_EQ(events.Take(), (Log{"KeyDown(40)", "Click", "KeyUp(40)"}));
  EXPECT_EQ(list->SelectedItem(), Item(2));
  PressKey(host::key::Up);
  EXPECT_EQ(list->SelectedItem(), Item(1));
  EXPECT_TRUE(ButtonAt(1).Value());
}

TEST_P(OptionListScenario, PageHomeAndEndKeysSelectScrollAndStayHere) {
  Fill(10);
  PressKey(host::key::End);
  // End selects the last item and scrolls it into view. With 7 of 10 rows visible, the top row
  // becomes 4.
  EXPECT_EQ(events.Take(), (Log{"Click", "ScrollChange"}));
  EXPECT_EQ(list->SelectedItem(), Item(10));
  EXPECT_EQ(list->TopRow(), 4);
  PressKey(host::key::Home);
  EXPECT_EQ(events.Take(), (Log{"Click", "ScrollChange"}));
  EXPECT_EQ(list->TopRow(), 1);
  PressKey(host::key::PageDown);  // one column's worth of rows: from 1 to the last
  EXPECT_EQ(list->SelectedItem(), Item(10));
  PressKey(host::key::PageUp, host::key::CtrlMask);  // by the 7 visible rows
  // From item 10, seven rows up lands on item 3.
  EXPECT_EQ(list->SelectedItem(), Item(3));
  EXPECT_TRUE(ButtonAt(3).Value());
  // None of the paging keys reached the listener as a key event.
  for (const auto& e : events.Take()) EXPECT_EQ(e.rfind("Key", 0), std::string::npos) << e;
}

TEST_P(OptionListScenario, ScrollBarAppearsWhenRowsDoNotFitAndScrollsByRows) {
  Fill(7);
  EXPECT_FALSE(list->VScroll().Visible());
  list->ListItems()->Add("Item 8");
  EXPECT_TRUE(list->VScroll().Visible());
  // Eight rows with seven visible leave a scroll range of 1.
  EXPECT_EQ(list->VScroll().Max(), 1);
  Fill(2);
  EXPECT_EQ(list->VScroll().Left(), 4560);
  EXPECT_EQ(list->VScroll().Top(), 150);
  EXPECT_EQ(list->VScroll().Height(), 2430);
  EXPECT_EQ(list->VScroll().Max(), 3);
  EXPECT_EQ(list->VisibleRows(), 7);

  platform->ScrollTo(list->VScroll(), 2);
  EXPECT_EQ(events.Take(), Log{"ScrollChange"});
  EXPECT_EQ(list->TopRow(), 3);
  // Top row 3 moves the surface up by two spacings of 300.
  EXPECT_EQ(list->ScrollSurface().Top(), -600);

  platform->Resize(list->Surface(), 4875, 4000);  // every row fits again
  EXPECT_FALSE(list->VScroll().Visible());
  EXPECT_EQ(list->TopRow(), 1);
  // The shrinking range moves the position back to the top before Resize is raised.
  EXPECT_EQ(events.Take(), (Log{"ScrollChange", "Resize"}));
}

TEST_P(OptionListScenario, EveryButtonCarriesItsFullCaptionAsTooltipAndAccessibleName) {
  list->SetColumns(4);
  const std::string caption = "A caption far too long for a quarter of the control";
  list->ListItems()->Add(caption);
  EXPECT_EQ(ButtonAt(1).ToolTipText(), caption);
  EXPECT_EQ(ButtonAt(1).AccessibleName(), caption);
  // The button shows a shortened caption ending in dots, while the tooltip and accessible name
  // keep the whole text.
  EXPECT_NE(ButtonAt(1).Caption(), caption);
  EXPECT_EQ(ButtonAt(1).Caption().substr(ButtonAt(1).Caption().size() - 3), "...");
}

}  // namespace
}  // namespace kv::test
