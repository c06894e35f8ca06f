/*
 * Conformance suite run once for each platform it is instantiated with. Every test builds controls
 * on the fixture's surface S() and acts on them, either through the host API or through platform_,
 * which plays the user's mouse and keyboard. It then compares values and the event strings log_
 * records. log_.Watch names a control so its events read like "Click box", and log_.Take returns
 * what was recorded since the previous Take, so tests call it to drop setup events before the step
 * they check. ErrorOf and Only turn thrown errors and mixed event streams into values EXPECT_EQ
 * can compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "HostConformance.h"
#include "common/Error.h"

namespace kv::conformance {
namespace {

using Layout = host::Surface::Layout;
using Events = std::vector<std::string>;

// The error number a call raises, 0 when it succeeds.
int32_t ErrorOf(const std::function<void()>& call) {
  // Only a kv Error becomes a number; any other exception leaves ErrorOf and gtest reports the
  // test as failed.
  try {
    call();
  } catch (const Error& e) {
    return e.Number();
  }
  return 0;
}

// Keeps, in their original order, the events whose text starts with prefix; rfind(prefix, 0) == 0
// matches only at position 0. For example {"GotFocus box", "Click box"} filtered by "Click" gives
// {"Click box"}.
Events Only(const Events& events, const std::string& prefix) {
  Events out;
  std::copy_if(events.begin(), events.end(), std::back_inserter(out),
               [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
  return out;
}

// Each case assigns from before watching and to while watching. Among the legal values 0, 1 and 2,
// a change raises exactly one Click and an equal value raises none. 3 and -1 raise 380 with no
// Click and keep from, so {1, 3, 0, 380} ends with Value() still 1.
TEST_P(HostConformance, CheckBoxRaisesClickInsideTheAssignmentOnlyWhenTheValueChanges) {
  struct Case {
    int16_t from, to;
    int clicks;
    int32_t error;
  } cases[] = {
      {0, 1, 1, 0}, {1, 0, 1, 0}, {0, 2, 1, 0},   {2, 1, 1, 0},    {0, 0, 0, 0},
      {1, 1, 0, 0}, {2, 2, 0, 0}, {1, 3, 0, 380}, {1, -1, 0, 380},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    auto box = S().CreateCheckBox(S(), {120, 120, 1500, 255});
    box->SetValue(c.from);
    // Watching only after the first assignment keeps its Click, if any, out of the log.
    log_.Watch(*box, "box");
    std::vector<int16_t> seenInside;
    // Records the value the box reports from inside its own Click, to show it already holds the
    // new value.
    log_.onClick = [&](host::Control&) { seenInside.push_back(box->Value()); };

    EXPECT_EQ(ErrorOf([&] { box->SetValue(c.to); }), c.error);

    EXPECT_EQ(log_.Take(), Events(c.clicks, "Click box"));
    EXPECT_EQ(seenInside, std::vector<int16_t>(c.clicks, c.to));  // already assigned
    EXPECT_EQ(box->Value(), c.error ? c.from : c.to);
    // The handler refers to box and seenInside, which end with this iteration, so it is dropped
    // before the next case.
    log_.onClick = nullptr;
  }
}

// The box is reachable only when it and its frame are both enabled and visible; turning off any
// one of the four flags must make a user click do nothing.
TEST_P(HostConformance, UserClickTogglesOnlyABoxTheUserCanReach) {
  struct Case {
    const char* name;
    bool boxEnabled, boxVisible, frameEnabled, frameVisible;
  } cases[] = {
      {"reachable", true, true, true, true},
      {"disabled box", false, true, true, true},
      {"hidden box", true, false, true, true},
      {"in a disabled frame", true, true, false, true},
      {"in a hidden frame", true, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto frame = S().CreateFrame(S(), {0, 0, 3000, 2000});
    auto box = S().CreateCheckBox(*frame, {120, 240, 1500, 255});
    box->SetEnabled(c.boxEnabled);
    box->SetVisible(c.boxVisible);
    frame->SetEnabled(c.frameEnabled);
    frame->SetVisible(c.frameVisible);
    log_.Watch(*box, "box");
    const bool reachable = c.boxEnabled && c.boxVisible && c.frameEnabled && c.frameVisible;

    // A reachable box goes from 0 to 1 on the first click and back to 0 on the second; an
    // unreachable box stays 0 through both, so the second check reads 0 in every case.
    platform_->Click(*box);
    EXPECT_EQ(box->Value(), reachable ? 1 : 0);
    platform_->Click(*box);
    EXPECT_EQ(box->Value(), 0);
    // Filtered to Click events so any other event a user click causes does not affect the check.
    EXPECT_EQ(Only(log_.Take(), "Click"), Events(reachable ? 2 : 0, "Click box"));
  }
}

// a, b and c share the surface as container and form one group, while other sits in a frame and
// forms its own, so turning a on must not turn other off.
TEST_P(HostConformance, OptionButtonsOfOneContainerKeepAtMostOneOn) {
  auto a = S().CreateOptionButton(S(), {0, 0, 1500, 255});
  auto b = S().CreateOptionButton(S(), {0, 300, 1500, 255});
  auto c = S().CreateOptionButton(S(), {0, 600, 1500, 255});
  auto frame = S().CreateFrame(S(), {2000, 0, 2000, 2000});
  auto other = S().CreateOptionButton(*frame, {120, 240, 1500, 255});
  const std::pair<host::OptionButton*, const char*> named[] = {
      {a.get(), "a"}, {b.get(), "b"}, {c.get(), "c"}, {other.get(), "other"}};
  for (auto [button, name] : named) log_.Watch(*button, name);
  auto states = [&] {
    return std::vector<bool>{a->Value(), b->Value(), c->Value(), other->Value()};
  };
  std::vector<std::vector<bool>> seenInside;
  log_.onClick = [&](host::Control&) { seenInside.push_back(states()); };

  // other goes on first to show that a later button on the surface leaves it on.
  other->SetValue(true);
  a->SetValue(true);
  EXPECT_EQ(log_.Take(), (Events{"Click other", "Click a"}));
  b->SetValue(true);  // a goes off without a Click of its own, before b's Click
  EXPECT_EQ(log_.Take(), Events{"Click b"});
  // During b's Click, a is already off and b already on, with other untouched.
  EXPECT_EQ(seenInside.back(), (std::vector<bool>{false, true, false, true}));
  // Assigning true to a button already on, and then false, raise no Click.
  b->SetValue(true);
  b->SetValue(false);
  EXPECT_EQ(log_.Take(), Events{});
  // Once b is off no button of the surface group is on: the group may be empty; only two on at
  // once is ruled out.
  EXPECT_EQ(states(), (std::vector<bool>{false, false, false, true}));

  // A user click on c turns it on within the surface group and leaves other on.
  platform_->Click(*c);
  EXPECT_EQ(Only(log_.Take(), "Click"), Events{"Click c"});
  EXPECT_EQ(states(), (std::vector<bool>{false, false, true, true}));
}

// Steps run in order on one bar, each checking its own Change count. Lowering Max to 6 below the
// value 8 clamps it to 6 with one Change, while raising Max to 12 leaves 6 alone. Raising Min to 3
// above the value 2 clamps it to 3. Values outside Min..Max, 13 and 2 here, raise 380 and keep 3.
TEST_P(HostConformance, ScrollBarRaisesChangeForEveryNewValueAndNeverForTheSameOne) {
  auto bar = S().CreateVScrollBar(S(), {4500, 0, 255, 2000});
  log_.Watch(*bar, "bar");
  bar->SetMax(10);
  // Drops whatever the Max assignment logged, so the first step counts only its own events.
  log_.Take();
  struct Step {
    const char* name;
    std::function<void()> act;
    int16_t value;
    int changes;
    // Defaults to 0 so steps that succeed can leave it out.
    int32_t error = 0;
  } steps[] = {
      {"assign 8", [&] { bar->SetValue(8); }, 8, 1},
      {"assign 8 again", [&] { bar->SetValue(8); }, 8, 0},
      {"a new Max below it clamps it", [&] { bar->SetMax(6); }, 6, 1},
      {"a new Max above it leaves it", [&] { bar->SetMax(12); }, 6, 0},
      {"the user drags to 2", [&] { platform_->ScrollTo(*bar, 2); }, 2, 1},
      {"the user drags to 2 again", [&] { platform_->ScrollTo(*bar, 2); }, 2, 0},
      {"a new Min above it clamps it", [&] { bar->SetMin(3); }, 3, 1},
      {"above Max", [&] { bar->SetValue(13); }, 3, 0, 380},
      {"below Min", [&] { bar->SetValue(2); }, 3, 0, 380},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(ErrorOf(s.act), s.error);
    EXPECT_EQ(bar->Value(), s.value);
    EXPECT_EQ(Only(log_.Take(), "Change"), Events(s.changes, "Change bar"));
  }
}

// Each case makes the box unreachable in one way; SetFocus must then fail with
// errc::InvalidProcedureCall instead of moving the focus.
TEST_P(HostConformance, SetFocusFailsWithError5OnAControlTheUserCannotReach) {
  struct Case {
    const char* name;
    bool boxEnabled, boxVisible, frameEnabled, frameVisible;
  } cases[] = {
      {"disabled", false, true, true, true},
      {"hidden", true, false, true, true},
      {"in a disabled frame", true, true, false, true},
      {"in a hidden frame", true, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto frame = S().CreateFrame(S(), {0, 0, 3000, 2000});
    auto box = S().CreateCheckBox(*frame, {120, 240, 1500, 255});
    box->SetEnabled(c.boxEnabled);
    box->SetVisible(c.boxVisible);
    frame->SetEnabled(c.frameEnabled);
    frame->SetVisible(c.frameVisible);
    log_.Watch(*box, "box");

    EXPECT_EQ(ErrorOf([&] { box->SetFocus(); }), errc::InvalidProcedureCall);
    // A refused SetFocus raises neither GotFocus nor LostFocus.
    EXPECT_EQ(log_.Take(), Events{});
  }
}

// The focus goes first to a, which takes it from no control, then to b; the old control's
// LostFocus must come before the new one's GotFocus.
TEST_P(HostConformance, AFocusMoveRaisesLostFocusOnTheOldControlThenGotFocusOnTheNew) {
  auto a = S().CreateCheckBox(S(), {0, 0, 1500, 255});
  auto b = S().CreateOptionButton(S(), {0, 300, 1500, 255});
  log_.Watch(*a, "a");
  log_.Watch(*b, "b");

  a->SetFocus();
  EXPECT_EQ(log_.Take(), Events{"GotFocus a"});
  b->SetFocus();
  EXPECT_EQ(log_.Take(), (Events{"LostFocus a", "GotFocus b"}));
}

// boxes[0] is the template. Load copies its caption, tooltip, colours, font, Enabled, container
// and geometry into a new element, which starts hidden whatever the template shows.
TEST_P(HostConformance, ArrayElementsAreHiddenCopiesOfTheTemplate) {
  auto frame = S().CreateFrame(S(), {0, 0, 4000, 3000});
  auto boxes = S().CreateCheckBoxArray(*frame, {30, 60, 975, 255});
  auto font = kv::Font::Create();
  host::CheckBox& t = boxes[0];
  t.SetCaption("Check1");
  t.SetToolTipText("tip");
  t.SetBackColor(color::Rgb(1, 2, 3));
  t.SetForeColor(color::Rgb(4, 5, 6));
  t.SetFont(font);
  t.SetEnabled(false);

  // Element 3 is loaded while 1 and 2 are skipped, so loaded indexes need not be contiguous.
  host::CheckBox& e = boxes.Load(3);
  EXPECT_EQ(e.Index(), 3);
  EXPECT_FALSE(e.Visible());
  EXPECT_EQ(e.Caption(), "Check1");
  EXPECT_EQ(e.ToolTipText(), "tip");
  EXPECT_EQ(e.BackColor(), color::Rgb(1, 2, 3));
  EXPECT_EQ(e.ForeColor(), color::Rgb(4, 5, 6));
  EXPECT_EQ(e.Font(), font);  // the same shared object
  EXPECT_FALSE(e.Enabled());
  // The element sits in the template's frame, not on the surface.
  EXPECT_EQ(&e.Container(), static_cast<host::Control*>(frame.get()));
  EXPECT_EQ((std::vector<double>{e.Left(), e.Top(), e.Width(), e.Height()}),
            (std::vector<double>{30, 60, 975, 255}));

  // Cases run in order: element 2 was never loaded and element 0 is the template. Element 3 is
  // first unloaded successfully and is then missing.
  struct Case {
    const char* name;
    std::function<void()> call;
    int32_t error;
  } cases[] = {
      {"load a loaded element", [&] { boxes.Load(3); }, errc::ObjectAlreadyLoaded},
      {"unload a missing element", [&] { boxes.Unload(2); }, errc::ControlArrayElementMissing},
      {"use a missing element", [&] { boxes[2]; }, errc::ControlArrayElementMissing},
      {"unload the template", [&] { boxes.Unload(0); }, errc::CannotUnloadDesignControl},
      {"unload a loaded element", [&] { boxes.Unload(3); }, 0},
      {"unload it twice", [&] { boxes.Unload(3); }, errc::ControlArrayElementMissing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ErrorOf(c.call), c.error);
  }
  // Only the template remains once element 3 is unloaded.
  EXPECT_EQ(boxes.Count(), 1u);
}

// Cases run in order on one label, so each expected geometry builds on the previous case. Values
// keep fractions and negative positions as given, and Move with fewer arguments keeps the sizes it
// leaves out. A negative width or height raises 380 and leaves all four values as they were, so
// left and top stay 3 and 4 rather than 5 and 6.
TEST_P(HostConformance, GeometryReadsBackExactlyAsAssigned) {
  auto label = S().CreateLabel(S(), {10, 20, 300, 400});
  struct Case {
    const char* name;
    std::function<void()> move;
    std::vector<double> geometry;  // left, top, width, height afterwards
    int32_t error = 0;
  } cases[] = {
      {"fractions of twips",
       [&] { label->Move(173.86, -14.49, 5445.5, 390.25); },
       {173.86, -14.49, 5445.5, 390.25}},
      {"sizes left out stay", [&] { label->Move(1, 2); }, {1, 2, 5445.5, 390.25}},
      {"height left out stays", [&] { label->Move(3, 4, 0); }, {3, 4, 0, 390.25}},
      {"a negative width", [&] { label->Move(5, 6, -1, 10); }, {3, 4, 0, 390.25}, 380},
      {"a negative height", [&] { label->Move(5, 6, 10, -0.5); }, {3, 4, 0, 390.25}, 380},
      {"single setters",
       [&] {
         // Each single setter changes one value: width 0 becomes 1200 and top 4 becomes -300.
         label->SetWidth(1200);
         label->SetTop(-300);
       },
       {3, -300, 1200, 390.25}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ErrorOf(c.move), c.error);
    EXPECT_EQ((std::vector<double>{label->Left(), label->Top(), label->Width(), label->Height()}),
              c.geometry);
  }
}

// Cases run in order on one frame, so after is the last accepted value. 0 and 1 are stored, while
// 2 and -1 raise 380 and keep the 1 from the case before.
TEST_P(HostConformance, FrameBorderStyleTakesOnlyNoneAndFixedSingle) {
  auto frame = S().CreateFrame(S(), {0, 0, 3000, 2000});
  struct Case {
    int16_t value;
    int16_t after;
    int32_t error;
  } cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 1, 380}, {-1, 1, 380}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ErrorOf([&] { frame->SetBorderStyle(c.value); }), c.error);
    EXPECT_EQ(frame->BorderStyle(), c.after);
  }
}

// The box sits at 150, 250 in a frame placed at 100, 100. After it moves into the picture box,
// Left and Top still read 150 and 250, so the position stays relative to whichever container holds
// it.
TEST_P(HostConformance, ReparentingKeepsLeftAndTopAndNeedsAContainerThatHoldsControls) {
  auto frame = S().CreateFrame(S(), {100, 100, 3000, 2000});
  auto picture = S().CreatePictureBox(S(), {200, 2200, 3000, 1000});
  auto box = S().CreateCheckBox(*frame, {150, 250, 1500, 255});
  auto label = S().CreateLabel(S(), {0, 0, 100, 100});

  box->SetContainer(*picture);
  EXPECT_EQ(&box->Container(), static_cast<host::Control*>(picture.get()));
  EXPECT_EQ(box->Left(), 150);
  EXPECT_EQ(box->Top(), 250);
  // The surface itself is a container; surface_ is the object S() refers to.
  box->SetContainer(S());
  EXPECT_EQ(&box->Container(), static_cast<host::Control*>(surface_.get()));

  // A check box and a label cannot hold controls: SetContainer raises errc::InvalidProcedureCall
  // and the box stays on the surface.
  auto other = S().CreateCheckBox(S(), {0, 0, 100, 100});
  for (host::Control* notAHolder :
       {static_cast<host::Control*>(other.get()), static_cast<host::Control*>(label.get())}) {
    EXPECT_EQ(ErrorOf([&] { box->SetContainer(*notAHolder); }), errc::InvalidProcedureCall);
    EXPECT_EQ(&box->Container(), static_cast<host::Control*>(surface_.get()));
  }
}

// Each extra M must widen the text and an extra line must make it taller, while the empty string
// measures 0.
TEST_P(HostConformance, TextWidthGrowsWithTheTextAndTheFontAndIsZeroForNoText) {
  EXPECT_EQ(S().TextWidth(""), 0);
  const float one = S().TextWidth("M");
  const float two = S().TextWidth("MM");
  const float three = S().TextWidth("MMM");
  EXPECT_GT(one, 0);
  EXPECT_GT(two, one);
  EXPECT_GT(three, two);
  EXPECT_GT(S().TextHeight("M"), 0);
  EXPECT_GT(S().TextHeight("M\r\nM"), S().TextHeight("M"));

  auto big = kv::Font::Create();
  // A new font twice the surface's current size, given to the surface, must make the same text
  // wider.
  big->SetSize(S().Font()->Size() * 2);
  S().SetFont(big);
  EXPECT_GT(S().TextWidth("MMM"), three);  // the surface measures in its own font
}

// With KeyPreview on, the surface's KeyDown runs before the focused box sees Space. In the swallow
// case the handler writes 0 back into keyCode, and the box must then stay unchecked and raise no
// Click.
TEST_P(HostConformance, KeyPreviewReachesTheSurfaceBeforeTheFocusedChild) {
  struct Case {
    const char* name;
    bool swallow;
  } cases[] = {{"passed on", false}, {"swallowed by KeyCode 0", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto box = S().CreateCheckBox(S(), {0, 0, 1500, 255});
    log_.Watch(*box, "box");
    S().SetKeyPreview(true);
    // With the focus on the box, an unswallowed Space checks it; Take then drops the focus events.
    box->SetFocus();
    log_.Take();
    log_.onKeyDown = [&](int16_t& keyCode) {
      if (c.swallow) keyCode = 0;
    };

    platform_->PressKey(S(), host::key::Space, 0, ' ');

    const Events events = log_.Take();
    EXPECT_EQ(Only(events, "KeyDown"), Events{"KeyDown 32"});
    EXPECT_EQ(box->Value(), c.swallow ? 0 : 1);
    const auto down = std::find(events.begin(), events.end(), "KeyDown 32");
    const auto click = std::find(events.begin(), events.end(), "Click box");
    // When the key is swallowed, click is events.end(), whose distance is the vector's size and so
    // larger than down's. The ordering check below therefore holds in both cases and only tests
    // the order when a Click exists.
    EXPECT_EQ(click == events.end(), c.swallow);
    EXPECT_LT(down - events.begin(), click - events.begin());
    // Dropped before the next case, since the handler refers to c.
    log_.onKeyDown = nullptr;
  }
}

// Resize acts as the container giving the surface a new size: one Resize event, and Width and
// Height read back the new values.
TEST_P(HostConformance, AResizeByTheContainerIsReportedWithTheNewSize) {
  platform_->Resize(S(), 6015, 2895);
  EXPECT_EQ(Only(log_.Take(), "Resize"), Events{"Resize"});
  EXPECT_EQ(S().Width(), 6015);
  EXPECT_EQ(S().Height(), 2895);
}

// Positions are 0-based, so SetList(2, "C") replaces the third entry. A new list has no selection:
// ListIndex is -1 and SelCount 0.
TEST_P(HostConformance, ListBoxKeepsItsEntriesAndOneSelection) {
  auto list = S().CreateListBox(S(), {120, 120, 2415, 2400});
  log_.Watch(*list, "list");
  for (const char* text : {"a", "b", "c"}) list->AddItem(text);
  list->SetList(2, "C");
  EXPECT_EQ((std::vector<std::string>{list->List(0), list->List(1), list->List(2)}),
            (std::vector<std::string>{"a", "b", "C"}));
  EXPECT_EQ(list->ListCount(), 3);
  EXPECT_EQ(list->ListIndex(), -1);
  EXPECT_EQ(list->SelCount(), 0);

  // Selecting the same entry twice raises only one Click.
  list->SetListIndex(1);
  list->SetListIndex(1);
  EXPECT_EQ(log_.Take(), Events{"Click list"});
  EXPECT_EQ(list->SelCount(), 1);

  // Each call names a position with no entry and must raise errc::InvalidProcedureCall without
  // changing the list.
  struct Case {
    const char* name;
    std::function<void()> call;
  } noEntry[] = {
      {"List(3)", [&] { list->List(3); }},
      {"List(-1)", [&] { list->List(-1); }},
      {"SetList(3)", [&] { list->SetList(3, "x"); }},
      {"RemoveItem(3)", [&] { list->RemoveItem(3); }},
      {"SetListIndex(3)", [&] { list->SetListIndex(3); }},
      {"SetListIndex(-2)", [&] { list->SetListIndex(-2); }},
  };
  for (const auto& c : noEntry) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ErrorOf(c.call), errc::InvalidProcedureCall);
  }
  // The failed calls left the count and the selection of entry 1 alone.
  EXPECT_EQ(list->ListCount(), 3);
  EXPECT_EQ(list->ListIndex(), 1);

  list->RemoveItem(1);  // the selected entry: no selection is left
  EXPECT_EQ(list->ListIndex(), -1);
  EXPECT_EQ(list->SelCount(), 0);
  // Entries after the removed one move down: "C" goes from 2 to 1.
  EXPECT_EQ(list->List(1), "C");
  list->Clear();
  EXPECT_EQ(list->ListCount(), 0);
  // Neither removing the selected entry nor Clear raises a Click.
  EXPECT_EQ(log_.Take(), Events{});
}

// Each case uses a property or method the control's kind lacks and expects errc::NotSupported. The
// exceptions are a missing font, which raises errc::ObjectNotSet, and two calls the kind does
// have, which succeed.
TEST_P(HostConformance, PropertiesAKindLacksRaise438) {
  auto line = S().CreateLine(S(), {0, 0, 1500, 0});
  auto image = S().CreateImage(S(), {0, 0, 480, 480});
  auto bar = S().CreateVScrollBar(S(), {0, 0, 255, 1500});
  auto label = S().CreateLabel(S(), {0, 0, 1500, 255});
  auto font = kv::Font::Create();
  struct Case {
    const char* name;
    std::function<void()> call;
    int32_t error;
  } cases[] = {
      {"line Move", [&] { line->Move(0, 0); }, errc::NotSupported},
      {"line Enabled", [&] { line->SetEnabled(false); }, errc::NotSupported},
      {"line ToolTipText", [&] { line->SetToolTipText("x"); }, errc::NotSupported},
      {"line BackColor", [&] { line->SetBackColor(0); }, errc::NotSupported},
      {"line Font", [&] { line->SetFont(font); }, errc::NotSupported},
      {"image ForeColor", [&] { image->ForeColor(); }, errc::NotSupported},
      {"image Font", [&] { image->Font(); }, errc::NotSupported},
      {"scroll bar BackColor", [&] { bar->SetBackColor(0); }, errc::NotSupported},
      {"scroll bar Font", [&] { bar->SetFont(font); }, errc::NotSupported},
      {"label SetFocus", [&] { label->SetFocus(); }, errc::NotSupported},
      {"the surface's Container", [&] { S().Container(); }, errc::NotSupported},
      {"no font", [&] { label->SetFont(nullptr); }, errc::ObjectNotSet},
      {"a line's points", [&] { line->SetPoints(10, 20, 5, 20); }, 0},
      {"a scroll bar's tooltip", [&] { bar->SetToolTipText("x"); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ErrorOf(c.call), c.error);
  }
  // SetPoints(10, 20, 5, 20) gives the line a box starting at its smaller ends: Left 5, Top 20,
  // Width 10 - 5 = 5 and Height 20 - 20 = 0.
  EXPECT_EQ((std::vector<double>{line->Left(), line->Top(), line->Width(), line->Height()}),
            (std::vector<double>{5, 20, 5, 0}));
}

// Cases run in order on one box: a user click turns 0 into 1, 1 into 0, and the third value 2 into
// 1, never into 2.
TEST_P(HostConformance, UserClicksCycleABoxThroughCheckedAndUncheckedOnly) {
  auto box = S().CreateCheckBox(S(), {0, 0, 1500, 255});
  const std::pair<int16_t, int16_t> cases[] = {{0, 1}, {1, 0}, {2, 1}};
  for (auto [from, to] : cases) {
    SCOPED_TRACE(from);
    box->SetValue(from);
    platform_->Click(*box);
    EXPECT_EQ(box->Value(), to);
  }
}

// ok is the default button and cancel the cancel button, while the focus sits on a check box.
// Steps run in order and share state: the Space step expects cancel to hold the focus after the
// click before it, and the last two steps see ok disabled.
TEST_P(HostConformance, CommandButtonsArePressedByTheUserAndByReturnAndEscape) {
  auto ok = S().CreateCommandButton(S(), {0, 0, 1215, 375});
  auto cancel = S().CreateCommandButton(S(), {0, 500, 1215, 375});
  auto box = S().CreateCheckBox(S(), {0, 1000, 1500, 255});
  log_.Watch(*ok, "ok");
  log_.Watch(*cancel, "cancel");
  ok->SetDefault(true);
  cancel->SetCancel(true);
  box->SetFocus();
  struct Step {
    const char* name;
    std::function<void()> act;
    Events clicks;
  } steps[] = {
      {"Return on a check box",
       [&] { platform_->PressKey(S(), host::key::Return, 0, 13); },
       {"Click ok"}},
      {"Escape", [&] { platform_->PressKey(S(), host::key::Escape, 0, 27); }, {"Click cancel"}},
      {"a click", [&] { platform_->Click(*cancel); }, {"Click cancel"}},
      {"Space on the focused button",
       [&] { platform_->PressKey(S(), host::key::Space, 0, ' '); },
       {"Click cancel"}},
      {"Press", [&] { ok->Press(); }, {"Click ok"}},
      {"Press on a disabled button",
       [&] {
         ok->SetEnabled(false);
         ok->Press();
       },
       {}},
      {"Return on the check box with the default button disabled",
       [&] {
         box->SetFocus();
         platform_->PressKey(S(), host::key::Return, 0, 13);
       },
       {}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    s.act();
    // Only Click events are compared, so focus changes caused by clicks and keys do not matter.
    EXPECT_EQ(Only(log_.Take(), "Click"), s.clicks);
  }
  cancel->SetDefault(true);  // one default per surface
  // Making cancel the default clears ok's Default.
  EXPECT_FALSE(ok->Default());
}

// The three buttons form one group, and b is disabled so the arrows pass over it. Down from a
// skips b to c, Right from c wraps round to a, and Up from a wraps back to c. Each move focuses
// and clicks the button it lands on, so c ends as the only one on.
TEST_P(HostConformance, ArrowKeysMoveAnOptionGroupsFocusAndSelectionRoundTheGroup) {
  auto a = S().CreateOptionButton(S(), {0, 0, 1500, 255});
  auto b = S().CreateOptionButton(S(), {0, 300, 1500, 255});
  auto c = S().CreateOptionButton(S(), {0, 600, 1500, 255});
  log_.Watch(*a, "a");
  log_.Watch(*b, "b");
  log_.Watch(*c, "c");
  b->SetEnabled(false);  // the arrows skip what the user cannot reach
  a->SetFocus();
  // Drops a's GotFocus so the first check sees only the arrow's events.
  log_.Take();

  platform_->PressKey(S(), host::key::Down, 0, 0);
  EXPECT_EQ(Only(log_.Take(), "Click"), Events{"Click c"});
  platform_->PressKey(S(), host::key::Right, 0, 0);
  EXPECT_EQ(log_.Take(), (Events{"LostFocus c", "GotFocus a", "Click a"}));
  platform_->PressKey(S(), host::key::Up, 0, 0);
  EXPECT_EQ(Only(log_.Take(), "GotFocus"), Events{"GotFocus c"});
  EXPECT_EQ((std::vector<bool>{a->Value(), b->Value(), c->Value()}),
            (std::vector<bool>{false, false, true}));
}

// Steps run in order: the list has three entries and no selection, and the bar reads 0 with Max 20
// and LargeChange 5. On the list, Down selects 0, then 1, Up goes back to 0, and a further Up
// stays there with no Click. On the bar, Down adds 1, PageDown adds 5 (1 to 6), PageUp takes 5 (6
// to 1), Up takes 1, and Up at 0 raises no Change.
TEST_P(HostConformance, FocusedListsAndScrollBarsFollowTheArrowAndPageKeys) {
  auto list = S().CreateListBox(S(), {0, 0, 2000, 2000});
  auto bar = S().CreateVScrollBar(S(), {4500, 0, 255, 2000});
  for (const char* text : {"a", "b", "c"}) list->AddItem(text);
  bar->SetMax(20);
  bar->SetLargeChange(5);
  log_.Watch(*list, "list");
  log_.Watch(*bar, "bar");
  struct Step {
    host::Control* focus;
    int16_t key;
    int16_t value;  // ListIndex or Value afterwards
    Events events;
  } steps[] = {
      {list.get(), host::key::Down, 0, {"Click list"}},
      {list.get(), host::key::Down, 1, {"Click list"}},
      {list.get(), host::key::Up, 0, {"Click list"}},
      {list.get(), host::key::Up, 0, {}},
      {bar.get(), host::key::Down, 1, {"Change bar"}},
      {bar.get(), host::key::PageDown, 6, {"Change bar"}},
      {bar.get(), host::key::PageUp, 1, {"Change bar"}},
      {bar.get(), host::key::Up, 0, {"Change bar"}},
      {bar.get(), host::key::Up, 0, {}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(std::to_string(s.key) + " to " + std::to_string(s.value));
    // The focus is set anew each step and Take drops the focus events, so the compared events come
    // from the key alone.
    s.focus->SetFocus();
    log_.Take();
    platform_->PressKey(S(), s.key, 0, 0);
    EXPECT_EQ(s.focus == list.get() ? list->ListIndex() : bar->Value(), s.value);
    EXPECT_EQ(log_.Take(), s.events);
  }
}

// Activate runs while the modal form is shown: it records IsShown and tries ShowModal again, which
// must raise 400. With nobody closing the form, ShowModal still returns and leaves it hidden. The
// client size set beforehand, fractional height included, reads back unchanged.
TEST_P(HostConformance, ModalFormsHearActivateAndAreUnloadedWhenNobodyClosesThem) {
  auto form = platform_->Get().CreateForm(5730, 3195);
  form->SetClientSize(5730, 2580.5);
  bool shownInside = false;
  int32_t again = -1;
  struct Inside : host::SurfaceListener {
    std::function<void()> activate;
    void Activate() override { activate(); }
  } inside;
  // The lambda refers to form, shownInside and again; it runs only inside the ShowModal calls
  // below, while all three are alive.
  inside.activate = [&] {
    shownInside = form->IsShown();
    again = ErrorOf([&] { form->ShowModal(); });
  };
  form->SetSurfaceListener(&inside);

  EXPECT_FALSE(form->IsShown());
  form->ShowModal();
  EXPECT_TRUE(shownInside);
  EXPECT_EQ(again, 400);
  EXPECT_FALSE(form->IsShown());
  EXPECT_EQ(form->ClientWidth(), 5730);
  EXPECT_EQ(form->ClientHeight(), 2580.5);

  // The form unloads itself from Activate; ShowModal must still return with the form hidden.
  inside.activate = [&] { form->Unload(); };  // the form closes itself
  form->ShowModal();
  EXPECT_FALSE(form->IsShown());
}

// A message box nobody answers returns its default button. That is the first button unless
// DefaultButton2 or DefaultButton3 picks another, so YesNo with DefaultButton2 gives No. An
// unanswered InputBox returns its default text.
TEST_P(HostConformance, UnansweredBoxesGiveTheirDefaultButtonOrText) {
  host::Platform& p = platform_->Get();
  struct Case {
    int32_t style;
    host::Answer answer;
  } cases[] = {
      {host::mb::OkOnly | host::mb::Information, host::Answer::Ok},
      {host::mb::YesNo | host::mb::Question, host::Answer::Yes},
      {host::mb::YesNo | host::mb::DefaultButton2, host::Answer::No},
      {host::mb::YesNoCancel | host::mb::DefaultButton3, host::Answer::Cancel},
      {host::mb::RetryCancel | host::mb::Critical, host::Answer::Retry},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    EXPECT_EQ(p.MsgBox("Do you wish to remove the selected item?", c.style, "Remove?"), c.answer);
  }
  EXPECT_EQ(p.InputBox("Enter the new name.", "Rename", "Check 1"), "Check 1");
}

// Pointer values 16 and -1 are refused with errc::InvalidPropertyValue, while the named pointers
// are accepted. An empty or blank-only command line raises errc::FileNotFound. The cases run in
// order and end by setting the default pointer, which is what MousePointer reads afterwards.
TEST_P(HostConformance, ProcessServicesCheckTheirArguments) {
  host::Platform& p = platform_->Get();
  struct Case {
    const char* name;
    std::function<void()> call;
    int32_t error;
  } cases[] = {
      {"an unknown pointer", [&] { p.SetMousePointer(16); }, errc::InvalidPropertyValue},
      {"a negative pointer", [&] { p.SetMousePointer(-1); }, errc::InvalidPropertyValue},
      {"the hourglass", [&] { p.SetMousePointer(host::pointer::Hourglass); }, 0},
      {"the custom pointer", [&] { p.SetMousePointer(host::pointer::Custom); }, 0},
      {"the default again", [&] { p.SetMousePointer(host::pointer::Default); }, 0},
      {"an empty command line", [&] { p.StartProgram("", host::WindowMode::NormalFocus); },
       errc::FileNotFound},
      {"blanks only", [&] { p.StartProgram("  \t", host::WindowMode::MaximizedFocus); },
       errc::FileNotFound},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ErrorOf(c.call), c.error);
  }
  EXPECT_EQ(p.MousePointer(), host::pointer::Default);
  EXPECT_FALSE(p.FileExists(""));
  // Each platform the suite runs on must report this same title and version.
  EXPECT_EQ(p.App().title, "Lists");
  EXPECT_EQ((std::vector<int>{p.App().major, p.App().minor, p.App().revision}),
            (std::vector<int>{2, 1, 84}));
}

// The list sits on entry 1 with the focus, and the preview handler turns Down into Up, so the list
// must move to entry 0 rather than 2.
TEST_P(HostConformance, TheFocusedControlActsOnTheKeyCodeThePreviewWroteBack) {
  auto list = S().CreateListBox(S(), {0, 0, 2000, 2000});
  for (const char* text : {"a", "b", "c"}) list->AddItem(text);
  list->SetListIndex(1);
  list->SetFocus();
  S().SetKeyPreview(true);
  log_.onKeyDown = [](int16_t& keyCode) {
    if (keyCode == host::key::Down) keyCode = host::key::Up;
  };
  platform_->PressKey(S(), host::key::Down, 0, 0);
  EXPECT_EQ(list->ListIndex(), 0);
  // Cleared so the handler does not act on later key presses.
  log_.onKeyDown = nullptr;
}

}  // namespace
}  // namespace kv::conformance
