/*
 * Drives the property frame on the simulated platform: Show runs modally, and the scripted
 * callback acts as the user while it is open, pressing page and frame buttons. The expectations
 * afterwards check what reached the check list and how the frame was closed.
 */
#include "PageFixture.h"
#include "pages/PropertyFrame.h"

namespace kv::test {
namespace {

using Strings = std::vector<std::string>;

class PropertyFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list = CheckList::Create(platform, &clientSite);
    list->InitProperties();
    list->ListItems()->Add("a");
  }
  void TearDown() override { list->Terminate(); }

  sim::SimPlatform platform;
  sim::SimClientSite clientSite;
  Ref<CheckList> list;
};

TEST_F(PropertyFrameTest, OkAppliesTheEditsAndCloses) {
  PropertyFrame frame(platform, {Ref<Object>(list)});
  bool applyEnabledAfterAdd = false;
  // The callback runs while Show is blocking; Apply starts disabled and turns on once the page has
  // an edit.
  platform.ScriptModal([&](host::FormWindow&) {
    auto& page = frame.PageAs<pagCheck>();
    EXPECT_FALSE(frame.ApplyButton().Enabled());
    sim::SimUser::Click(page.cmdTab(0));
    applyEnabledAfterAdd = frame.ApplyButton().Enabled();
    sim::SimUser::Click(frame.OkButton());
  });
  frame.Show();
  EXPECT_TRUE(applyEnabledAfterAdd);
  EXPECT_EQ(Captions(*list->ListItems()), (Strings{"a", "Check 1"}));
  ASSERT_EQ(platform.ModalForms().size(), 1u);
  // Closed through the OK button, not by a default close, and the add was applied.
  EXPECT_FALSE(platform.ModalForms()[0].closedByDefault);
}

TEST_F(PropertyFrameTest, CancelDiscardsAndApplyWritesAtOnce) {
  PropertyFrame frame(platform, {Ref<Object>(list)});
  Strings afterApply;
  platform.ScriptModal([&](host::FormWindow&) {
    auto& page = frame.PageAs<pagCheck>();
    sim::SimUser::Click(page.cmdTab(0));
    // Apply writes the first add at once and disables itself; Cancel then discards only the second
    // add, made after it.
    sim::SimUser::Click(frame.ApplyButton());
    afterApply = Captions(*list->ListItems());
    EXPECT_FALSE(frame.ApplyButton().Enabled());
    sim::SimUser::Click(page.cmdTab(0));
    sim::SimUser::Click(frame.CancelButton());
  });
  frame.Show();
  EXPECT_EQ(afterApply, (Strings{"a", "Check 1"}));
  EXPECT_EQ(Captions(*list->ListItems()), (Strings{"a", "Check 1"}));
}

TEST_F(PropertyFrameTest, RefusesAnEmptySelection) {
  // A frame with no selected controls cannot be built and throws Error.
  EXPECT_THROW(PropertyFrame(platform, {}), Error);
}

}  // namespace
}  // namespace kv::test
