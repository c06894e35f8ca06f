/*
 * Checks the surface's list of controls and its lookup by text. The first test loads and unloads
 * elements of a check box array in an interleaved order, with labels created between them. The
 * list must keep creation order through every unload and every tidy-up. The second test checks
 * that loaded elements share the listeners of element 0, and that loading fails once their
 * container is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ModelFixture.h"

namespace kv::model::testing {
namespace {

// The texts of the surface's controls, in the order Controls() gives them.
std::vector<std::string> Texts(const model::Surface& s) {
  std::vector<std::string> out;
  for (const Control* c : s.Controls()) out.push_back(c->Text());
  return out;
}

// The surface forgets an unloaded control in constant time and tidies its list now and
// then; the order and the places it keeps must survive that.
TEST(Surface, ControlsStayInCreationOrderWhileElementsAreUnloadedInAnyOrder) {
  BareSurface s;
  auto boxes = s.CreateCheckBoxArray(s, {0, 0, 1500, 255});
  std::vector<std::unique_ptr<host::Label>> labels;
  for (int16_t k = 1; k <= 60; ++k) {
    boxes.Load(k).SetCaption("box " + std::to_string(k));
    if (k % 10 == 0) {
      labels.push_back(s.CreateLabel(s, {0, 0, 1500, 255}));
      labels.back()->SetCaption("label " + std::to_string(k));
    }
  }
  for (int16_t k = 1; k <= 60; k += 2) boxes.Unload(k);
  // The first entry has no text and stays at the front through every step.
  std::vector<std::string> expected{""};
  for (int k = 2; k <= 60; k += 2) {
    expected.push_back("box " + std::to_string(k));
    if (k % 10 == 0) expected.push_back("label " + std::to_string(k));
  }
  EXPECT_EQ(Texts(s), expected);

  for (int16_t k = 2; k <= 60; k += 2)  // enough to tidy the list while unloading
    if (k % 20 != 0) boxes.Unload(k);
  EXPECT_EQ(Texts(s),
            (std::vector<std::string>{"", "label 10", "box 20", "label 20", "label 30", "box 40",
                                      "label 40", "label 50", "box 60", "label 60"}));
  boxes.Unload(40);
  // Destroying a label's owner removes it from the list just as unloading removes an element.
  labels[1].reset();  // label 20
  EXPECT_EQ(Texts(s), (std::vector<std::string>{"", "label 10", "box 20", "label 30", "label 40",
                                                "label 50", "box 60", "label 60"}));
  // After the tidying, lookup by text still returns the very object that was created.
  EXPECT_EQ(s.FindByText("label 50"), dynamic_cast<Control*>(labels[4].get()));
  EXPECT_EQ(s.FindByText("box 41"), nullptr);
}

TEST(Surface, ALoadedElementIsHeardByTheTemplatesListenersAndNeedsItsContainer) {
  BareSurface s;
  auto frame = s.CreateFrame(s, {0, 0, 3000, 2000});
  auto boxes = s.CreateCheckBoxArray(*frame, {120, 240, 1500, 255});
  struct Clicks : host::ControlListener {
    std::vector<int16_t> senders;
    void Click(host::Control& c) override { senders.push_back(c.Index()); }
  } clicks;
  boxes[0].AddListener(&clicks);

  boxes.Load(1).SetValue(1);
  boxes.Load(2).SetValue(2);
  // A value change raises Click on element 0's listener, which sees each sender's own index.
  EXPECT_EQ(clicks.senders, (std::vector<int16_t>{1, 2}));

  frame.reset();
  // Without its container, Load raises ObjectNotSet and leaves that index unloaded.
  EXPECT_EQ(ErrorOf([&] { boxes.Load(3); }), errc::ObjectNotSet);
  EXPECT_FALSE(boxes.IsLoaded(3));
}

}  // namespace
}  // namespace kv::model::testing
