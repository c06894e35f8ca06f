/*
 * Tests the Items property pages for check lists and option lists: the page loads the first
 * selected control's captions into its list box, edits them with Add, Rename, Remove and the two
 * move buttons, and writes them back only on ApplyChanges. Modal input and question boxes are
 * answered by scripts queued on the simulated platform before the button that opens them is
 * pressed. The site's changed flag records whether an edit happened; the client site records which
 * properties the control reported changed.
 */
#include "PageFixture.h"

namespace kv::test {
namespace {

using Strings = std::vector<std::string>;
// kAdd, kRename and kRemove index the cmdTab buttons, while kUp and kDown index the separate
// cmdDirection pair, so kAdd and kUp both being 0 does not clash.
constexpr int16_t kAdd = 0, kRename = 1, kRemove = 2, kUp = 0, kDown = 1;

// A page of a CheckList that holds `captions`, loaded by SelectionChanged.
class CheckPageTest : public ::testing::Test {
 protected:
  // The list must be in the site's selection before SelectionChanged loads it; the client site's
  // changes are cleared afterwards so tests see only what the page itself causes.
  void Open(std::initializer_list<const char*> captions) {
    list = CheckList::Create(platform, &clientSite);
    list->InitProperties();
    for (const char* c : captions) list->ListItems()->Add(c);
    site.selected = {Ref<Object>(list)};
    page = pagCheck::Create(platform, site);
    page->SelectionChanged();
    clientSite.ClearChanges();
  }
  // The page is released before the list is terminated. Tests may call TearDown early and then
  // Open again, which replaces both.
  void TearDown() override {
    page.Reset();
    if (list) list->Terminate();
  }
  void Press(host::CommandButton& b) { sim::SimUser::Click(b); }
  void Select(int16_t i) { sim::SimUser::ClickListEntry(page->lstItem(), i); }
  Strings ListEntries() { return Entries(page->lstItem()); }
  struct Enabled {
    bool list, add, rename, remove, up, down;
    bool operator==(const Enabled&) const = default;
  };
  // Reads the list box and the five edit buttons in the field order of Enabled, so a whole state
  // compares in one expectation.
  Enabled States() {
    return {page->lstItem().Enabled(),         page->cmdTab(kAdd).Enabled(),
            page->cmdTab(kRename).Enabled(),   page->cmdTab(kRemove).Enabled(),
            page->cmdDirection(kUp).Enabled(), page->cmdDirection(kDown).Enabled()};
  }

