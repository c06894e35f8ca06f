/*
 * Covers the control's properties: defaults from InitProperties, and which assignments announce a
 * PropertyChanged to the site. It also covers which assignments refuse bad values, and the round
 * trip through a property bag. Refused assignments and stored values that fail to convert are
 * thrown as Error carrying a number. Failures inside a layout pass appear as modal prompts
 * instead, which StoredColumnsAreTakenUnchecked detects by counting prompts.
 */
#include "CheckListFixture.h"

namespace kv::test {
namespace {

using Log = std::vector<std::string>;

// Returns the number of the Error that f throws, or 0 if f returns normally. Exceptions of other
// types pass through.
int32_t ErrorOf(auto&& f) {
  try {
    f();
  } catch (const Error& e) {
    return e.Number();
  }
  return 0;
}

// Builds its own control outside the fixture, so InitProperties' announcements are seen before
// anything clears them.
TEST(CheckListDefaults, NewControlGetsItsDefaults) {
  sim::SimPlatform platform;
  sim::SimClientSite site;
  auto list = CheckList::Create(platform, &site);
  list->InitProperties();
  EXPECT_EQ(list->Columns(), 1);
  EXPECT_EQ(list->Spacing(), 300);
  EXPECT_EQ(list->BackColor(), 0x8000000Fu);
  EXPECT_EQ(list->ForeColor(), 0x80000012u);
  EXPECT_EQ(list->BorderStyle(), 1);
  EXPECT_TRUE(list->Enabled());
  EXPECT_EQ(list->Caption(), "");
  EXPECT_EQ(list->Font(), site.AmbientFont());
  EXPECT_EQ(list->ListItems()->Count(), 0);
  // InitProperties announces only BackColor and ForeColor, although the other properties also take
  // defaults.
  EXPECT_EQ(site.Changes(), (Log{"BackColor", "ForeColor"}));
  list->Terminate();
}

TEST_F(CheckListTest, AssignmentsAnnounceTheirNames) {
  struct Case {
    const char* name;
    std::function<void()> assign;
  } cases[] = {
      {"Columns", [&] { list->SetColumns(2); }},
      {"MousePointer", [&] { list->SetMousePointer(host::pointer::Hourglass); }},
      {"BorderStyle", [&] { list->SetBorderStyle(bdrNone); }},
      {"BackColor", [&] { list->SetBackColor(0xFF); }},
      {"ForeColor", [&] { list->SetForeColor(0xFF00); }},
      {"Enabled", [&] { list->SetEnabled(false); }},
      {"Spacing", [&] { list->SetSpacing(200); }},
      {"Font", [&] { list->SetFont(Font::Create()); }},
  };
  // Each assignment announces exactly its own name, once.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    site.ClearChanges();
    c.assign();
    EXPECT_EQ(site.Changes(), Log{c.name});
  }
  site.ClearChanges();
  // Caption goes to the frame without any announcement.
  list->SetCaption("Fruit");
  EXPECT_TRUE(site.Changes().empty());
  EXPECT_EQ(list->Frame().Caption(), "Fruit");
}

TEST_F(CheckListTest, AssignmentsThatRelayOutTheBoxes) {
  AddItems({"a", "b"});
  // Spacing 400 puts the second row at 800. Each setter below also lays the boxes out again.
  list->SetSpacing(400);
  EXPECT_EQ(Box(2).Top(), 800);
  list->SetBackColor(0x123456);
  EXPECT_EQ(Box(1).BackColor(), 0x123456u);
  list->SetForeColor(0x654321);
  EXPECT_EQ(Box(2).ForeColor(), 0x654321u);
  auto font = Font::Create({.name = "Serif", .size = 14});
  list->SetFont(font);
  EXPECT_EQ(Box(1).Font(), font);
  EXPECT_EQ(list->Frame().Font(), font);
  list->SetColumns(2);
  // With two columns, the second starts at 60 + (3240 − 120) / 2 = 1620.
  EXPECT_EQ(Box(2).Left(), 1620);
}

TEST_F(CheckListTest, ColumnsBelowOneIsRefusedWithItsMessage) {
  list->SetColumns(3);
  for (int16_t bad : {int16_t{0}, int16_t{-1}}) {
    site.ClearChanges();
    try {
      // A refused value leaves Columns at 3 and announces nothing.
      list->SetColumns(bad);
      FAIL();
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), static_cast<int32_t>(0x80040000u));
      EXPECT_EQ(e.Description(), "The Columns property must be greater than or equal to 1.");
    }
    EXPECT_EQ(list->Columns(), 3);
    EXPECT_TRUE(site.Changes().empty());
  }
}

