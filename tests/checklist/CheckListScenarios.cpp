/*
 * Parameterised scenarios drive the check list through the platform's simulated clicks, keys and
 * resizes, or through item methods. Each then checks item state, box geometry and the event names
 * the recorder collected. SetUp empties the recorder with Take, so every expected log covers only
 * what the test itself caused.
 */
#include "CheckListScenarios.h"

namespace kv::test {
namespace {

using Log = std::vector<std::string>;

TEST_P(CheckListScenario, ClickingABoxChecksItsItemAndTellsTheContainerOnce) {
  platform->Click(BoxAt(2));
  EXPECT_TRUE(list->ListItems()->Item(2)->Checked());
  EXPECT_EQ(BoxAt(2).Value(), 1);
  // A click produces exactly one Click event, carrying the item's index.
  EXPECT_EQ(events.Take(), Log{"Click(2)"});
  // A second click on the same box toggles it back and again raises a single Click.
  platform->Click(BoxAt(2));
  EXPECT_FALSE(list->ListItems()->Item(2)->Checked());
  EXPECT_EQ(events.Take(), Log{"Click(2)"});
}

TEST_P(CheckListScenario, CheckingFromCodeShowsOnTheBox) {
  list->ListItems()->Item(3)->SetChecked(true);
  EXPECT_EQ(BoxAt(3).Value(), 1);
  // Setting Checked from code raises Click just as a mouse click does.
  EXPECT_EQ(events.Take(), Log{"Click(3)"});
}

TEST_P(CheckListScenario, SpaceTogglesTheFocusedBox) {
  PressKey(host::key::End);
  PressKey(host::key::Space, 0, ' ');
  EXPECT_TRUE(list->ListItems()->Item(3)->Checked());
  // Click(3) is logged between KeyDown and KeyPress, so the toggle is reported while the key goes
  // down, before the character arrives.
  EXPECT_EQ(events.Take(), (Log{"KeyDown(32,0)", "Click(3)", "KeyPress(32)", "KeyUp(32,0)"}));
}

TEST_P(CheckListScenario, HomeAndEndMoveTheFocusWithoutTellingTheContainer) {
  PressKey(host::key::End);
  PressKey(host::key::Space, 0, ' ');
  PressKey(host::key::Home);
  PressKey(host::key::Space, 0, ' ');
  EXPECT_TRUE(list->ListItems()->Item(1)->Checked());
  EXPECT_TRUE(list->ListItems()->Item(3)->Checked());
  EXPECT_FALSE(list->ListItems()->Item(2)->Checked());
  const Log log = events.Take();
  // After the Home and End presses above, their KeyDown events (36 and 35) never reach the
  // container, while the Space presses do.
  EXPECT_EQ(std::count(log.begin(), log.end(), "KeyDown(36,0)"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "KeyDown(35,0)"), 0);
}

TEST_P(CheckListScenario, DisabledBoxesIgnoreTheMouse) {
  list->ListItems()->Item(1)->SetEnabled(false);
  platform->Click(BoxAt(1));
  list->SetEnabled(false);
  platform->Click(BoxAt(2));
  // Neither a disabled item nor a disabled list passes the click on, so nothing is logged and
  // nothing gets checked.
  EXPECT_TRUE(events.Take().empty());
  EXPECT_EQ(list->ListItems()->CheckedCount(), 0);
}

TEST_P(CheckListScenario, RemovingAnItemClosesTheGap) {
  list->ListItems()->Remove(1);
  // With item 1 gone, the former items 2 and 3 become 1 and 2 and move up, and the boxes stay 300
  // twips apart.
  EXPECT_EQ(BoxAt(1).Top(), 300);
  EXPECT_EQ(BoxAt(2).Top(), 600);
  platform->Click(BoxAt(2));
  // ItemRemoved is logged before the click, and the click reports the item's new index 2.
  EXPECT_EQ(events.Take(), (Log{"ItemRemoved", "Click(2)"}));
}

TEST_P(CheckListScenario, AResizeLaysTheBoxesOutAgain) {
  list->SetColumns(3);
  platform->Resize(list->Surface(), 6120, 1000);
  // After the resize, the third item's box is expected in the last column, 4060 twips from the
  // left and 2000 wide.
  EXPECT_EQ(BoxAt(3).Left(), 4060);
  EXPECT_EQ(BoxAt(3).Width(), 2000);
  EXPECT_EQ(events.Take(), Log{"Resize"});
}

}  // namespace
}  // namespace kv::test
