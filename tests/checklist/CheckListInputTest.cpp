/*
 * Drives a CheckList through its item collection, simulated clicks and simulated keys, and checks
 * which listener events it raises and how its boxes follow. Each test adds captions through the
 * fixture, then drains the recorder with Take so that only the step under test is logged. Box(k)
 * picks a box by control index, while Click events carry the item's position in the collection.
 * Several tests show these two numbers drifting apart after removals and moves. The fixture's
 * Boxes() lists modal error prompts, not check boxes, so an empty result means the step reported
 * no error.
 */
#include "CheckListFixture.h"

namespace kv::test {
namespace {

using Log = std::vector<std::string>;

// Each add loads one box: three items take control indices 1 to 3, and index 4 stays unloaded.
TEST_F(CheckListTest, AddingLoadsAndShowsABoxPerItem) {
  AddItems({"a", "b", "c"});
  EXPECT_EQ(events.Take(), (Log{"ItemAdded", "ItemAdded", "ItemAdded"}));
  for (int16_t k = 1; k <= 3; ++k) EXPECT_TRUE(Box(k).Visible());
  EXPECT_FALSE(list->Boxes().IsLoaded(4));
}

TEST_F(CheckListTest, RemovingUnloadsTheBoxAndLaterClicksReportTheNewPosition) {
  AddItems({"a", "b", "c"});
  events.Take();
  // Removing position 1 unloads box 1 but does not renumber boxes 2 and 3. They move up one row
  // each at the 300-twip default spacing.
  list->ListItems()->Remove(1);
  EXPECT_EQ(events.Take(), Log{"ItemRemoved"});
  EXPECT_FALSE(list->Boxes().IsLoaded(1));
  EXPECT_EQ(Box(2).Top(), 300);
  EXPECT_EQ(Box(3).Top(), 600);
  sim::SimUser::Click(Box(3));
  // Box 3 now holds position 2, so the click reports 2, and the item at that position is the one
  // that becomes checked.
  EXPECT_EQ(events.Take(), Log{"Click(2)"});
  EXPECT_TRUE(list->ListItems()->Item(2)->Checked());
}

TEST_F(CheckListTest, ClearRemovesEveryBoxThenNewItemsGetFreshBoxes) {
  AddItems({"a", "b", "c"});
  events.Take();
  list->ListItems()->Clear();
  // Clear raises one ItemRemoved per item before the single Cleared.
  EXPECT_EQ(events.Take(), (Log{"ItemRemoved", "ItemRemoved", "ItemRemoved", "Cleared"}));
  EXPECT_EQ(list->Boxes().Count(), 1u);  // the template only
  // Control indices are not reused after Clear: the next item gets 4 even though 1 to 3 are free.
  AddItems({"d"});
  EXPECT_TRUE(list->Boxes().IsLoaded(4));
}

TEST_F(CheckListTest, EveryChangeOfABoxValueTellsTheContainerOnce) {
  AddItems({"a", "b", "c"});
  events.Take();
  // the user clicks an unchecked box
  sim::SimUser::Click(Box(1));
  EXPECT_TRUE(list->ListItems()->Item(1)->Checked());
  EXPECT_EQ(events.Take(), Log{"Click(1)"});
  // the host checks an item: its box follows and the container hears of it
  list->ListItems()->Item(2)->SetChecked(true);
  EXPECT_EQ(Box(2).Value(), 1);
  EXPECT_EQ(events.Take(), Log{"Click(2)"});
  // the same state again changes no box
  list->ListItems()->Item(2)->SetChecked(true);
  EXPECT_TRUE(events.Take().empty());
  // unchecking by a click
  sim::SimUser::Click(Box(2));
  EXPECT_FALSE(list->ListItems()->Item(2)->Checked());
  EXPECT_EQ(events.Take(), Log{"Click(2)"});
}

TEST_F(CheckListTest, ClickHandlerThatAddsItemsGetsThemLaidOut) {
  AddItems({"a"});
  events.Take();
  // The handler runs inside the Click event, so the added item must be laid out during the click.
  // The count cap limits how many items the handler can add.
  events.onClick = [&](int16_t) {
    if (list->ListItems()->Count() < 3) list->ListItems()->Add("more");
  };
  sim::SimUser::Click(Box(1));
  EXPECT_EQ(events.Take(), (Log{"Click(1)", "ItemAdded"}));
  // The added item sits in the second row: 2 × 300 = 600.
  EXPECT_EQ(Box(2).Top(), 600);
  EXPECT_TRUE(Box(2).Visible());
}

TEST_F(CheckListTest, HomeAndEndMoveTheFocusAndNeverReachTheContainer) {
  AddItems({"a", "b", "c"});
  events.Take();
  // Modifier masks make no difference: Home always goes to box 1 and End to box 3.
  struct Case {
    int16_t key, shift;
    int16_t focusedBox;
  } cases[] = {{host::key::Home, 0, 1},
               {host::key::End, 0, 3},
               {host::key::Home, host::key::CtrlMask | host::key::ShiftMask, 1},
               {host::key::End, host::key::AltMask, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Surface().PressKey(c.key, c.shift);
    EXPECT_EQ(Surface().Focused(), &sim::SimUser::Of(Box(c.focusedBox)));
    // The control handles Home and End itself, so no KeyDown, KeyPress or KeyUp is logged.
    EXPECT_TRUE(events.Take().empty());
  }
}

TEST_F(CheckListTest, HomeOnADisabledFirstItemLeavesTheFocusSilently) {
  AddItems({"a", "b"});
  Box(2).SetFocus();
  // Home does not skip a disabled first box to the next enabled one. The focus stays on box 2 and
  // no error prompt appears.
  list->ListItems()->Item(1)->SetEnabled(false);
  Surface().PressKey(host::key::Home);
  EXPECT_EQ(Surface().Focused(), &sim::SimUser::Of(Box(2)));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(CheckListTest, HomeAndEndOnAnEmptyListDoNothing) {
  Surface().PressKey(host::key::Home);
  Surface().PressKey(host::key::End);
  EXPECT_TRUE(events.Take().empty());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(CheckListTest, OtherKeysReachTheContainerInOrder) {
  AddItems({"a"});
  events.Take();
  Surface().PressKey('A', host::key::ShiftMask, 'A');
  // Code 65 with shift mask 1 reaches the container unchanged, as KeyDown, then KeyPress, then
  // KeyUp.
  EXPECT_EQ(events.Take(), (Log{"KeyDown(65,1)", "KeyPress(65)", "KeyUp(65,1)"}));
}

TEST_F(CheckListTest, AContainerThatZeroesKeyCodeSwallowsTheKey) {
  AddItems({"a"});
  Box(1).SetFocus();
  events.Take();
  // The recorder's KeyDown handler now writes 0 into KeyCode.
  events.replaceKeyCode = 0;
  Surface().PressKey(host::key::Space, 0, ' ');
  EXPECT_EQ(Box(1).Value(), 0);  // the focused box never saw the space bar
  events.replaceKeyCode = -1;
  Surface().PressKey(host::key::Space, 0, ' ');
  EXPECT_EQ(Box(1).Value(), 1);
  // The swallowed press still raises KeyPress and KeyUp. Only the second press toggles the box,
  // and its Click lands between KeyDown and KeyPress.
  EXPECT_EQ(events.Take(), (Log{"KeyDown(32,0)", "KeyPress(32)", "KeyUp(32,0)", "KeyDown(32,0)",
                                "Click(1)", "KeyPress(32)", "KeyUp(32,0)"}));
}

TEST_F(CheckListTest, TerminateClearsTheCollectionWithAllItsEvents) {
  AddItems({"a", "b"});
  events.Take();
  // Keeps its own reference to the collection so its count can still be read after Terminate drops
  // it.
  auto items = list->ListItems();
  // The window goes before the removals, so they move no widget on the screen.
  struct : CheckListListener {
    host::Surface* surface = nullptr;
    std::vector<bool> visibleAtRemoval;
    void ItemRemoved() override { visibleAtRemoval.push_back(surface->Visible()); }
  } watcher;
  watcher.surface = &list->Surface();
  list->AddListener(&watcher);
  list->Terminate();
  list->RemoveListener(&watcher);
  // The surface was already hidden at each removal.
  EXPECT_EQ(watcher.visibleAtRemoval, (std::vector<bool>{false, false}));
  EXPECT_EQ(events.Take(), (Log{"ItemRemoved", "ItemRemoved", "Cleared"}));
  EXPECT_EQ(items->Count(), 0);
  // After Terminate the control holds no collection.
  EXPECT_FALSE(list->ListItems());
}

// ---- the control stays whole where the collection is rearranged or replaced

TEST_F(CheckListTest, MovedItemKeepsItsBoxAndClicksReportTheNewPosition) {
  AddItems({"a", "b", "c"});
  events.Take();
  // Box 1 keeps its control index but is laid out in the third row, at 3 × 300 = 900.
  list->ListItems()->SetIndex(Variant(int16_t{1}), 3);  // a → last: b, c, a
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(list->Boxes().IsLoaded(1));
  EXPECT_EQ(Box(1).Top(), 900);
  EXPECT_EQ(Box(2).Top(), 300);
  sim::SimUser::Click(Box(1));
  // The click reports the moved item's new position, 3.
  EXPECT_EQ(events.Take(), Log{"Click(3)"});
  list->Refresh();
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(CheckListTest, AnotherCollectionReplacesEveryBox) {
  AddItems({"a", "b"});
  auto other = CheckCol::Create(platform);
  other->Add("x");
  other->Add("y");
  other->Add("z");
  other->Item(3)->SetChecked(true);
  events.Take();
  // Replacing the collection unloads the old boxes and loads one box per item of the new one.
  list->SetListItems(other);
  // The new box of the checked item changes its value: the container hears of it as of
  // any other change of a box's value.
  EXPECT_EQ(events.Take(), Log{"Click(3)"});
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(list->Boxes().Count(), 4u);  // template + x, y, z (control indices 1…3)
  EXPECT_EQ(Box(3).Caption(), "z");
  EXPECT_EQ(Box(3).Value(), 1);
  EXPECT_TRUE(Box(3).Visible());
  sim::SimUser::Click(Box(1));
  EXPECT_TRUE(other->Item(1)->Checked());
  EXPECT_EQ(events.Take(), Log{"Click(1)"});
  // The control now listens to the new collection, so an Add made directly on it reaches the
  // recorder.
  other->Add("w");
  EXPECT_EQ(events.Take(), Log{"ItemAdded"});
}

TEST_F(CheckListTest, ABoxWhoseItemCannotBeFoundIgnoresClicks) {
  AddItems({"a"});
  list->ListItems()->Item(1)->SetControlIndex(99);  // box 1 now belongs to no member item
  events.Take();
  // No member item has control index 1, so the click raises no Click, shows no prompt and leaves
  // the item unchecked.
  sim::SimUser::Click(Box(1));
  EXPECT_TRUE(events.Take().empty());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(list->ListItems()->Item(1)->Checked());
}

}  // namespace
}  // namespace kv::test
