#include "OptionListFixture.h"

#include "common/Error.h"

namespace kv::test {
namespace {

using Log = std::vector<std::string>;
using host::key::CtrlMask;

// Runs f and returns the number of the Error it throws, or 0 when it returns normally; any
// exception of another type still propagates out of the test.
int32_t ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const Error& e) {
    return e.Number();
  }
  return 0;
}

// Three adds raise one ItemAdded each, and the button array holds an extra template entry besides
// the per-item buttons, so 3 items give a count of 4.
TEST_F(OptionListTest, AddedItemsGetVisibleButtonsAndNoSelection) {
  AddItems({"a", "b", "c"});
  EXPECT_EQ(events.Take(), Log(3, "ItemAdded"));
  EXPECT_EQ(list->Buttons().Count(), 4u);  // the template and one per item
  for (int16_t k = 1; k <= 3; ++k) EXPECT_TRUE(Button(k).Visible());
  EXPECT_FALSE(list->SelectedItem());
  EXPECT_TRUE(ButtonsOn().empty());
}

TEST_F(OptionListTest, ClickOnAButtonSelectsItsItemOnce) {
  AddItems({"a", "b", "c"});
  events.Take();
  sim::SimUser::Click(ButtonAt(2));
  EXPECT_EQ(events.Take(), Log{"Click"});
  EXPECT_EQ(list->SelectedItem(), Item(2));
  EXPECT_TRUE(Item(2)->Selected());
  EXPECT_FALSE(Item(1)->Selected() || Item(3)->Selected());

  // Clicking the button that is already on neither re-raises Click nor changes the selection.
  sim::SimUser::Click(ButtonAt(2));  // already on
  EXPECT_TRUE(events.Take().empty());
  sim::SimUser::Click(ButtonAt(3));
  EXPECT_EQ(events.Take(), Log{"Click"});
  EXPECT_FALSE(Item(2)->Selected());
  EXPECT_EQ(ButtonsOn(), std::vector<int>{3});
}

// The handler installed below runs inside the Click notification, so it records what the container
// can read at that moment.
TEST_F(OptionListTest, SelectedItemSetRaisesClickOnlyForAChangeToAMember) {
  AddItems({"a", "b", "c"});
  sim::SimUser::Click(ButtonAt(2));
  events.Take();
  Log seenAtClick;
  events.onClick = [&] {
    seenAtClick.push_back(list->SelectedItem()->Caption());
    for (int i : ButtonsOn()) seenAtClick.push_back(std::to_string(i));
  };

  list->SetSelectedItem(Item(3));
  EXPECT_EQ(events.Take(), Log{"Click"});
  // The container already sees the new selection on the buttons.
  EXPECT_EQ(seenAtClick, (Log{"c", "3"}));
  EXPECT_FALSE(Item(2)->Selected());

  // Re-selecting the current item and assigning nullptr both stay silent; nullptr only makes
  // SelectedItem read empty and leaves item 3's own Selected flag set.
  list->SetSelectedItem(Item(3));
  list->SetSelectedItem(nullptr);
  EXPECT_TRUE(events.Take().empty());
  EXPECT_FALSE(list->SelectedItem());
  EXPECT_TRUE(Item(3)->Selected());  // forgetting the selection changes no item
}

TEST_F(OptionListTest, SelectedItemSetRefusesItemsThatAreNotMembers) {
  AddItems({"a", "b", "c"});
  list->SetSelectedItem(Item(1));
  auto other = OptionList::Create(platform, &site);
  other->InitProperties();
  Ref<OptionItem> foreign = other->ListItems()->Add("x");
  Ref<OptionItem> detached = Item(3);
  list->ListItems()->Remove(3);
  events.Take();

  for (const auto& item : {foreign, detached}) {
    SCOPED_TRACE(item->Caption());
    // Both a member of another list's collection and an item already removed from this one are
    // refused with Error 9, the previous selection (item 1) is kept, and the refused item is not
    // marked.
    EXPECT_EQ(ErrorOf([&] { list->SetSelectedItem(item); }), 9);
    EXPECT_EQ(list->SelectedItem(), Item(1));
    EXPECT_FALSE(item->Selected());
  }
  EXPECT_TRUE(events.Take().empty());
  other->Terminate();
}

