#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QWidget>

#include <cstdlib>

#include "qt/QtPlatform.h"
#include "qt/QtUser.h"
#include "qt/Screenshot.h"

namespace kv::qt {
namespace {

// Runs before the application exists: every window of this program is drawn at twice
// its logical size.
const bool kScaled = setenv("QT_SCALE_FACTOR", "2", 1) == 0;

TEST(ScaleFactor2, TwipsStayLogicalPixelsWhileTheScreenDrawsTwiceAsMany) {
  ASSERT_TRUE(kScaled);
  QtPlatform platform;
  EXPECT_DOUBLE_EQ(platform.TwipsPerPixel(), 15);
  auto s = platform.CreateUserControl(3000, 1500);
  auto box = s->CreateCheckBox(*s, {150, 300, 1500, 255});
  box->SetCaption("Scaled");
  QtUser::Show(*s);

  EXPECT_EQ(QtPlatform::WidgetOf(*box)->geometry(), QRect(10, 20, 100, 17));
  const QImage shot = Grab(*s);
  EXPECT_EQ(shot.size(), QSize(400, 200));  // device pixels
  EXPECT_DOUBLE_EQ(shot.devicePixelRatio(), 2);

  // Text is measured in logical pixels too: the same twips as without scaling.
  const QFontMetricsF metrics(QtPlatform::WidgetOf(*s)->font());
  EXPECT_FLOAT_EQ(s->TextWidth("Scaled text"),
                  static_cast<float>(metrics.horizontalAdvance("Scaled text") * 15));
}

}  // namespace
}  // namespace kv::qt