  sim::SimPlatform platform;
  sim::SimClientSite clientSite;
  TestPageSite site;
  Ref<CheckList> list;
  Ref<pagCheck> page;
};

// With nothing selected after loading, only the list box and Add are enabled.
TEST_F(CheckPageTest, OpensWithTheLayoutOfItsDesign) {
  Open({"a"});
  struct Case {
    const char* name;
    host::Control& c;
    double left, top, width, height;
    bool enabled;
  } cases[] = {
      {"lstItem", page->lstItem(), 120, 120, 2415, 2400, true},
      {"Add", page->cmdTab(kAdd), 2640, 720, 975, 375, true},
      {"Rename", page->cmdTab(kRename), 2640, 1200, 975, 375, false},
      {"Remove", page->cmdTab(kRemove), 2640, 1680, 975, 375, false},
      {"up", page->cmdDirection(kUp), 2640, 2160, 375, 375, false},
      {"down", page->cmdDirection(kDown), 3240, 2160, 375, 375, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.c.Left(), c.left);
    EXPECT_EQ(c.c.Top(), c.top);
    EXPECT_EQ(c.c.Width(), c.width);
    EXPECT_EQ(c.c.Height(), c.height);
    EXPECT_EQ(c.c.Enabled(), c.enabled);
    EXPECT_TRUE(c.c.Visible());
  }
  EXPECT_EQ(page->cmdTab(kAdd).Caption(), "Add");
  EXPECT_EQ(page->cmdTab(kRename).Caption(), "Rename");
  EXPECT_EQ(page->cmdTab(kRemove).Caption(), "Remove");
  EXPECT_TRUE(page->cmdDirection(kUp).Graphical());
  ASSERT_TRUE(page->cmdDirection(kDown).Picture());
  EXPECT_EQ(page->cmdDirection(kDown).Picture()->Images().at(0).width, 32);
  ASSERT_NE(page->OwnSurface(), nullptr);
  EXPECT_EQ(page->OwnSurface()->Width(), 5625);
  EXPECT_EQ(page->OwnSurface()->Height(), 2685);
  EXPECT_EQ(page->OwnSurface()->Caption(), "Items");
  EXPECT_EQ(ListEntries(), Strings{"a"});
}

TEST_F(CheckPageTest, AddGivesTheFirstFreeNumberIgnoringCase) {
  Open({});
  EXPECT_TRUE(page->lstItem().Enabled());
  Press(page->cmdTab(kAdd));
  Press(page->cmdTab(kAdd));
  EXPECT_EQ(ListEntries(), (Strings{"Check 1", "Check 2"}));
  EXPECT_TRUE(site.changed);

  TearDown();
  // Numbers are compared without case, so "check 4" takes 4: the two adds fill 2 and then 5. They
  // select nothing and do not reach the control before apply.
  Open({"Check 1", "Check 3", "check 4"});
  Press(page->cmdTab(kAdd));
  Press(page->cmdTab(kAdd));
  EXPECT_EQ(ListEntries(), (Strings{"Check 1", "Check 3", "check 4", "Check 2", "Check 5"}));
  EXPECT_EQ(page->lstItem().ListIndex(), -1);  // Add does not select
  EXPECT_EQ(Captions(*list->ListItems()), (Strings{"Check 1", "Check 3", "check 4"}));
}

TEST_F(CheckPageTest, SelectingEnablesTheEditButtons) {
  Open({"a", "b"});
  Select(1);
  EXPECT_EQ(States(), (Enabled{true, true, true, true, true, true}));
  EXPECT_FALSE(site.changed);
}

TEST_F(CheckPageTest, RenameAsksWithTheCurrentCaptionAndIgnoresAnEmptyAnswer) {
  Open({"a", "b"});
  Select(1);
  // An empty answer leaves the caption unchanged and does not mark the page changed.
  platform.ModalBoxes().ScriptInput("");
  Press(page->cmdTab(kRename));
  EXPECT_EQ(ListEntries(), (Strings{"a", "b"}));
  EXPECT_FALSE(site.changed);

  platform.ModalBoxes().ScriptInput("bee");
  Press(page->cmdTab(kRename));
  platform.ModalBoxes().ScriptInput("bea");
  Press(page->cmdTab(kRename));
  const auto& boxes = platform.ModalBoxes().Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  for (const auto& b : boxes) {
    EXPECT_EQ(b.kind, sim::SimDialogs::Shown::Kind::Input);
    EXPECT_EQ(b.prompt, "Enter the new name.");
    EXPECT_EQ(b.title, "Rename");
  }
  // Each box offers the current caption, so the third rename offers "bee", the answer of the
  // second.
  EXPECT_EQ(boxes[0].defaultText, "b");
  EXPECT_EQ(boxes[2].defaultText, "bee");
  EXPECT_EQ(ListEntries(), (Strings{"a", "bea"}));
  EXPECT_TRUE(site.changed);
}

TEST_F(CheckPageTest, RemoveAsksAndOnlyYesRemoves) {
  Open({"a", "b"});
  Select(0);
  platform.ModalBoxes().ScriptAnswer(host::Answer::No);
  Press(page->cmdTab(kRemove));
  EXPECT_EQ(ListEntries(), (Strings{"a", "b"}));
  EXPECT_FALSE(site.changed);
  const auto& box = platform.ModalBoxes().Boxes().at(0);
  EXPECT_EQ(box.prompt, "Do you wish to remove the selected item?");
  EXPECT_EQ(box.title, "Remove?");
  EXPECT_EQ(box.style, 36);

  // After a removal nothing is selected, so Rename, Remove and both moves turn off.
  platform.ModalBoxes().ScriptAnswer(host::Answer::Yes);
  Press(page->cmdTab(kRemove));
  EXPECT_EQ(ListEntries(), Strings{"b"});
  EXPECT_TRUE(site.changed);
  EXPECT_EQ(States(), (Enabled{true, true, false, false, false, false}));
}

TEST_F(CheckPageTest, RemovingTheLastEntryDisablesTheListUntilTheNextAdd) {
  Open({"a"});
  Select(0);
  // No answer is scripted here, so the box's default button Yes is taken; with no entries left the
  // list box is disabled until Add.
  Press(page->cmdTab(kRemove));  // the default button of the box is Yes
  EXPECT_EQ(States(), (Enabled{false, true, false, false, false, false}));
  Press(page->cmdTab(kAdd));
  EXPECT_TRUE(page->lstItem().Enabled());
  Select(0);
  EXPECT_EQ(page->lstItem().ListIndex(), 0);
}

TEST_F(CheckPageTest, MovesKeepTheMovedEntrySelectedAndDoNothingAtTheEnds) {
  Open({"a", "b", "c"});
  Select(0);
  // Up on the first entry does nothing and leaves the page unchanged; moves keep the moved entry
  // selected.
  Press(page->cmdDirection(kUp));
  EXPECT_FALSE(site.changed);
  Press(page->cmdDirection(kDown));
  EXPECT_EQ(ListEntries(), (Strings{"b", "a", "c"}));
  EXPECT_EQ(page->lstItem().ListIndex(), 1);
  EXPECT_TRUE(site.changed);
  EXPECT_EQ(States(), (Enabled{true, true, true, true, true, true}));
  Press(page->cmdDirection(kDown));
  site.changed = false;
  Press(page->cmdDirection(kDown));  // already last
  EXPECT_EQ(ListEntries(), (Strings{"b", "c", "a"}));
  EXPECT_FALSE(site.changed);
}

TEST_F(CheckPageTest, EqualCaptionsMoveOnlyTheSelectedEntry) {
  Open({"a", "b", "c"});
  platform.ModalBoxes().ScriptInput("same");
  platform.ModalBoxes().ScriptInput("same");
  Select(0);
  Press(page->cmdTab(kRename));
  Select(2);
  Press(page->cmdTab(kRename));
  // Two entries are both "same", yet Up moves only the selected third entry, and the following
  // rename changes that entry at its new index 1, showing that entries are tracked by position,
  // not caption.
  Press(page->cmdDirection(kUp));
  EXPECT_EQ(ListEntries(), (Strings{"same", "same", "b"}));
  EXPECT_EQ(page->lstItem().ListIndex(), 1);
  platform.ModalBoxes().ScriptInput("moved");
  Press(page->cmdTab(kRename));
  EXPECT_EQ(ListEntries(), (Strings{"same", "moved", "b"}));
}

TEST_F(CheckPageTest, ApplyRebuildsTheControlsItemsAndMarksItChanged) {
  Open({"a", "b"});
  list->ListItems()->Item(1)->SetChecked(true);
  list->ListItems()->Item(1)->SetItemData(9);
  list->ListItems()->Item(1)->SetTag("t");
  list->ListItems()->Item(2)->SetEnabled(false);
  Press(page->cmdTab(kAdd));
  // Applying replaces the control's items with fresh ones built from the captions, so Checked,
  // Enabled, ItemData and Tag return to their defaults, and the control reports only BackColor as
  // changed.
  page->ApplyChanges();
  auto items = list->ListItems();
  EXPECT_EQ(Captions(*items), (Strings{"a", "b", "Check 1"}));
  for (int16_t i = 1; i <= items->Count(); ++i) {
    EXPECT_FALSE(items->Item(i)->Checked());
    EXPECT_TRUE(items->Item(i)->Enabled());
    EXPECT_EQ(items->Item(i)->ItemData(), 0);
    EXPECT_EQ(items->Item(i)->Tag(), "");
  }
  EXPECT_EQ(clientSite.Changes(), Strings{"BackColor"});
  // The page stays usable: a second apply starts from the applied state.
  Select(2);
  Press(page->cmdDirection(kUp));
  page->ApplyChanges();
  EXPECT_EQ(Captions(*items), (Strings{"a", "Check 1", "b"}));
}

TEST_F(CheckPageTest, ApplyingAnEmptyListLeavesNoItems) {
  Open({"a"});
  Select(0);
  Press(page->cmdTab(kRemove));
  page->ApplyChanges();
  EXPECT_EQ(list->ListItems()->Count(), 0);
}

// With two controls selected, only the first is loaded and written; the second keeps its items.
TEST_F(CheckPageTest, OnlyTheFirstSelectedControlIsEdited) {
  Open({"a"});
  auto second = CheckList::Create(platform, &clientSite);
  second->InitProperties();
  second->ListItems()->Add("other");
  site.selected.push_back(Ref<Object>(second));
  page->SelectionChanged();
  EXPECT_EQ(ListEntries(), Strings{"a"});
  Press(page->cmdTab(kAdd));
  page->ApplyChanges();
  EXPECT_EQ(Captions(*second->ListItems()), Strings{"other"});
  EXPECT_EQ(Captions(*list->ListItems()), (Strings{"a", "Check 1"}));
  second->Terminate();
}

TEST_F(CheckPageTest, ReloadingClearsTheSelectionButtons) {
  Open({"a", "b"});
  Select(1);
  // Reloading drops the list box selection and disables the buttons that need one.
  page->SelectionChanged();
  EXPECT_EQ(page->lstItem().ListIndex(), -1);
  EXPECT_EQ(States(), (Enabled{true, true, false, false, false, false}));
}

// The option page behaves like the check page but numbers new entries "Option n" and has a larger
// surface.
TEST(OptionPage, SameDesignWithItsOwnWordAndSize) {
  sim::SimPlatform platform;
  sim::SimClientSite clientSite;
  auto list = OptionList::Create(platform, &clientSite);
  list->InitProperties();
  TestPageSite site;
  site.selected = {Ref<Object>(list)};
  auto page = pagOption::Create(platform, site);
  page->SelectionChanged();
  clientSite.ClearChanges();
  EXPECT_EQ(page->OwnSurface()->Width(), 5925);
  EXPECT_EQ(page->OwnSurface()->Height(), 3495);
  sim::SimUser::Click(page->cmdTab(kAdd));
  sim::SimUser::Click(page->cmdTab(kAdd));
  EXPECT_EQ(Entries(page->lstItem()), (Strings{"Option 1", "Option 2"}));
  page->ApplyChanges();
  EXPECT_EQ(Captions(*list->ListItems()), (Strings{"Option 1", "Option 2"}));
  EXPECT_EQ(clientSite.Changes(), Strings{"BackColor"});
  page.Reset();
  list->Terminate();
}

}  // namespace
}  // namespace kv::test
