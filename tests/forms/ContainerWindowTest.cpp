/*
 * Drives a ContainerWindow on the Qt platform with no user present. Each test gets a fresh
 * temporary directory holding a SQLite registry, named through KVLISTS_REGISTRY and opened as a
 * RegistryStore. The component module is registered into it, and a platform, an activator and the
 * window are built on that registry. The window then opens the showcase form. Tests select
 * controls, assign through the property grid or send mouse events to the design overlay. They
 * check results by late-bound reads, by the message boxes the platform's script records and by the
 * window's state. TearDown destroys everything in reverse order and removes the directory.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "ContainerWindow.h"
#include "DesignOverlay.h"
#include "PropertyGrid.h"
#include "component/ComponentFile.h"
#include "forms/FormReader.h"
#include "forms/LateBound.h"
#include "qt/QtPlatform.h"
#include "registry/RegistryStore.h"

// The container window on the Qt platform, unattended: the designer's property list,
// selection and moves, mode switches and the Items page.
namespace kv::forms {
namespace {

namespace fs = std::filesystem;
using namespace com;

class ContainerWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep parallel runs and separate tests from sharing a
    // registry file.
    dir_ = fs::temp_directory_path() /
           ("kvforms-window-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ::setenv("KVLISTS_REGISTRY", (dir_ / "registry.sqlite").c_str(), 1);
    // Opened on the same file the environment variable names, before the component file is opened
    // and registered.
    registry_ = std::make_unique<RegistryStore>(dir_ / "registry.sqlite");
    std::string error;
    auto file = component::ComponentFile::Open(KVLISTS_MODULE, error);
    ASSERT_TRUE(file) << error;
    ASSERT_EQ(file->RegisterServer(), S_OK);
    // Unattended with a fixed logical DPI of 96, so twip-to-pixel conversions in the tests are
    // exact (15 twips per pixel).
    qt::QtPlatform::Options o;
    o.unattended = true;
    o.logicalDpi = 96;
    o.registry = registry_.get();
    platform_ = std::make_unique<qt::QtPlatform>(o);
    activator_ = std::make_unique<component::Activator>(*registry_);
    window = std::make_unique<ContainerWindow>(*platform_, *activator_, log);
    window->show();
    window->Open(FormReader::ReadFile(KV_EXAMPLES_DIR "/showcase.kvform"), "showcase.kvform", true);
    window->Settle();
  }
  void TearDown() override {
    // Destroyed in reverse order of creation, the window first, since it was built from the
    // platform and the activator.
    window.reset();
    activator_.reset();
    platform_.reset();
    registry_.reset();
    ::unsetenv("KVLISTS_REGISTRY");
    fs::remove_all(dir_);
  }

  // The property list: each row's name and its editor.
  std::vector<std::string> Rows() const {
    std::vector<std::string> names;
    // Reads column 0 of each row, in the order the grid shows.
    for (int r = 0; r < window->Grid().rowCount(); ++r)
      names.push_back(window->Grid().item(r, 0)->text().toStdString());
    return names;
  }
  QWidget* Editor(const std::string& property) const {
    // Finds the row whose name matches exactly and returns its column-1 cell widget, or nullptr
    // when no row has that name.
    for (int r = 0; r < window->Grid().rowCount(); ++r)
      if (window->Grid().item(r, 0)->text().toStdString() == property)
        return window->Grid().cellWidget(r, 1);
    return nullptr;
  }
  std::string Value(const std::string& control, const std::string& path) const {
    // Evaluates a dotted path on the named control's object and returns the result as variant
    // text.
    return LateBound::Evaluate(window->Host().Object(control), path).value.Text();
  }
  // A mouse button event on the designer's overlay, at pixels of the form.
  void Mouse(QEvent::Type type, QPoint at) {
    QWidget* overlay = &window->Overlay();
    // The position is in overlay pixels and mapToGlobal supplies the global one. Press and move
    // carry the left button as held, while release carries no held buttons. sendEvent delivers it
    // at once.
    QMouseEvent e(type, QPointF(at), QPointF(overlay->mapToGlobal(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(overlay, &e);
  }
  qt::QtPlatform& Platform() { return *platform_; }
  fs::path Dir() const { return dir_; }

  EventLog log;
  std::unique_ptr<ContainerWindow> window;

 private:
  fs::path dir_;
  std::unique_ptr<RegistryStore> registry_;
  std::unique_ptr<qt::QtPlatform> platform_;
  std::unique_ptr<component::Activator> activator_;
};

TEST_F(ContainerWindowTest, PropertyListShowsTheBrowsableMembersWithEditorsByType) {
  // The rows and their order are the OptionList's browsable properties; the editor widget depends
  // on the property's type.
  window->Select("Slot");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"ListItems", "SelectedItem", "BorderStyle", "Caption",
                                              "MousePointer", "Enabled", "Spacing", "Font",
                                              "BackColor", "ForeColor", "Columns", "ScrollBars"}));
  auto* caption = qobject_cast<QLineEdit*>(Editor("Caption"));
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), "Delivery slot");
  auto* border = qobject_cast<QComboBox*>(Editor("BorderStyle"));
  ASSERT_NE(border, nullptr);
  EXPECT_EQ(border->currentText(), "1 - bdrFixedSingle");
  EXPECT_EQ(border->count(), 2);
  auto* scroll = qobject_cast<QComboBox*>(Editor("ScrollBars"));
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->currentText(), "True");
  auto* back = qobject_cast<QPushButton*>(Editor("BackColor"));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->text(), "&&H8000000F&&");  // one ampersand each on the button
  // The colour button offers its choices through a menu.
  ASSERT_NE(back->menu(), nullptr);
  auto* font = qobject_cast<QPushButton*>(Editor("Font"));
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->text(), "Sans Serif, 8.25 pt");
}

TEST_F(ContainerWindowTest, RefusedEditIsReportedWithItsNumberAndText) {
  window->Select("Toppings");
  // Clears earlier boxes so that exactly the one raised by this edit is counted.
  Platform().Script().ClearRecord();
  window->Grid().Assign("Columns", "0");
  window->Settle();
  ASSERT_EQ(Platform().Script().Boxes().size(), 1u);
  const auto& box = Platform().Script().Boxes()[0];
  // -2147221504 is 0x80040000 read as a signed 32-bit number: 2147745792 − 4294967296.
  EXPECT_EQ(box.prompt,
            "Columns = 0: Error -2147221504 (0x80040000): The Columns property must be greater "
            "than or equal to 1.");
  EXPECT_EQ(box.style, host::mb::Critical);
  // The refused value reaches neither the control nor its editor, and the form stays unchanged.
  EXPECT_EQ(Value("Toppings", "Columns"), "2");
  EXPECT_EQ(qobject_cast<QLineEdit*>(Editor("Columns"))->text(), "2");
  EXPECT_FALSE(window->Host().Dirty());
}

TEST_F(ContainerWindowTest, AcceptedEditReachesTheControlAndMarksTheFormChanged) {
  window->Select("Toppings");
  window->Grid().Assign("Columns", "3");
  window->Settle();
  EXPECT_TRUE(Platform().Script().Boxes().empty());
  EXPECT_EQ(Value("Toppings", "Columns"), "3");
  // Setting Columns also changes ItemsPerCol, and the grid refreshes that row's editor.
  EXPECT_EQ(Value("Toppings", "ItemsPerCol"), "3");
  EXPECT_EQ(qobject_cast<QLineEdit*>(Editor("ItemsPerCol"))->text(), "3");
  EXPECT_TRUE(window->Host().Dirty());
  EXPECT_TRUE(window->windowTitle().endsWith(" * [design]")) << window->windowTitle().toStdString();
}

TEST_F(ContainerWindowTest, ClickSelectsTheControlUnderThePointerAndDragMovesIt) {
  // Toppings lies at 240, 240 twips, 4320 × 1800: pixels 16, 16, 288 × 120.
  Mouse(QEvent::MouseButtonPress, {400, 60});
  Mouse(QEvent::MouseButtonRelease, {400, 60});
  // x = 400 is right of Toppings, which spans pixels 16 to 304, so the click lands on Slot.
  EXPECT_EQ(window->Overlay().Selected(), "Slot");
  Mouse(QEvent::MouseButtonPress, {600, 228});  // below every control
  // Selection is cleared on the press itself, before the release.
  EXPECT_EQ(window->Overlay().Selected(), "");
  Mouse(QEvent::MouseButtonRelease, {600, 228});

  Mouse(QEvent::MouseButtonPress, {100, 60});
  EXPECT_EQ(window->Overlay().Selected(), "Toppings");
  Mouse(QEvent::MouseMove, {120, 70});
  Mouse(QEvent::MouseButtonRelease, {120, 70});
  // 240 + 20 × 15 = 540 and 240 + 10 × 15 = 390, each on the 60-twip grid.
  const FormControl& moved = window->Host().Find("Toppings")->layout;
  // Top was 390, halfway between 360 and 420, and the test expects 420.
  EXPECT_EQ(moved.left, 540);
  EXPECT_EQ(moved.top, 420);
  EXPECT_TRUE(window->Host().Dirty());
  HWND handle = nullptr;
  // On this platform the window handle from IOleWindow is a host::Surface, whose widget is then
  // found.
  window->Host().Find("Toppings")->ole.As<IOleWindow>(IID_IOleWindow)->GetWindow(&handle);
  const QWidget* w = qt::QtPlatform::WidgetOf(*static_cast<host::Surface*>(handle));
  // 540 / 15 = 36 and 420 / 15 = 28: the moved widget sits at the saved twips converted to pixels.
  EXPECT_EQ(w->pos(), QPoint(36, 28));
}

TEST_F(ContainerWindowTest, RunModeRecreatesTheControlsWithoutTheDesigner) {
  window->Select("Toppings");
  window->Grid().Assign("Caption", "Sauces");
  // Kept so that the test can show that run mode replaces the control's object.
  IDispatch* before = window->Host().Object("Toppings");
  window->SetDesign(false);
  window->Settle();
  EXPECT_TRUE(window->Host().UserMode());
  EXPECT_FALSE(window->Overlay().isVisible());
  // The control is a new object but keeps the Caption assigned in design mode; Click returns ""
  // when it succeeds and logs the event with the item's index.
  EXPECT_NE(window->Host().Object("Toppings"), before);
  EXPECT_EQ(Value("Toppings", "Caption"), "Sauces");
  EXPECT_EQ(window->Click("Toppings", "Basil"), "");
  EXPECT_EQ(log.Lines().back(), "Toppings.Click(Index=5)");
}

TEST_F(ContainerWindowTest, ItemsPageOpensInThePropertyFrameAndIsPictured) {
  const fs::path picture = Dir() / "page.png";
  // The path is set before Page, which writes a picture of the page there.
  window->SetPagePicture(picture);
  EXPECT_EQ(window->Page("Slot"), "");
  EXPECT_TRUE(fs::exists(picture));
  const QImage image(QString::fromStdString(picture.string()));
  // 5925 / 15 = 395 pixels; the picture must be wider, as it holds both the page and the frame's
  // buttons.
  EXPECT_GT(image.width(), 5925 / 15) << "the page and the frame's buttons";
  EXPECT_EQ(window->Page("Nobody"), "no such control on the form");
}

}  // namespace
}  // namespace kv::forms