TEST_F(CheckListTest, BorderStyleOutsideItsValuesIsRefused) {
  EXPECT_EQ(ErrorOf([&] { list->SetBorderStyle(2); }), errc::InvalidPropertyValue);
  // 40000 exceeds the 16-bit range, so it fails as Overflow rather than as an invalid value.
  EXPECT_EQ(ErrorOf([&] { list->SetBorderStyle(40000); }), errc::Overflow);
  EXPECT_EQ(list->BorderStyle(), 1);
  EXPECT_TRUE(site.Changes().empty());
}

TEST_F(CheckListTest, MousePointerIsTheWholeApplicationsPointer) {
  // The pointer belongs to the platform: setting it on the control changes the platform's pointer,
  // and the reverse also holds.
  list->SetMousePointer(host::pointer::Hourglass);
  EXPECT_EQ(platform.MousePointer(), host::pointer::Hourglass);
  platform.SetMousePointer(host::pointer::Cross);
  EXPECT_EQ(list->MousePointer(), host::pointer::Cross);
}

TEST_F(CheckListTest, TextIsMeasuredInTheSurfaceFontWhateverFontHolds) {
  // Three characters measure 270, which is 90 per character, whatever the Font property holds.
  const float before = list->TextWidth("abc");
  list->SetFont(Font::Create({.name = "Serif", .size = 24, .bold = true}));
  EXPECT_EQ(list->TextWidth("abc"), before);
  EXPECT_EQ(before, 270);
  EXPECT_EQ(list->TextHeight("abc"), 195);
}

