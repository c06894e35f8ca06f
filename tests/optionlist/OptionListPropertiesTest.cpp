/*
 * Tests of the OptionList's properties: the settings a new control starts with, what each
 * assignment announces to the container through PropertyChanged and whether it lays the buttons
 * out again, how colours, font and mouse pointer reach the parts, and how WriteProperties and
 * ReadProperties store and restore settings and items in a fixed order. Most tests use the
 * fixture's list, whose container record is cleared in SetUp. Tests that need a control with no
 * history create their own and must Terminate it. Failures the control reports itself show up as
 * modal boxes, compared against ErrorBox text carrying the failing procedure's tag.
 */
#include "OptionListFixture.h"

#include "common/Error.h"
#include "common/VersionInfo.h"
#include "sim/SimUserControl.h"

namespace kv::test {
namespace {

using Log = std::vector<std::string>;

// The stored BackColor and ForeColor of a new control, as the signed 32-bit values the bag holds.
// The getters return the same bits unsigned.
constexpr auto kFace = static_cast<int32_t>(0x8000000Fu);
constexpr auto kText = static_cast<int32_t>(0x80000012u);

TEST_F(OptionListTest, NewControlHasTheDocumentedSettings) {
  // A site of its own, so the ambient font compared and the changes recorded belong to this
  // control alone.
  sim::SimClientSite fresh;
  auto other = OptionList::Create(platform, &fresh);
  other->InitProperties();
  EXPECT_EQ(other->Spacing(), 300);
  EXPECT_EQ(other->Columns(), 1);
  EXPECT_EQ(other->BorderStyle(), 1);
  EXPECT_TRUE(other->Enabled());
  EXPECT_TRUE(other->ScrollBars());
  EXPECT_EQ(other->BackColor(), 0x8000000Fu);
  EXPECT_EQ(other->ForeColor(), 0x80000012u);
  EXPECT_EQ(other->Font(), fresh.AmbientFont());
  EXPECT_EQ(other->Caption(), "");
  EXPECT_EQ(other->MousePointer(), 0);
  EXPECT_EQ(other->ListItems()->Count(), 0);
  EXPECT_EQ(other->TopRow(), 1);
  // InitProperties announces only these three, in this order. The other settings start without
  // PropertyChanged.
  EXPECT_EQ(fresh.Changes(), (Log{"Font", "BackColor", "ForeColor"}));
  other->Terminate();
}

// What each assignment announces, and whether it lays the buttons out again: an item
// caption changed beforehand reaches its button only through a layout pass.
TEST_F(OptionListTest, AssignmentsAnnounceTheirNamesAndRelayoutAsDocumented) {
  AddItems({"a", "b", "c"});
  events.Take();
  auto font = Font::Create({.name = "Serif", .size = 9});
  // BorderStyle and Caption assign without announcing. ForeColor lays the buttons out again while
  // BackColor does not. Every value equals the current setting, yet those marked still announce
  // and relayout.
  struct Case {
    const char* name;
    std::function<void()> assign;
    Log announced;
    bool relayout;
  } cases[] = {
      {"BorderStyle", [&] { list->SetBorderStyle(1); }, {}, true},
      {"Caption", [&] { list->SetCaption("Choose"); }, {}, false},
      {"MousePointer", [&] { list->SetMousePointer(11); }, {"MousePointer"}, false},
      {"Enabled", [&] { list->SetEnabled(true); }, {"Enabled"}, false},
      {"Spacing", [&] { list->SetSpacing(300); }, {"Spacing"}, true},
      {"Font", [&] { list->SetFont(font); }, {"Font"}, false},
      {"BackColor", [&] { list->SetBackColor(0xFF); }, {"BackColor"}, false},
      {"ForeColor", [&] { list->SetForeColor(0xFF00); }, {"ForeColor"}, true},
      {"Columns", [&] { list->SetColumns(1); }, {"Columns"}, true},
      {"ScrollBars", [&] { list->SetScrollBars(true); }, {"ScrollBars"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Changing the item's caption does not reach its button by itself. After the assignment, the
    // button matches only if the assignment ran a layout pass. The case name keeps each new
    // caption different from the last.
    Item(1)->SetCaption(std::string("new ") + c.name);
    site.ClearChanges();
    c.assign();
    EXPECT_EQ(site.Changes(), c.announced);
    EXPECT_EQ(ButtonAt(1).Caption() == Item(1)->Caption(), c.relayout);
    // Brings the button up to date, so the next case starts from a laid-out state.
    list->Refresh();
  }
  EXPECT_EQ(list->Frame().Caption(), "Choose");
  // No assignment raised an event to the listener, and none failed.
  EXPECT_TRUE(events.Take().empty());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(OptionListTest, ColoursReachEveryPartAtOnce) {
  AddItems({"a", "b"});
  list->SetBackColor(0x123456);
  list->SetForeColor(0x654321);
  // Both colours are set on the surface, frame, viewport, scrolled surface and each button when
  // assigned, without waiting for a pass.
  const host::Control* parts[] = {&list->Surface(),       &list->Frame(), &list->Viewport(),
                                  &list->ScrollSurface(), &ButtonAt(1),   &ButtonAt(2)};
  for (const host::Control* part : parts) {
    EXPECT_EQ(part->BackColor(), 0x123456u);
    EXPECT_EQ(part->ForeColor(), 0x654321u);
  }
  EXPECT_EQ(list->BackColor(), 0x123456u);
  EXPECT_EQ(list->ForeColor(), 0x654321u);
}

TEST_F(OptionListTest, FontReachesTheButtonsAtOnceAndTheFrameAtTheNextPass) {
  AddItems({"a", "b"});
  auto big = Font::Create({.name = "Serif", .size = 16.5});
  list->SetFont(big);
  EXPECT_EQ(list->Font(), big);
  EXPECT_EQ(ButtonAt(1).Font(), big);
  EXPECT_EQ(ButtonAt(2).Font(), big);
  // The frame keeps its old font until a layout pass copies the control's font to it.
  EXPECT_NE(list->Frame().Font(), big);
  list->Refresh();
  EXPECT_EQ(list->Frame().Font(), big);
}

TEST_F(OptionListTest, CaptionsAreMeasuredInTheControlsFont) {
  const std::string caption(40, 'x');  // 3,600 twips at 8.25 pt, 7,200 at 16.5 pt
  list->ListItems()->Add(caption);
  // TextWidth measures in the control's font: 90 twips per character at the default size, so the
  // 40-character caption takes 3600.
  EXPECT_EQ(list->TextWidth("abc"), 270);
  EXPECT_EQ(ButtonAt(1).Caption(), caption);  // the limit is 4815 - 660 = 4155
  EXPECT_EQ(ButtonAt(1).ToolTipText(), caption);

  auto big = Font::Create({.name = "Serif", .size = 16.5});
  list->SetFont(big);
  // Twice the size gives twice the width: 180 twips per character.
  EXPECT_EQ(list->TextWidth("abc"), 540);
  EXPECT_EQ(list->TextHeight("abc"), 390);
  EXPECT_EQ(ButtonAt(1).Caption(), caption);  // until the next pass
  list->Refresh();
  // At most 4155 - 540 twips remain for the text before the dots: 20 characters.
  EXPECT_EQ(ButtonAt(1).Caption(), std::string(20, 'x') + "...");
  // The tooltip keeps the whole caption while the button shows the shortened one.
  EXPECT_EQ(ButtonAt(1).ToolTipText(), caption);
  // The same font object made smaller again: the next pass measures anew.
  big->SetSize(8.25);
  list->Refresh();
  // Back at 90 twips per character, the 3600-twip caption fits within 4155 again.
  EXPECT_EQ(ButtonAt(1).Caption(), caption);
}

TEST_F(OptionListTest, ColumnsBelowOneAreRefused) {
  // Starting from 3 with the record cleared, a refusal shows as Columns staying 3 and no
  // PropertyChanged.
  list->SetColumns(3);
  site.ClearChanges();
  for (int16_t v : {0, -1}) {
    SCOPED_TRACE(v);
    try {
      list->SetColumns(v);
      ADD_FAILURE() << "accepted";
    } catch (const Error& e) {
      // The refusal is thrown to the caller as an Error with this number and text.
      EXPECT_EQ(e.Number(), static_cast<int32_t>(0x80040000u));
      EXPECT_EQ(e.Description(), "The Columns property must be greater than or equal to 1.");
    }
    EXPECT_EQ(list->Columns(), 3);
  }
  // Neither refused assignment announces anything.
  EXPECT_TRUE(site.Changes().empty());
}

TEST_F(OptionListTest, ColourAndFontAssignmentsReportTheirOwnFailures) {
  list->SetListItems(nullptr);  // nothing to give the buttons the value from
  site.ClearChanges();
  auto font = Font::Create({.name = "Serif", .size = 12});
  list->SetBackColor(0xABCDEF);
  list->SetFont(font);
  const std::string notSet = "Object variable or With block variable not set";
  // Each setter catches its own failure and shows it with its own tag instead of throwing. Neither
  // then announces a change, yet the font is kept.
  EXPECT_EQ(Boxes(), (Log{ErrorBox(91, notSet, "OptionList.BackColor Let"),
                          ErrorBox(91, notSet, "Font [Set]")}));
  EXPECT_EQ(list->ScrollSurface().BackColor(), 0xABCDEFu);  // coloured before the failure
  EXPECT_EQ(list->Font(), font);
  EXPECT_TRUE(site.Changes().empty());
}

TEST_F(OptionListTest, MousePointerIsKeptShownOverTheControlAndNotSaved) {
  auto& surface = dynamic_cast<sim::SimUserControl&>(list->Surface());
  // The getter returns any value assigned, but only 11, 99 and 0 here reach the surface. 42 and
  // 100000 show as 0 there.
  struct Case {
    int32_t set;
    int16_t shown;
  } cases[] = {{11, 11}, {99, 99}, {0, 0}, {42, 0}, {100000, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    list->SetMousePointer(c.set);
    EXPECT_EQ(list->MousePointer(), c.set);
    EXPECT_EQ(surface.MousePointer(), c.shown);
  }
  EXPECT_EQ(platform.MousePointer(), host::pointer::Default);  // not the whole screen's

  // MousePointer is left out of the saved entries, so a control restored from the bag starts with
  // 0.
  MemoryPropertyBag bag;
  list->WriteProperties(bag);
  EXPECT_EQ(bag.Find("MousePointer"), nullptr);
  auto restored = OptionList::Create(platform, &site);
  restored->ReadProperties(bag);
  EXPECT_EQ(restored->MousePointer(), 0);
  restored->Terminate();
}

TEST_F(OptionListTest, SavedFormatListsTheSettingsThenTheItems) {
  list->ListItems()->Add("first")->SetItemData(5);
  list->ListItems()->Add("second");
  // A spacing beyond 16 bits is written as the 32-bit value it is.
  list->SetSpacing(40000);
  list->ListItems()->Item(1)->SetTag("not saved");
  MemoryPropertyBag bag;
  list->WriteProperties(bag);

  // Ten settings in a fixed order, then the item count, then each item's caption and item data in
  // position order. An item data of 0 is written too, and the tag is not.
  const std::vector<MemoryPropertyBag::Entry> expected = {
      {"BorderStyle", Variant(int32_t{1})},
      {"BackColor", Variant(kFace)},
      {"ForeColor", Variant(kText)},
      {"Enabled", Variant(true)},
      {"Caption", Variant("")},
      {"Spacing", Variant(int32_t{40000})},
      {"Font", Variant(site.AmbientFont())},
      {"Columns", Variant(int16_t{1})},
      {"OLEDropMode", Variant(int16_t{0})},
      {"ScrollBars", Variant(true)},
      {"ListItems.Count", Variant(int16_t{2})},
      {"ListItems(1).Caption", Variant("first")},
      {"ListItems(1).ItemData", Variant(int32_t{5})},
      {"ListItems(2).Caption", Variant("second")},
      {"ListItems(2).ItemData", Variant(int32_t{0})},
  };
  // Asserted, so the loop below never indexes past the written entries.
  ASSERT_EQ(bag.Entries().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].first);
    EXPECT_EQ(bag.Entries()[i].first, expected[i].first);
    EXPECT_EQ(bag.Entries()[i].second, expected[i].second);
  }
}

TEST_F(OptionListTest, RestoringGivesBackSettingsAndItemsWithoutSelection) {
  list->ListItems()->Add("first")->SetItemData(5);
  list->ListItems()->Add("second");
  list->ListItems()->Add("third");
  // Disabled state, tag and selection are not written, so the restored items come back enabled,
  // untagged and unselected.
  list->ListItems()->Item(2)->SetEnabled(false);
  list->ListItems()->Item(2)->SetTag("t");
  list->SetSelectedItem(list->ListItems()->Item(1));
  list->SetCaption("Pick");
  list->SetColumns(2);
  list->SetSpacing(400);
  list->SetScrollBars(false);
  list->SetBorderStyle(0);
  list->Surface().SetOLEDropMode(1);
  MemoryPropertyBag bag;
  list->WriteProperties(bag);

  OptionListRecorder restoredEvents;
  auto restored = OptionList::Create(platform, &site);
  restored->AddListener(&restoredEvents);
  // The container hears of each item before its item data is restored, after a pass.
  Log seen;
  // At each ItemAdded, notes the newest item's item data and the rows per column the preceding
  // pass computed.
  restoredEvents.onItemAdded = [&] {
    auto items = restored->ListItems();
    seen.push_back(std::to_string(items->Item(items->Count())->ItemData()) + "/" +
                   std::to_string(restored->ItemsPerCol()));
  };
  restored->ReadProperties(bag);
  EXPECT_EQ(restoredEvents.Take(), (Log{"ItemAdded", "ItemAdded", "ItemAdded"}));
  // Item data is still 0 at each ItemAdded. With 2 columns, rows per column go 1, 1, 2 as the
  // count reaches 1, 2 and 3: the count divided by the columns, rounded up.
  EXPECT_EQ(seen, (Log{"0/1", "0/1", "0/2"}));

  auto items = restored->ListItems();
  ASSERT_EQ(items->Count(), 3);
  EXPECT_EQ(items->Item(1)->Caption(), "first");
  EXPECT_EQ(items->Item(1)->ItemData(), 5);
  EXPECT_EQ(items->Item(2)->Caption(), "second");
  EXPECT_TRUE(items->Item(2)->Enabled());
  EXPECT_EQ(items->Item(2)->Tag(), "");
  EXPECT_FALSE(restored->SelectedItem());
  EXPECT_FALSE(items->Item(1)->Selected());
  EXPECT_EQ(restored->Caption(), "Pick");
  EXPECT_EQ(restored->Frame().Caption(), "Pick");
  EXPECT_EQ(restored->Columns(), 2);
  EXPECT_EQ(restored->ItemsPerCol(), 2);
  EXPECT_EQ(restored->Spacing(), 400);
  EXPECT_FALSE(restored->ScrollBars());
  EXPECT_EQ(restored->BorderStyle(), 0);
  EXPECT_FALSE(restored->Frame().Visible());
  EXPECT_EQ(restored->Surface().OLEDropMode(), 1);
  EXPECT_EQ(restored->Font(), site.AmbientFont());

  // Entries are read in the order they are written.
  Log written;
  for (const auto& e : bag.Entries()) written.push_back(e.first);
  // ReadProperties consumes the bag in exactly the order WriteProperties fills it.
  EXPECT_EQ(bag.Reads(), written);
  restored->RemoveListener(&restoredEvents);
  restored->Terminate();
}

TEST_F(OptionListTest, EmptyBagRestoresTheNewControlsSettings) {
  MemoryPropertyBag bag;
  sim::SimClientSite fresh;
  auto restored = OptionList::Create(platform, &fresh);
  restored->ReadProperties(bag);
  EXPECT_EQ(restored->BorderStyle(), 1);
  EXPECT_EQ(restored->BackColor(), 0x8000000Fu);
  EXPECT_EQ(restored->ForeColor(), 0x80000012u);
  EXPECT_TRUE(restored->Enabled());
  EXPECT_EQ(restored->Caption(), "");
  EXPECT_EQ(restored->Spacing(), 300);
  EXPECT_EQ(restored->Font(), fresh.AmbientFont());
  EXPECT_EQ(restored->Columns(), 1);
  EXPECT_TRUE(restored->ScrollBars());
  EXPECT_EQ(restored->ListItems()->Count(), 0);
  // Each setting and the count is read even when absent. With a count of 0, no item entries are
  // read.
  EXPECT_EQ(bag.Reads(),
            (Log{"BorderStyle", "BackColor", "ForeColor", "Enabled", "Caption", "Spacing", "Font",
                 "Columns", "OLEDropMode", "ScrollBars", "ListItems.Count"}));
  restored->Terminate();
}

// Stored settings go into the members unchecked and without their effects.
TEST_F(OptionListTest, RestoredSettingsSkipTheirAssignmentEffects) {
  MemoryPropertyBag bag;
  bag.Set("Enabled", Variant(false));
  bag.Set("Columns", Variant(int16_t{0}));
  // A count of 1 with no caption or item data entries still creates one item and its button.
  bag.Set("ListItems.Count", Variant(int16_t{1}));
  auto restored = OptionList::Create(platform, &site);
  site.ClearChanges();
  restored->ReadProperties(bag);
  EXPECT_EQ(restored->Columns(), 1);
  EXPECT_FALSE(restored->Enabled());
  // The passes disable the frame and the buttons, but nothing else.
  EXPECT_FALSE(restored->Frame().Enabled());
  EXPECT_FALSE(restored->Buttons()[1].Enabled());
  EXPECT_TRUE(restored->Surface().Enabled());
  EXPECT_TRUE(restored->VScroll().Enabled());
  // Restoring announces only these three, and Font comes last here while it comes first after
  // InitProperties. Enabled is not announced.
  EXPECT_EQ(site.Changes(), (Log{"BackColor", "ForeColor", "Font"}));
  restored->Terminate();
}

// A stored column count below 1 is taken unchecked; the passes then report their failures:
// a negative column width, and rows per column that come to 0.
TEST_F(OptionListTest, StoredNegativeColumnsMakeThePassesReportTheirFailures) {
  MemoryPropertyBag bag;
  bag.Set("Columns", Variant(int16_t{-2}));
  bag.Set("ListItems.Count", Variant(int16_t{3}));
  auto restored = OptionList::Create(platform, &site);
  restored->ReadProperties(bag);
  const std::string invalid = ErrorBox(380, "Invalid property value", "OptionList.Refresh");
  const std::string byZero = ErrorBox(11, "Division by zero", "OptionList.Refresh");
  // The two invalid-value reports come before the two division reports. None of them stops the
  // restore, which keeps the stored -2 and all three items.
  EXPECT_EQ(Boxes(), (Log{invalid, invalid, byZero, byZero}));
  EXPECT_EQ(restored->Columns(), -2);
  EXPECT_EQ(restored->ListItems()->Count(), 3);
  restored->Terminate();
}

TEST_F(OptionListTest, AboutBoxShowsOnlyInTheDesigner) {
  platform.SetApp(version::MakeAppInfo());
  struct Case {
    const char* name;
    std::function<void()> setUp;
    size_t shown;
  } cases[] = {
      {"running program", [&] { site.SetUserMode(true); }, 0},
      {"designer", [&] { site.SetUserMode(false); }, 1},
      {"no answer", [&] { site.FailUserMode(438); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = platform.ModalForms().size();
    c.setUp();
    list->AboutBox();
    EXPECT_EQ(platform.ModalForms().size() - before, c.shown);
  }
  // Only the designer case added a modal form, and it carries this caption.
  EXPECT_EQ(platform.ModalCaptions(), Log{"About Korvane Lists"});
  EXPECT_EQ(list->PropertyPages(), Log{"pagOption"});
}

TEST_F(OptionListTest, ShowLaysOutRaisesResizeAndFlashesTheSplash) {
  platform.SetApp(version::MakeAppInfo());
  AddItems({"a"});
  events.Take();
  // Showing the control runs a layout pass, raises Resize and shows the about form modally.
  sim::SimUser::Show(list->Surface());
  EXPECT_EQ(events.Take(), Log{"Resize"});
  EXPECT_EQ(platform.ModalCaptions(), Log{"About Korvane Lists"});
}

}  // namespace
}  // namespace kv::test