TEST_F(OptionListTest, RemovingTheSelectedItemLeavesNoSelection) {
  AddItems({"a", "b", "c"});
  sim::SimUser::Click(ButtonAt(2));
  Ref<OptionItem> removed = Item(2);
  events.Take();
  // Removing the selected item clears the list's selection but not the removed item's own flag,
  // unloads its button, and shifts the later buttons up one row: "c" goes from the third row to
  // the second, Top 360.
  list->ListItems()->Remove(2);
  EXPECT_EQ(events.Take(), Log{"ItemRemoved"});
  EXPECT_FALSE(list->SelectedItem());
  EXPECT_TRUE(removed->Selected());
  EXPECT_FALSE(Item(1)->Selected() || Item(2)->Selected());
  EXPECT_FALSE(list->Buttons().IsLoaded(removed->ControlIndex()));
  EXPECT_EQ(ButtonAt(2).Top(), 360);  // "c" moved up
}

TEST_F(OptionListTest, ClearRemovesEveryButtonThenAnnouncesCleared) {
  AddItems({"a", "b", "c"});
  events.Take();
  // Clear raises ItemRemoved per item before one Cleared and leaves only the template button; the
  // next added item gets button index 4, so indices of cleared buttons are not handed out again.
  list->ListItems()->Clear();
  EXPECT_EQ(events.Take(), (Log{"ItemRemoved", "ItemRemoved", "ItemRemoved", "Cleared"}));
  EXPECT_EQ(list->Buttons().Count(), 1u);
  list->ListItems()->Add("d");
  EXPECT_TRUE(list->Buttons().IsLoaded(4));
}

