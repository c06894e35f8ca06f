/*
 * Runs the shared check-list scenarios on the Qt platform and adds checks that look at the real
 * widgets behind each box. These cover cut captions and tooltips, what Qt's accessibility
 * interface reports, how font, colour and enabled state reach the widgets, and a screenshot saved
 * as PNG. QtCheckList keeps CheckListScenario's set-up and only adds WidgetOf, which maps a host
 * control to its QWidget through qt::QtPlatform.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdlib>

#include "CheckListScenarios.h"
#include "QtUnderTest.h"
#include "qt/Screenshot.h"

namespace kv::test {
namespace {

// The name generator turns the parameter's name into the suffix of each test name.
INSTANTIATE_TEST_SUITE_P(Qt, CheckListScenario, ::testing::Values(conformance::QtUnderTest::Case()),
                         [](const auto& info) { return info.param.name; });

// The same set-up, for what only a real window shows.
class QtCheckList : public CheckListScenario {
 protected:
  QWidget* WidgetOf(host::Control& c) { return qt::QtPlatform::WidgetOf(c); }
};

INSTANTIATE_TEST_SUITE_P(Qt, QtCheckList, ::testing::Values(conformance::QtUnderTest::Case()),
                         [](const auto& info) { return info.param.name; });

const std::string kLong = "A caption far too long for a third of the control";

TEST_P(QtCheckList, BoxesShowCutCaptionsAndTooltipsWithTheWholeOne) {
  list->SetColumns(3);
  list->ListItems()->Add(kLong);
  // Item 4 is the long caption added after Red, Green and Blue; with three columns its box is too
  // narrow for the whole text.
  auto* box = qobject_cast<QAbstractButton*>(WidgetOf(BoxAt(4)));
  ASSERT_NE(box, nullptr);
  const std::string shown = box->text().toStdString();
  EXPECT_NE(shown, kLong);
  // The shown text must be a prefix of the caption followed by three dots.
  EXPECT_TRUE(shown.ends_with("...")) << shown;
  EXPECT_TRUE(kLong.starts_with(shown.substr(0, shown.size() - 3)));
  EXPECT_EQ(box->toolTip().toStdString(), kLong);
}

// What assistive technology reads through Qt's accessibility interface.
TEST_P(QtCheckList, ItemsPresentThemselvesAsCheckBoxesNamedByTheirFullCaptions) {
  list->SetColumns(3);
  list->ListItems()->Add(kLong);
  // Clicking checks item 4, so the cases cover one unchecked short caption and one checked cut
  // caption.
  platform->Click(BoxAt(4));
  struct Expected {
    int16_t item;
    std::string name;
    bool checked;
  } cases[] = {{1, "Red", false}, {4, kLong, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(WidgetOf(BoxAt(c.item)));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::CheckBox);
    EXPECT_TRUE(a->state().checkable);
    EXPECT_EQ(static_cast<bool>(a->state().checked), c.checked);
    // The accessible name is the whole caption, not the cut text drawn on the box.
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), c.name);
  }
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(WidgetOf(list->Frame()));
  // The frame's interface is fetched before the caption is set, so the name it reports must follow
  // later changes.
  list->SetCaption("Colours");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->text(QAccessible::Name).toStdString(), "Colours");
}

TEST_P(QtCheckList, LooksFollowTheControlsProperties) {
  auto font = Font::Create({.name = "DejaVu Serif", .size = 12, .bold = true});
  list->SetFont(font);
  list->SetForeColor(color::Rgb(200, 0, 0));
  list->SetBorderStyle(bdrNone);
  list->SetEnabled(false);
  QWidget* box = WidgetOf(BoxAt(1));
  EXPECT_EQ(box->font().family().toStdString(), "DejaVu Serif");
  EXPECT_TRUE(box->font().bold());
  // The fore colour is expected in the palette's WindowText role for the active group.
  EXPECT_EQ(box->palette().color(QPalette::Active, QPalette::WindowText), QColor(200, 0, 0));
  EXPECT_FALSE(box->isEnabled());
  auto* frame = qobject_cast<QGroupBox*>(WidgetOf(list->Frame()));
  ASSERT_NE(frame, nullptr);
  // The frame is a QGroupBox, and disabling the list disables it as well as the box.
  EXPECT_FALSE(frame->isEnabled());
  // A change of the shared font object reaches every box at once.
  font->SetItalic(true);
  EXPECT_TRUE(WidgetOf(BoxAt(3))->font().italic());
}

// Written where KV_SCREENSHOT_DIR points, else into a temporary folder.
TEST_P(QtCheckList, ScreenshotOfAThreeColumnListWithACutCaption) {
  list->SetCaption("Colours");
  list->SetColumns(3);
  for (const char* c : {"Cyan", "Magenta", "Yellow"}) list->ListItems()->Add(c);
  list->ListItems()->Add(kLong);
  list->ListItems()->Item(2)->SetChecked(true);
  list->ListItems()->Item(6)->SetChecked(true);

  const QImage shot = qt::Grab(list->Surface());
  const double tpp = dynamic_cast<conformance::QtUnderTest&>(*platform).Qt().TwipsPerPixel();
  // The expected size is converted from twips to logical pixels; dividing by devicePixelRatio
  // undoes high-DPI scaling of the grab.
  EXPECT_EQ(shot.size() / shot.devicePixelRatio(), QSize(3240 / tpp, 2325 / tpp));
  EXPECT_NE(qt::Grab(BoxAt(2)), qt::Grab(BoxAt(1)));  // checked and unchecked differ

  // QTemporaryDir removes its folder when it goes out of scope, so without KV_SCREENSHOT_DIR the
  // file lasts only for this test.
  QTemporaryDir temp;
  const char* dir = std::getenv("KV_SCREENSHOT_DIR");
  const QString folder = dir ? QString::fromLocal8Bit(dir) : temp.path();
  const std::string path = QDir(folder).filePath("checklist-three-columns.png").toStdString();
  ASSERT_TRUE(qt::SaveScreenshot(list->Surface(), path));
  // Both images are converted to one format, so the comparison looks at pixels rather than at the
  // format the PNG loader chose.
  EXPECT_EQ(QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_ARGB32),
            shot.convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
}  // namespace kv::test