TEST_F(CheckListTest, AboutBoxShowsOnlyAtDesignTime) {
  struct Case {
    const char* mode;
    std::function<void()> setUp;
    size_t shown;
  } cases[] = {
      {"run time", [&] { site.SetUserMode(true); }, 0},
      {"unreadable", [&] { site.FailUserMode(438); }, 0},
      {"design time",
       [&] {
         // Clears the read failure left by the previous case. The cases share one site and run in
         // order.
         site.FailUserMode(std::nullopt);
         site.SetUserMode(false);
       },
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    // The count is taken as a difference, so forms shown by earlier cases do not matter.
    const size_t before = platform.ModalForms().size();
    c.setUp();
    list->AboutBox();
    EXPECT_EQ(platform.ModalForms().size() - before, c.shown);
  }
}

// ---- persistence

TEST_F(CheckListTest, WritesEveryEntryInOrder) {
  list->SetCaption("Fruit");
  list->SetColumns(2);
  AddItems({"a", "b"});
  list->ListItems()->Item(1)->SetItemData(5);
  MemoryPropertyBag bag;
  // Entries come out in write order: control properties first, then the item count, then Caption
  // and ItemData for each item.
  list->WriteProperties(bag);
  std::vector<std::string> keys;
  for (const auto& [k, v] : bag.Entries()) keys.push_back(k);
  EXPECT_EQ(keys, (Log{"BorderStyle", "BackColor", "ForeColor", "Enabled", "Caption", "Spacing",
                       "Font", "Columns", "ListItems.Count", "ListItems(1).Caption",
                       "ListItems(1).ItemData", "ListItems(2).Caption", "ListItems(2).ItemData"}));
  EXPECT_EQ(*bag.Find("BorderStyle"), Variant(int16_t{1}));
  EXPECT_EQ(*bag.Find("BackColor"), Variant(static_cast<int32_t>(0x8000000Fu)));
  EXPECT_EQ(*bag.Find("Enabled"), Variant(true));
  EXPECT_EQ(*bag.Find("Caption"), Variant("Fruit"));
  EXPECT_EQ(*bag.Find("Spacing"), Variant(int16_t{300}));
  EXPECT_EQ(*bag.Find("Font"), Variant(list->Font()));
  EXPECT_EQ(*bag.Find("Columns"), Variant(int16_t{2}));
  EXPECT_EQ(*bag.Find("ListItems.Count"), Variant(int16_t{2}));
  EXPECT_EQ(*bag.Find("ListItems(1).ItemData"), Variant(int32_t{5}));
  EXPECT_EQ(*bag.Find("ListItems(2).Caption"), Variant("b"));
}

TEST_F(CheckListTest, SavedAndRestoredItemsComeBackUnchecked) {
  AddItems({"a", "b"});
  // Checked and Tag are not written, so they do not survive the round trip.
  list->ListItems()->Item(1)->SetChecked(true);
  list->ListItems()->Item(2)->SetItemData(-7);
  list->ListItems()->Item(2)->SetTag("t");
  MemoryPropertyBag bag;
  list->WriteProperties(bag);

  sim::SimClientSite site2;
  auto copy = CheckList::Create(platform, &site2);
  CheckListRecorder copyEvents;
  copy->AddListener(&copyEvents);
  // The copy reads without InitProperties. Each restored item raises ItemAdded, and only Font and
  // Spacing are announced.
  copy->ReadProperties(bag);
  ASSERT_EQ(copy->ListItems()->Count(), 2);
  EXPECT_EQ(copy->ListItems()->Item(1)->Caption(), "a");
  EXPECT_FALSE(copy->ListItems()->Item(1)->Checked());
  EXPECT_EQ(copy->ListItems()->Item(2)->ItemData(), -7);
  EXPECT_EQ(copy->ListItems()->Item(2)->Tag(), "");
  EXPECT_EQ(copyEvents.Take(), (Log{"ItemAdded", "ItemAdded"}));
  EXPECT_EQ(site2.Changes(), (Log{"Font", "Spacing"}));
  copy->RemoveListener(&copyEvents);
  copy->Terminate();
}

TEST_F(CheckListTest, ReadingASparseBagFallsBackToDefaults) {
  MemoryPropertyBag bag;
  // Only the item count and the first caption are stored. Everything else falls back to defaults.
  bag.Set("ListItems.Count", Variant(int16_t{2}));
  bag.Set("ListItems(1).Caption", Variant("first"));
  auto copy = CheckList::Create(platform, &site);
  copy->ReadProperties(bag);
  EXPECT_EQ(copy->Columns(), 1);
  EXPECT_EQ(copy->Spacing(), 300);
  EXPECT_EQ(copy->BackColor(), 0x8000000Fu);
  EXPECT_EQ(copy->BorderStyle(), 1);
  EXPECT_EQ(copy->Font(), site.AmbientFont());
  ASSERT_EQ(copy->ListItems()->Count(), 2);
  EXPECT_EQ(copy->ListItems()->Item(1)->Caption(), "first");
  EXPECT_EQ(copy->ListItems()->Item(2)->Caption(), "");
  EXPECT_EQ(copy->ListItems()->Item(2)->ItemData(), 0);
  copy->Terminate();
}

TEST_F(CheckListTest, StoredColumnsAreTakenUnchecked) {
  struct Case {
    int16_t stored;
    int16_t reads;
    bool passFails;
  } cases[] = {{0, 1, false}, {3, 3, false}, {-1, -1, true}};
  // Stored 0 reads back as 1, but −1 is kept as −1, and the pass after the read then reports a
  // prompt.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    MemoryPropertyBag bag;
    bag.Set("Columns", Variant(c.stored));
    bag.Set("ListItems.Count", Variant(int16_t{1}));
    // Prompts are counted before the copy exists, so any prompt raised by ReadProperties is
    // included.
    const size_t before = Boxes().size();
    auto copy = CheckList::Create(platform, &site);
    copy->ReadProperties(bag);
    EXPECT_EQ(copy->Columns(), c.reads);
    EXPECT_EQ(Boxes().size() > before, c.passFails);
    copy->Terminate();
  }
}

TEST_F(CheckListTest, AStoredValueThatDoesNotConvertReachesTheContainer) {
  struct Case {
    const char* key;
    Variant value;
    int32_t error;
  } cases[] = {{"Spacing", Variant("wide"), errc::TypeMismatch},
               {"Spacing", Variant(int32_t{70000}), errc::Overflow},
               {"Font", Variant("Arial"), errc::TypeMismatch},
               {"ListItems.Count", Variant("many"), errc::TypeMismatch}};
  // A conversion failure is thrown out of ReadProperties. 70000 exceeds the 16-bit range of
  // Spacing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    MemoryPropertyBag bag;
    bag.Set(c.key, c.value);
    auto copy = CheckList::Create(platform, &site);
    EXPECT_EQ(ErrorOf([&] { copy->ReadProperties(bag); }), c.error);
    copy->Terminate();
  }
}

}  // namespace
}  // namespace kv::test
