/*
 * Drives the property frame in an offscreen Qt window with mouse clicks, for both item pages. Edit
 * queues input and question answers on the platform's script before each click that opens a box,
 * then runs Show modally; the tests then check that the applied captions reached the control's
 * real Qt buttons. Unattended mode keeps the run from waiting on a person.
 */
#include <QAbstractButton>
#include <QListWidget>

#include "PageFixture.h"
#include "pages/PropertyFrame.h"
#include "qt/QtPlatform.h"
#include "qt/QtUser.h"

namespace kv::test {
namespace {

using Strings = std::vector<std::string>;
constexpr int16_t kAdd = 0, kRename = 1, kRemove = 2, kDown = 1;

// The property frame in a real (offscreen) Qt window, worked with the mouse: the page
// edits a real control's items, and applying them changes the control's buttons.
class QtPropertyFrame : public ::testing::Test {
 protected:
  QtPropertyFrame() { platform.SetUnattended(true); }

  // Starting from a and b: Add gives a, b, "… 1"; renaming entry 0 gives First, b, "… 1"; Down
  // gives b, First, "… 1"; removing entry 0 leaves First, "… 1", applied by OK.
  template <class Page>
  void Edit(PropertyFrame& frame) {
    platform.Script().ScriptModal([&](host::FormWindow&) {
      auto& page = frame.PageAs<Page>();
      qt::QtUser::Click(page.cmdTab(kAdd));  // "… 1" appended
      qt::QtUser::ClickListEntry(page.lstItem(), 0);
      platform.Script().ScriptInput("First");
      qt::QtUser::Click(page.cmdTab(kRename));
      qt::QtUser::Click(page.cmdDirection(kDown));  // "First" moves below "b"
      qt::QtUser::ClickListEntry(page.lstItem(), 0);
      platform.Script().ScriptAnswer(host::Answer::Yes);
      qt::QtUser::Click(page.cmdTab(kRemove));  // "b" goes
      applyWasEnabled = frame.ApplyButton().Enabled();
      qt::QtUser::Click(frame.OkButton());
    });
    frame.Show();
  }

  qt::QtPlatform platform;
  sim::SimClientSite site;
  bool applyWasEnabled = false;
};

TEST_F(QtPropertyFrame, EditsACheckListsItemsAndItsBoxesFollow) {
  auto list = CheckList::Create(platform, &site);
  list->InitProperties();
  list->ListItems()->Add("a");
  list->ListItems()->Add("b");
  PropertyFrame frame(platform, {Ref<Object>(list)});
  Edit<pagCheck>(frame);
  EXPECT_TRUE(applyWasEnabled);
  EXPECT_EQ(Captions(*list->ListItems()), (Strings{"First", "Check 1"}));
  auto* first = qobject_cast<QAbstractButton*>(
      qt::QtPlatform::WidgetOf(list->Boxes()[list->ListItems()->Item(1)->ControlIndex()]));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text().toStdString(), "First");
  // Applying rebuilt the boxes for the two remaining items, so the count includes only the
  // template and those two.
  EXPECT_EQ(list->Boxes().Count(), 3u);  // the template and two boxes
  ASSERT_EQ(platform.Script().ModalForms().size(), 1u);
  EXPECT_FALSE(platform.Script().ModalForms()[0].closedByDefault);
  list->Terminate();
}

TEST_F(QtPropertyFrame, EditsAnOptionListsItemsAndItsButtonsFollow) {
  auto list = OptionList::Create(platform, &site);
  list->InitProperties();
  list->ListItems()->Add("a");
  list->ListItems()->Add("b");
  PropertyFrame frame(platform, {Ref<Object>(list)});
  Edit<pagOption>(frame);
  EXPECT_EQ(Captions(*list->ListItems()), (Strings{"First", "Option 1"}));
  auto* second = qobject_cast<QAbstractButton*>(
      qt::QtPlatform::WidgetOf(list->Buttons()[list->ListItems()->Item(2)->ControlIndex()]));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->text().toStdString(), "Option 1");
  list->Terminate();
}

}  // namespace
}  // namespace kv::test