// With two columns, 10 items fill 1–5 in the first column and 6–10 in the second. The expected
// targets step by a column of five items for Page Up/Down (9 to 4) and by seven visible rows with
// Ctrl (9 to 2, none to 8), clamped to 1..10, and count from item 1 when nothing is selected (none
// to 6).
TEST_F(OptionListTest, NavigationKeysMoveTheSelectionAndTheFocus) {
  list->SetColumns(2);
  AddItems(10);  // five rows per column; seven rows fit in the viewport
  struct Case {
    const char* name;
    int16_t from;  // 0: no selection
    int16_t key, shift;
    int16_t to;
  } cases[] = {
      {"Page Down without selection", 0, host::key::PageDown, 0, 6},
      {"Page Down stops at the last", 8, host::key::PageDown, 0, 10},
      {"Ctrl+Page Down by visible rows", 0, host::key::PageDown, CtrlMask, 8},
      {"Page Up stops at the first", 3, host::key::PageUp, 0, 1},
      {"Page Up by a column", 9, host::key::PageUp, 0, 4},
      {"Ctrl+Page Up by visible rows", 9, host::key::PageUp, CtrlMask, 2},
      {"Home", 5, host::key::Home, 0, 1},
      {"End", 5, host::key::End, 0, 10},
      {"End on the last", 10, host::key::End, 0, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A from of 0 clears the selection through the item itself, so every case starts from a known
    // state regardless of the previous case.
    if (c.from) {
      list->SetSelectedItem(Item(c.from));
    } else if (auto selected = list->SelectedItem()) {
      selected->SetSelected(false);
    }
    events.Take();
    PressKey(c.key, c.shift);
    // A key that lands on the already selected item raises no Click, as in "End on the last".
    EXPECT_EQ(events.Take(), c.from == c.to ? Log{} : Log{"Click"});
    EXPECT_EQ(list->SelectedItem(), Item(c.to));
    EXPECT_EQ(ButtonsOn(), std::vector<int>{c.to});
    EXPECT_EQ(Focused(), Sim(ButtonAt(c.to)));
  }
}

TEST_F(OptionListTest, NavigationKeysOnAnEmptyListOrWithoutCollectionDoNothing) {
  // The second round detaches the collection, so the same keys must also do nothing when ListItems
  // is null; no message box may appear in either round.
  for (bool withCollection : {true, false}) {
    if (!withCollection) list->SetListItems(nullptr);
    for (int16_t key : {host::key::PageUp, host::key::PageDown, host::key::Home, host::key::End}) {
      SCOPED_TRACE(key);
      PressKey(key);
      EXPECT_TRUE(events.Take().empty());
    }
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(OptionListTest, EndScrollsTheLastRowIntoView) {
  AddItems(10);
  events.Take();
  PressKey(host::key::End);
  // In one column, 10 items with seven rows in view need TopRow 10 − 7 + 1 = 4 to show the last
  // row, and the scroll is announced after the Click.
  EXPECT_EQ(events.Take(), (Log{"Click", "ScrollChange"}));
  EXPECT_EQ(list->TopRow(), 4);
}

TEST_F(OptionListTest, OtherKeysReachTheContainerWithTheirArguments) {
  AddItems({"a", "b", "c"});
  sim::SimUser::Click(ButtonAt(1));
  events.Take();
  // A key that the list does not navigate with is passed to the container as KeyDown, KeyPress and
  // KeyUp with its code and shift state.
  PressKey('A', host::key::ShiftMask, 'A');
  EXPECT_EQ(events.Take(), (Log{"KeyDown(65,1)", "KeyPress(65)", "KeyUp(65,1)"}));

  // The platform's arrow key moves the selection between the buttons.
  PressKey(host::key::Down);
  EXPECT_EQ(events.Take(), (Log{"KeyDown(40,0)", "Click", "KeyUp(40,0)"}));
  EXPECT_EQ(list->SelectedItem(), Item(2));

  // What the container writes into KeyCode goes back: 0 swallows the arrow.
  events.replaceKeyCode = 0;
  PressKey(host::key::Down);
  EXPECT_EQ(events.Take(), (Log{"KeyDown(40,0)", "KeyUp(40,0)"}));
  EXPECT_EQ(list->SelectedItem(), Item(2));
}

TEST_F(OptionListTest, NavigationKeysAreNotPassedOnInAnyPart) {
  AddItems({"a", "b", "c"});
  events.Take();
  // Home is consumed entirely, so even the key-press character sent with it raises no KeyPress; an
  // ordinary key afterwards is passed on again.
  PressKey(host::key::Home, 0, 'x');  // even a key-press after it stays here
  EXPECT_EQ(events.Take(), Log{"Click"});
  PressKey('B', 0, 'b');
  EXPECT_EQ(events.Take(), (Log{"KeyDown(66,0)", "KeyPress(98)", "KeyUp(66,0)"}));
}

TEST_F(OptionListTest, EnabledFalseDisablesEverythingAtOnceWithoutALayoutPass) {
  AddItems({"a", "b", "c"});
  Item(2)->SetEnabled(false);
  list->Refresh();
  events.Take();

  // Disabling the list switches off its surface, frame, scroll bar and every button immediately,
  // without waiting for Refresh.
  list->SetEnabled(false);
  EXPECT_FALSE(list->Surface().Enabled());
  EXPECT_FALSE(list->Frame().Enabled());
  EXPECT_FALSE(list->VScroll().Enabled());
  for (int16_t i = 1; i <= 3; ++i) EXPECT_FALSE(ButtonAt(i).Enabled());

  // Re-enabling turns every button on, including item 2's, and only the next Refresh applies that
  // item's own Enabled = false again; the site sees one Enabled change per assignment.
  list->SetEnabled(true);
  for (int16_t i = 1; i <= 3; ++i) EXPECT_TRUE(ButtonAt(i).Enabled());  // item 2 too, for now
  list->Refresh();
  EXPECT_FALSE(ButtonAt(2).Enabled());
  EXPECT_TRUE(events.Take().empty());
  EXPECT_EQ(site.Changes(), (Log{"Enabled", "Enabled"}));
}

TEST_F(OptionListTest, TerminateRemovesEveryItemWithItsEventsAndDropsTheCollection) {
  AddItems({"a", "b"});
  events.Take();
  // Terminate removes the items one by one with their events, raises Cleared, then drops the
  // collection, leaving only the template button.
  list->Terminate();
  EXPECT_EQ(events.Take(), (Log{"ItemRemoved", "ItemRemoved", "Cleared"}));
  EXPECT_FALSE(list->ListItems());
  EXPECT_EQ(list->Buttons().Count(), 1u);
}

TEST_F(OptionListTest, ContainerMayChangeTheListFromItsClickHandler) {
  AddItems({"a", "b", "c"});
  events.Take();
  // The handler clears itself first so it runs once; it removes item 1 and adds "d" while the
  // Click for "c" is still being raised, and the selection must follow "c" to index 2.
  events.onClick = [&] {
    events.onClick = nullptr;
    list->ListItems()->Remove(1);
    list->ListItems()->Add("d");
  };
  sim::SimUser::Click(ButtonAt(3));
  EXPECT_EQ(events.Take(), (Log{"Click", "ItemRemoved", "ItemAdded"}));
  EXPECT_EQ(list->SelectedItem()->Caption(), "c");
  EXPECT_EQ(ButtonsOn(), std::vector<int>{2});
  EXPECT_TRUE(Boxes().empty());
}

// Assigning an item's Enabled announces a change that selects nothing.
TEST_F(OptionListTest, ItemEnabledAssignmentKeepsTheSelectionWithoutAnyBox) {
  AddItems({"a", "b", "c"});
  sim::SimUser::Click(ButtonAt(2));
  events.Take();
  // Changing Enabled on items only marks them; the selected item stays selected and its button
  // keeps its state until Refresh.
  Item(2)->SetEnabled(false);
  Item(1)->SetEnabled(true);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(list->SelectedItem(), Item(2));
  EXPECT_TRUE(ButtonAt(2).Enabled());  // shown at the next pass
  list->Refresh();
  EXPECT_FALSE(ButtonAt(2).Enabled());
  EXPECT_TRUE(events.Take().empty());
}

TEST_F(OptionListTest, SelectionDeselectedByItsItemReadsAsNone) {
  AddItems({"a", "b"});
  list->SetSelectedItem(Item(1));
  // Deselecting through the item makes the list report no selection, so selecting the same item
  // again counts as a change and raises Click.
  Item(1)->SetSelected(false);
  EXPECT_FALSE(list->SelectedItem());
  EXPECT_TRUE(Boxes().empty());
  events.Take();
  list->SetSelectedItem(Item(1));  // a new selection of the same item counts
  EXPECT_EQ(events.Take(), Log{"Click"});
}

TEST_F(OptionListTest, MovedItemKeepsItsButtonAndWorks) {
  AddItems({"a", "b", "c"});
  events.Take();
  // Moving "a" from index 1 to 3 keeps its button: Button(1), created for "a", moves to the third
  // row (Top 660) and "b"'s button to the first (Top 60), with rows 300 apart; no events are
  // raised.
  list->ListItems()->SetIndex(Variant(int16_t{1}), 3);  // b, c, a
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(events.Take().empty());
  EXPECT_EQ(Button(1).Top(), 660);
  EXPECT_EQ(Button(2).Top(), 60);
  sim::SimUser::Click(Button(1));
  EXPECT_EQ(events.Take(), Log{"Click"});
  EXPECT_EQ(list->SelectedItem()->Caption(), "a");
  EXPECT_EQ(list->SelectedItem()->Index(), 3);
}

TEST_F(OptionListTest, AnotherCollectionGetsItsOwnButtonsAndKeepsItsSelection) {
  AddItems({"a", "b", "c"});
  sim::SimUser::Click(ButtonAt(1));
  auto other = OptionCol::Create(platform);
  other->Add("x");
  other->Add("y")->SetSelected(true);
  events.Take();

  // Assigning another collection raises no events and rebuilds the buttons for it (template plus
  // two), adopting that collection's own selection "y" instead of the old one.
  list->SetListItems(other);
  EXPECT_TRUE(events.Take().empty());
  EXPECT_EQ(list->Buttons().Count(), 3u);
  EXPECT_EQ(ButtonAt(1).Caption(), "x");
  EXPECT_EQ(ButtonAt(2).Top(), 360);
  EXPECT_EQ(list->SelectedItem(), other->Item(2));
  EXPECT_EQ(ButtonsOn(), std::vector<int>{2});

  sim::SimUser::Click(ButtonAt(1));
  EXPECT_EQ(events.Take(), Log{"Click"});
  EXPECT_EQ(list->SelectedItem(), other->Item(1));
  // The list now listens to the new collection, so adding to it directly raises ItemAdded.
  other->Add("z");
  EXPECT_EQ(events.Take(), Log{"ItemAdded"});
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace kv::test
