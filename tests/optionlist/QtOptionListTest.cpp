#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdlib>

#include "OptionListScenarios.h"
#include "QtUnderTest.h"
#include "qt/QtPlatform.h"
#include "qt/QtUser.h"
#include "qt/Screenshot.h"

namespace kv::test {
namespace {

INSTANTIATE_TEST_SUITE_P(Qt, OptionListScenario,
                         ::testing::Values(conformance::QtUnderTest::Case()),
                         [](const auto& info) { return info.param.name; });

// The same scenarios' set-up, for what only a real window shows.
class QtOptionList : public OptionListScenario {};

INSTANTIATE_TEST_SUITE_P(Qt, QtOptionList, ::testing::Values(conformance::QtUnderTest::Case()),
                         [](const auto& info) { return info.param.name; });

TEST_P(QtOptionList, TooltipOfAButtonIsItsItemsFullCaption) {
  list->SetColumns(4);
  const std::string caption = "A caption far too long for a quarter of the control";
  list->ListItems()->Add(caption);
  QWidget* w = qt::QtPlatform::WidgetOf(ButtonAt(1));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->toolTip().toStdString(), caption);
}

// What assistive technology reads through Qt's accessibility interface.
TEST_P(QtOptionList, ItemsPresentThemselvesAsRadioButtonsNamedByTheirFullCaptions) {
  list->SetColumns(4);
  const std::string longCaption = "A caption far too long for a quarter of the control";
  Fill(0);
  list->ListItems()->Add(longCaption);
  list->ListItems()->Add("Short");
  platform->Click(ButtonAt(1));
  auto accessible = [&](int16_t i) {
    return QAccessible::queryAccessibleInterface(qt::QtPlatform::WidgetOf(ButtonAt(i)));
  };
  struct Expected {
    std::string name;
    bool checked;
  };
  auto expect = [&](const std::vector<Expected>& items) {
    for (int16_t i = 1; i <= static_cast<int16_t>(items.size()); ++i) {
      SCOPED_TRACE("item " + std::to_string(i));
      QAccessibleInterface* a = accessible(i);
      ASSERT_NE(a, nullptr);
      EXPECT_EQ(a->role(), QAccessible::RadioButton);
      EXPECT_TRUE(a->state().checkable);
      EXPECT_EQ(static_cast<bool>(a->state().checked), items[i - 1].checked);
      EXPECT_EQ(a->text(QAccessible::Name).toStdString(), items[i - 1].name);
    }
  };
  ASSERT_NE(ButtonAt(1).Caption(), longCaption);  // the screen shows it cut
  expect({{longCaption, true}, {"Short", false}});

  // Pressing through the accessibility interface selects as a click does.
  events.Take();
  accessible(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(events.Take(), std::vector<std::string>{"Click"});
  expect({{longCaption, false}, {"Short", true}});
}

// Written where KV_SCREENSHOT_DIR points, else into a temporary folder.
TEST_P(QtOptionList, ScreenshotOfAScrolledTwoColumnListWithASelection) {
  list->SetCaption("Choose one");
  list->SetColumns(2);
  Fill(24);  // twelve rows per column, seven of them in view
  platform->Click(ButtonAt(17));
  list->SetTopRow(4);
  ASSERT_TRUE(list->VScroll().Visible());

  const QImage shot = qt::Grab(list->Surface());
  const double tpp = dynamic_cast<qt::QtPlatform&>(platform->Get()).TwipsPerPixel();
  EXPECT_EQ(shot.size() / shot.devicePixelRatio(), QSize(4875 / tpp, 2640 / tpp));
  // The selected button looks different from its unselected neighbour in the same column.
  EXPECT_NE(qt::Grab(ButtonAt(17)), qt::Grab(ButtonAt(18)));
  // Scrolled: rows 4 to 10 are in view, so the first row is not.
  const QImage scrolled = shot;
  list->SetTopRow(1);
  EXPECT_NE(qt::Grab(list->Surface()), scrolled);

  QTemporaryDir temp;
  const char* dir = std::getenv("KV_SCREENSHOT_DIR");
  const QString folder = dir ? QString::fromLocal8Bit(dir) : temp.path();
  const std::string path = QDir(folder).filePath("optionlist-scrolled.png").toStdString();
  list->SetTopRow(4);
  ASSERT_TRUE(qt::SaveScreenshot(list->Surface(), path));
  EXPECT_EQ(QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_ARGB32),
            scrolled.convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
}  // namespace kv::test
