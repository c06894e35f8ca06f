/*
 * Checks the simulated controls. Properties a kind lacks fail with NotSupported, arrow keys move
 * between option buttons, clicks and hiding change the focus, and keys reach the focused child or
 * the default button. A click handler may unload its sender, and auto size follows the picture.
 * The fixture logs events of the surface and of watched controls into an EventLog, read with Take,
 * and drives input through SimUser.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EventLog.h"
#include "common/Error.h"
#include "sim/SimPlatform.h"
#include "sim/SimSurface.h"
#include "sim/SimUser.h"

namespace kv::sim {
namespace {

using conformance::EventLog;
using Events = std::vector<std::string>;

// Returns the number of a thrown Error, or 0 when the call returns normally; any other exception
// passes through.
int32_t ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Error& e) {
    return e.Number();
  }
  return 0;
}

class SimControls : public ::testing::Test {
 protected:
  SimControls() { surface_->SetSurfaceListener(&log_); }
  host::Surface& S() { return *surface_; }
  // The dynamic_cast to a reference throws std::bad_cast if the surface is not a SimSurface.
  SimSurface& Sim() { return dynamic_cast<SimSurface&>(*surface_); }

  SimPlatform platform_;
  EventLog log_;
  // Declared after platform_ and log_, so it is created from an already built platform and
  // destroyed before it.
  std::unique_ptr<host::UserControlSurface> surface_ = platform_.CreateUserControl(4800, 3600);
};

TEST_F(SimControls, APropertyAKindDoesNotHaveFailsWith438) {
  auto line = S().CreateLine(S(), {0, 0, 100, 0});
  auto image = S().CreateImage(S(), {0, 0, 480, 480});
  auto bar = S().CreateVScrollBar(S(), {0, 0, 255, 1000});
  auto label = S().CreateLabel(S(), {0, 0, 1000, 255});
  auto frame = S().CreateFrame(S(), {0, 0, 1000, 1000});
  struct Case {
    const char* name;
    std::function<void()> call;
  } cases[] = {
      {"a line's font", [&] { line->Font(); }},
      {"a line's Move", [&] { line->Move(1, 2); }},
      {"a line's Enabled", [&] { line->SetEnabled(false); }},
      {"an image's BackColor", [&] { image->SetBackColor(0); }},
      {"a scroll bar's font", [&] { bar->SetFont(kv::Font::Create()); }},
      {"a label's focus", [&] { label->SetFocus(); }},
      {"a frame's focus", [&] { frame->SetFocus(); }},
      {"the surface's container", [&] { S().Container(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ErrorOf(c.call), errc::NotSupported);
  }
  // SetPoints still works on a line; points given right to left give bounds that start at x 100.
  line->SetPoints(200, 50, 100, 50);
  EXPECT_EQ((std::vector<double>{line->Left(), line->Top(), line->Width(), line->Height()}),
            (std::vector<double>{100, 50, 100, 0}));
}

TEST_F(SimControls, ArrowKeysMoveThroughTheUsableOptionButtonsOfTheContainerInArrayOrder) {
  auto buttons = S().CreateOptionButtonArray(S(), {0, 0, 1500, 255});
  // The buttons are loaded as 3, 1, 2, 4, but the arrow keys follow the index order.
  for (int16_t k : {3, 1, 2, 4}) buttons.Load(k).SetVisible(true);  // loaded out of order
  buttons[4].SetEnabled(false);
  auto elsewhere = S().CreateOptionButton(S(), {2000, 0, 1500, 255});  // not in the array
  buttons.ForEach([&](int16_t k, host::OptionButton& b) { log_.Watch(b, std::to_string(k)); });
  log_.Watch(*elsewhere, "elsewhere");
  buttons[2].SetFocus();
  // Take empties the log, so each step sees only its own events.
  log_.Take();
  // The cycle here is 1, 2, 3, elsewhere. Button 4 is disabled and skipped, and Down from
  // elsewhere wraps to 1. Each arrival focuses the button and then clicks it.
  struct Step {
    int16_t key;
    Events events;
  } steps[] = {
      {host::key::Down, {"LostFocus 2", "GotFocus 3", "Click 3"}},
      {host::key::Right, {"LostFocus 3", "GotFocus elsewhere", "Click elsewhere"}},
      {host::key::Down, {"LostFocus elsewhere", "GotFocus 1", "Click 1"}},  // wraps, skips 0, 4
      {host::key::Up, {"LostFocus 1", "GotFocus elsewhere", "Click elsewhere"}},
      {host::key::Space, {}},  // already on
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.key);
    SimUser::PressKey(S(), s.key);
    EXPECT_EQ(log_.Take(), s.events);
  }
}

TEST_F(SimControls, AUserClickFocusesFirstAndHidingTheFocusedControlTakesTheFocusAway) {
  auto frame = S().CreateFrame(S(), {0, 0, 3000, 2000});
  auto box = S().CreateCheckBox(*frame, {0, 0, 1500, 255});
  auto label = S().CreateLabel(*frame, {0, 300, 1500, 255});
  log_.Watch(*box, "box");
  log_.Watch(*label, "label");
  SimUser::Click(*box);
  SimUser::Click(*label);  // takes no focus
  // A click focuses the box before clicking it; the label gets the click but no focus.
  EXPECT_EQ(log_.Take(), (Events{"GotFocus box", "Click box", "Click label"}));
  EXPECT_EQ(Sim().Focused(), &SimUser::Of(*box));

  frame->SetVisible(false);
  // Hiding the frame hides the box inside it, and the box loses the focus.
  EXPECT_EQ(log_.Take(), Events{"LostFocus box"});
  EXPECT_EQ(Sim().Focused(), nullptr);
  SimUser::PressKey(S(), host::key::Space, 0, ' ');  // the surface hears it, the box not
  EXPECT_EQ(log_.Take(), (Events{"KeyDown 32", "KeyPress 32", "KeyUp 32"}));
  // The value 1 comes from the earlier click; the space press did not toggle the box.
  EXPECT_EQ(box->Value(), 1);
}

TEST_F(SimControls, AFocusedChildActsOnKeysTheSurfaceDoesNotPreview) {
  auto box = S().CreateCheckBox(S(), {0, 0, 1500, 255});
  auto button = S().CreateCommandButton(S(), {0, 300, 1500, 255});
  auto other = S().CreateCommandButton(S(), {0, 600, 1500, 255});
  other->SetDefault(true);
  button->SetDefault(true);  // one default per surface
  log_.Watch(*box, "box");
  log_.Watch(*button, "button");
  log_.Watch(*other, "other");
  box->SetFocus();
  log_.Take();
  // Space clicks the focused check box, Return clicks the default button even though the box has
  // the focus, and Escape does nothing.
  struct Step {
    int16_t key;
    Events events;
  } steps[] = {
      {host::key::Space, {"Click box"}},
      {host::key::Return, {"Click button"}},  // the default button
      {host::key::Escape, {}},                // no cancel button on a user control
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.key);
    SimUser::PressKey(S(), s.key);
    EXPECT_EQ(log_.Take(), s.events);
  }
  EXPECT_FALSE(other->Default());
  // The one Space press checked the box.
  EXPECT_EQ(box->Value(), 1);
}

TEST_F(SimControls, AClickHandlerMayUnloadTheElementThatRaisedIt) {
  auto boxes = S().CreateCheckBoxArray(S(), {0, 0, 1500, 255});
  boxes.Load(1).SetVisible(true);
  boxes[1].SetFocus();
  struct Unloader : host::ControlListener {
    host::ControlArray<host::CheckBox>* boxes;
    int calls = 0;
    void Click(host::Control& c) override {
      ++calls;
      // This unloads the very element that is raising the Click.
      boxes->Unload(c.Index());
    }
  } first, second;
  first.boxes = second.boxes = &boxes;
  boxes[1].AddListener(&first);
  boxes[1].AddListener(&second);

  SimUser::Click(boxes[1]);

  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(second.calls, 0);  // its sender was gone before its turn
  EXPECT_FALSE(boxes.IsLoaded(1));
  // The unloaded element held the focus, so nothing is focused now.
  EXPECT_EQ(Sim().Focused(), nullptr);
}

TEST_F(SimControls, AnAutoSizedPictureBoxTakesThePictureSize) {
  auto box = S().CreatePictureBox(S(), {240, 240, 540, 540});
  box->SetPicture(kv::Picture::Create({{32, 16, std::vector<uint32_t>(32 * 16)}}));
  // Without AutoSize, the picture leaves the box's size alone.
  EXPECT_EQ(box->Width(), 540);
  box->SetAutoSize(true);
  // 32 by 16 pixels give 480 by 240 twips, and Left stays at 240.
  EXPECT_EQ((std::vector<double>{box->Left(), box->Width(), box->Height()}),
            (std::vector<double>{240, 480, 240}));
}

}  // namespace
}  // namespace kv::sim
