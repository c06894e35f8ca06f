/*
 * Checks that Grab renders a control, a surface or a form that was never shown into an image whose
 * pixel size is the control's twips divided by 15. It also checks that those images change with
 * check state, colour and visibility, and that SaveScreenshot writes the same picture to a PNG
 * file and returns false when the write fails.
 */
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "QtFixture.h"
#include "qt/Screenshot.h"

namespace kv::qt::testing {
namespace {

using Screenshots = QtFixture;

TEST_F(Screenshots, ACheckedBoxLooksDifferentFromAnUncheckedOneAndTheSameAgainAfter) {
  auto box = S().CreateCheckBox(S(), {150, 150, 1500, 255});
  box->SetCaption("Check 1");
  // 1500 by 255 twips at 15 twips per pixel give the 100 by 17 pixel image checked next.
  const QImage unchecked = Grab(*box);
  ASSERT_EQ(unchecked.size(), QSize(100, 17));
  box->SetValue(1);
  const QImage checked = Grab(*box);
  box->SetValue(2);
  const QImage greyed = Grab(*box);
  box->SetValue(0);

  EXPECT_NE(checked, unchecked);
  EXPECT_NE(greyed, checked);
  EXPECT_NE(greyed, unchecked);
  // Setting the value back to 0 must give exactly the first image again, so the three images
  // differ only by the box's state.
  EXPECT_EQ(Grab(*box), unchecked);
}

TEST_F(Screenshots, ASurfaceShowsItsVisibleChildrenInTheirColours) {
  auto red = S().CreatePictureBox(S(), {0, 0, 1500, 1500});
  auto blue = S().CreatePictureBox(S(), {1500, 0, 1500, 1500});
  red->SetBackColor(color::Rgb(255, 0, 0));
  blue->SetBackColor(color::Rgb(0, 0, 255));
  const QImage before = Grab(S());
  EXPECT_EQ(before.size(), QSize(320, 240));
  // Each picture box is 1500 twips, so 100 pixels, wide: x 50 lies in the red one and x 150 in the
  // blue one.
  EXPECT_EQ(before.pixelColor(50, 50), QColor(255, 0, 0));
  EXPECT_EQ(before.pixelColor(150, 50), QColor(0, 0, 255));

  blue->SetVisible(false);
  EXPECT_NE(Grab(S()).pixelColor(150, 50), QColor(0, 0, 255));
}

TEST_F(Screenshots, AFormNeverShownCanBeWrittenToAPngFile) {
  auto form = platform_.CreateForm(3000, 1500);
  auto label = form->CreateLabel(*form, {120, 120, 2000, 300});
  label->SetCaption("About");
  QTemporaryDir dir;
  const std::string path = QDir(dir.path()).filePath("form.png").toStdString();

  ASSERT_TRUE(SaveScreenshot(*form, path));
  QImage read(QString::fromStdString(path));
  EXPECT_EQ(read.size(), QSize(200, 100));
  // Both images are converted to one format, so the comparison looks only at pixels and not at the
  // format the file was read back in.
  EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32),
            Grab(*form).convertToFormat(QImage::Format_ARGB32));
  EXPECT_FALSE(SaveScreenshot(*form, QDir(dir.path()).filePath("no/such/dir.png").toStdString()));
}

}  // namespace
}  // namespace kv::qt::testing
