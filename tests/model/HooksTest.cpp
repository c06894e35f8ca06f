/*
 * Checks that the model calls a check box's display hooks once for each property whose value
 * really changes, and never for an assignment that leaves it as it was. RecordingSurface builds a
 * RecordingCheckBox for every check box it creates, and that box appends the name of each hook it
 * receives to the surface's shared log. The test then runs a fixed sequence of assignments, and
 * compares and empties the log after each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ModelFixture.h"
#include "model/CheckBox.h"

namespace kv::model::testing {
namespace {

using Hooks = std::vector<std::string>;

// A check box that records which of the platform's hooks the model calls.
class RecordingCheckBox : public CheckBox {
 public:
  // The box writes into a log it does not own. The surface's log must outlive it; in the test the
  // box is declared after the surface and so is destroyed first.
  RecordingCheckBox(model::Surface& s, Control& container, host::Surface::Layout l, Hooks& log)
      : CheckBox(s, container, l, -1), log_(log) {}

 protected:
  void ShowGeometry() override { log_.push_back("Geometry"); }
  void ShowVisible() override { log_.push_back("Visible"); }
  void ShowEnabled() override { log_.push_back("Enabled"); }
  void ShowToolTip() override { log_.push_back("ToolTip"); }
  void ShowBackColor() override { log_.push_back("BackColor"); }
  void ShowForeColor() override { log_.push_back("ForeColor"); }
  void ShowFont() override { log_.push_back("Font"); }
  void ShowContainer() override { log_.push_back("Container"); }
  void ShowCaption() override { log_.push_back("Caption"); }
  void ShowValue() override { log_.push_back("Value"); }

 private:
  Hooks& log_;
};

// The surface of a platform that shows check boxes its own way.
class RecordingSurface : public BareSurface {
 public:
  Hooks log;

 protected:
  std::unique_ptr<Control> NewControl(Kind kind, Control& holder, Layout l,
                                      int16_t index) override {
    // Any other kind, such as the frame in the test, gets the plain control and adds nothing to
    // the log.
    if (kind != Kind::CheckBox) return BareSurface::NewControl(kind, holder, l, index);
    return std::make_unique<RecordingCheckBox>(*this, holder, l, log);
  }
};

// A platform keeps its windows in step through the hooks alone, so a hook must come for
// every change and for nothing else: an assignment of the value a control already has
// costs the platform nothing.
TEST(Hooks, ComeOnceForEveryChangedValueAndNeverForAnUnchangedOne) {
  RecordingSurface s;
  auto frame = s.CreateFrame(s, {0, 0, 3000, 2000});
  auto box = s.CreateCheckBox(s, {120, 240, 1500, 255});
  auto font = kv::Font::Create();
  box->SetFont(font);
  // Hooks raised while creating the box and assigning the first font are dropped, so only the
  // cases are measured.
  s.log.clear();
  struct Case {
    const char* name;
    std::function<void()> assign;
    Hooks hooks;
  } cases[] = {
      {"same geometry", [&] { box->Move(120, 240, 1500, 255); }, {}},
      {"new geometry", [&] { box->Move(130, 240); }, {"Geometry"}},
      {"same visibility", [&] { box->SetVisible(true); }, {}},
      {"hidden", [&] { box->SetVisible(false); }, {"Visible"}},
      {"same enabled state", [&] { box->SetEnabled(true); }, {}},
      {"disabled", [&] { box->SetEnabled(false); }, {"Enabled"}},
      {"same tooltip", [&] { box->SetToolTipText(""); }, {}},
      {"new tooltip", [&] { box->SetToolTipText("tip"); }, {"ToolTip"}},
      {"same colours",
       [&] {
         // No hook is expected here, so the test requires these two colours to be a new box's
         // defaults.
         box->SetBackColor(color::ButtonFace);
         box->SetForeColor(color::ButtonText);
       },
       {}},
      {"new colours",
       [&] {
         // Two changed properties give two hooks, in the order they were assigned.
         box->SetBackColor(color::Rgb(1, 2, 3));
         box->SetForeColor(color::Rgb(4, 5, 6));
       },
       {"BackColor", "ForeColor"}},
      {"same font object", [&] { box->SetFont(font); }, {}},
      {"the font object changes", [&] { font->SetSize(12); }, {"Font"}},
      {"another font object", [&] { box->SetFont(font->Clone()); }, {"Font"}},
      {"the font it no longer holds changes", [&] { font->SetBold(true); }, {}},
      {"same caption", [&] { box->SetCaption(""); }, {}},
      {"new caption", [&] { box->SetCaption("Check1"); }, {"Caption"}},
      {"same value", [&] { box->SetValue(0); }, {}},
      {"new value", [&] { box->SetValue(2); }, {"Value"}},
      {"same container", [&] { box->SetContainer(s); }, {}},
      {"new container", [&] { box->SetContainer(*frame); }, {"Container"}},
  };
  // The cases share one box and run in order, each starting from what the earlier ones left. For
  // example, "the font it no longer holds changes" passes only because the case before it swapped
  // in a clone, and "same container" relies on the box still sitting on the surface itself.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.assign();
    // std::exchange hands back the hooks of this case and leaves an empty log for the next one.
    EXPECT_EQ(std::exchange(s.log, {}), c.hooks);
  }
}

}  // namespace
}  // namespace kv::model::testing
