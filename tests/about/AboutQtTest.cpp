#include <gtest/gtest.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "about/AboutPicture.h"
#include "about/frmAbout.h"
#include "common/VersionInfo.h"
#include "qt/QtPlatform.h"
#include "qt/QtUser.h"
#include "registry/RegistryStore.h"
#include "resources/ControlIcon.h"

namespace kv {
namespace {

namespace reg = host::reg;

qt::QtPlatform::Options At96Dpi(host::RegistryReader* registry = nullptr) {
  qt::QtPlatform::Options o;
  o.logicalDpi = 96;
  o.unattended = true;
  o.registry = registry;
  return o;
}

// The dialog on Qt: the layout follows Qt's own text height, the colours reach the
// screen, and the picture taken of it is what docs/about-dialog.png shows. Set
// KV_SCREENSHOT_DIR to write the picture there.
TEST(AboutQtTest, DialogLaysItselfOutFromQtTextHeightAndDrawsTheLinkBlue) {
  qt::QtPlatform platform(At96Dpi());
  AboutPicture() = resources::ControlIcon();
  frmAbout dialog(platform);
  QImage shot;
  platform.Script().ScriptModal([&](host::FormWindow& f) {
    const auto bottom = [](const host::Control& c) { return c.Top() + c.Height(); };
    const double textHeight = f.TextHeight(dialog.lblComments().Caption());
    EXPECT_GT(textHeight, 0);
    EXPECT_EQ(dialog.lblComments().Height(), textHeight);
    EXPECT_EQ(dialog.lblWebAddress().Top(), 1272 + textHeight + 174);
    EXPECT_EQ(dialog.Line1(1).Y1(), bottom(dialog.lblWebAddress()) + 174);
    EXPECT_EQ(dialog.Line1(0).Y1(), dialog.Line1(1).Y1() + 14);
    EXPECT_EQ(dialog.lblDisclaimer().Top(), bottom(dialog.lblWebAddress()) + 360);
    EXPECT_EQ(f.ClientHeight(), bottom(dialog.lblDisclaimer()) + 120);
    EXPECT_EQ(dialog.cmdSysInfo().Top(), f.ClientHeight() - 345 - 120);
    shot = qt::QtPlatform::WidgetOf(f)->grab().toImage();
    qt::QtUser::Click(dialog.cmdOK());
  });
  dialog.Show();
  AboutPicture().Reset();
  ASSERT_EQ(platform.Script().ModalForms().size(), 1u);
  EXPECT_FALSE(platform.Script().ModalForms()[0].closedByDefault) << "OK closed it";

  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.width() / shot.devicePixelRatio(), 5730 / 15);
  // Somewhere on the web address's line the text is drawn in pure blue.
  bool blue = false;
  const int top = 1836 / 15;  // at least this low: the comments are one line or more
  for (int y = top; y < shot.height() && !blue; ++y)
    for (int x = 0; x < shot.width() && !blue; ++x) blue = shot.pixelColor(x, y) == Qt::blue;
  EXPECT_TRUE(blue);
  if (const char* dir = std::getenv("KV_SCREENSHOT_DIR")) {
    const std::string path = (std::filesystem::path(dir) / "about-dialog.png").string();
    EXPECT_TRUE(shot.save(QString::fromStdString(path)));
  }
}

// The quick wait lasts until the wall clock's second moves on, sleeping in the event loop
// rather than spinning on the processor.
TEST(AboutQtTest, QuickModeClosesWithinASecondWithoutBurningTheProcessor) {
  qt::QtPlatform platform(At96Dpi());
  frmAbout dialog(platform);
  const auto wallStart = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  dialog.SetQuickUnload(true);
  const double cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  ASSERT_EQ(platform.Script().ModalForms().size(), 1u);
  EXPECT_FALSE(platform.Script().ModalForms()[0].closedByDefault) << "it closed itself";
  EXPECT_LT(wall, 2.0);
  // Waiting in the event loop costs a few milliseconds; spinning costs a good part of the wait.
  EXPECT_LT(cpu, 0.05 + wall / 10) << "the wait spun for " << cpu << " s of " << wall << " s";
}

// The platform's registry is a store the user may only read: reading a value must not
// ask for more than read access.
TEST(AboutQtTest, GetKeyValueReadsAStoreThatRefusesWriting) {
  std::string dir = (std::filesystem::temp_directory_path() / "kvaboutXXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  const std::filesystem::path file = std::filesystem::path(dir) / "registry.sqlite";
  {
    RegistryStore writer(file);
    ASSERT_EQ(writer.SetString(reg::LocalMachine, "SOFTWARE\\Kv", "PATH", "viewer --info"), 0);
  }
  {
    RegistryStore store(file, RegistryStore::Mode::ReadOnly);
    qt::QtPlatform platform(At96Dpi(&store));
    frmAbout dialog(platform);
    std::string value;
    EXPECT_TRUE(dialog.GetKeyValue(reg::LocalMachine, "SOFTWARE\\Kv", "PATH", value));
    EXPECT_EQ(value, "viewer --info");
    EXPECT_FALSE(dialog.GetKeyValue(reg::LocalMachine, "SOFTWARE\\Kv", "Missing", value));
    EXPECT_EQ(value, "");
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kv
