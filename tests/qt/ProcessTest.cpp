/*
 * Covers process-level services of the Qt platform: starting programs, testing for files, pumping
 * events on a virtual or machine clock, the screen and control mouse pointers, and the
 * application's version information. Unattended fixtures use a virtual clock that moves only by
 * the waits passed to ProcessPendingMessages, so timing tests finish at once. A separate platform
 * built with the virtual clock off shows that a long wait returns as soon as an event arrives.
 */
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include "QtFixture.h"
#include "common/VersionInfo.h"
#include "qt/Cursors.h"

namespace kv::qt::testing {
namespace {

using Process = QtFixture;

TEST_F(Process, StartingAProgramThatCannotStartIsError53) {
  // An empty line, a blank line, an empty quoted program, a missing path and a web address all
  // expect FileNotFound. A quoted program followed by a quoted argument containing blanks starts
  // without error.
  struct Case {
    const char* line;
    int32_t error;
  } cases[] = {
      {"", errc::FileNotFound},
      {"   \t ", errc::FileNotFound},
      {"\"\" arg", errc::FileNotFound},
      {"/no/such/program --flag", errc::FileNotFound},
      {"https://lists.korvane.example/", errc::FileNotFound},
      {"/bin/true", 0},
      {"\"/bin/true\" \"an argument with blanks\" $HOME", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ErrorOf([&] { platform_.StartProgram(c.line, host::WindowMode::NormalFocus); }),
              c.error);
  }
}

TEST_F(Process, FileExistsOnlyForFiles) {
  QTemporaryDir dir;
  // The file is created empty, because only its existence is tested.
  const QString file = QDir(dir.path()).filePath("MSINFO32.EXE");
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_TRUE(platform_.FileExists(file.toStdString()));
  // A directory, a missing name and an empty path all count as not existing.
  EXPECT_FALSE(platform_.FileExists(dir.path().toStdString()));
  EXPECT_FALSE(platform_.FileExists(QDir(dir.path()).filePath("missing").toStdString()));
  EXPECT_FALSE(platform_.FileExists(""));
}

TEST_F(Process, PumpingHandlesPendingEventsAndDeferredDeletions) {
  int handled = 0;
  // A zero-delay timer and a deferred deletion are both left pending; one pump with zero wait must
  // handle both.
  QTimer::singleShot(0, [&] { ++handled; });
  QPointer<QObject> doomed = new QObject;
  doomed->deleteLater();
  platform_.ProcessPendingMessages(std::chrono::milliseconds(0));
  EXPECT_EQ(handled, 1);
  EXPECT_TRUE(doomed.isNull());
}

TEST_F(Process, OnTheVirtualClockTimeMovesOnlyWhenMessagesArePumped) {
  ASSERT_TRUE(platform_.VirtualClock());  // unattended
  const int64_t start = platform_.NowSeconds();
  // On the virtual clock, a 3-second wait advances NowSeconds by exactly 3, and the one-hour wait
  // below advances it by 3600 more.
  platform_.ProcessPendingMessages(std::chrono::seconds(3));
  EXPECT_EQ(platform_.NowSeconds(), start + 3);
  platform_.ProcessPendingMessages(std::chrono::hours(1));
  EXPECT_EQ(platform_.NowSeconds(), start + 3 + 3600);

  // A splash that waits for the next second, polling without a wait, ends by itself.
  const int64_t from = platform_.NowSeconds();
  int polls = 0;
  // The loop stops after 5000 polls, so a clock that never moves fails the check below instead of
  // hanging. The test expects the next second to arrive within 1000 zero-wait pumps.
  while (platform_.NowSeconds() == from && polls < 5000) {
    platform_.ProcessPendingMessages(std::chrono::milliseconds(0));
    ++polls;
  }
  EXPECT_LE(polls, 1000);
}

TEST(MachineClock, AWaitEndsAsSoonAsAnEventArrives) {
  QtPlatform::Options o;
  o.virtualClock = false;
  QtPlatform platform(o);
  int handled = 0;
  QTimer::singleShot(0, [&] { ++handled; });
  platform.ProcessPendingMessages(std::chrono::hours(1));  // returns with the event
  EXPECT_EQ(handled, 1);
}

TEST(CursorShapeOf, MapsEveryPointerConstant) {
  struct Case {
    // When known is false, CursorShapeOf is expected to return false and leave the shape as it
    // was, which is why each case starts from ArrowCursor. Value 99 maps to the pointing hand,
    // while 16 and -1 are unknown.
    int16_t pointer;
    bool known;
    Qt::CursorShape shape;
  } cases[] = {
      {0, true, Qt::ArrowCursor},    {1, true, Qt::ArrowCursor},
      {2, true, Qt::CrossCursor},    {3, true, Qt::IBeamCursor},
      {5, true, Qt::SizeAllCursor},  {6, true, Qt::SizeBDiagCursor},
      {7, true, Qt::SizeVerCursor},  {8, true, Qt::SizeFDiagCursor},
      {9, true, Qt::SizeHorCursor},  {10, true, Qt::UpArrowCursor},
      {11, true, Qt::WaitCursor},    {12, true, Qt::ForbiddenCursor},
      {13, true, Qt::BusyCursor},    {14, true, Qt::WhatsThisCursor},
      {15, true, Qt::SizeAllCursor}, {99, true, Qt::PointingHandCursor},
      {16, false, Qt::ArrowCursor},  {-1, false, Qt::ArrowCursor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pointer);
    Qt::CursorShape shape = Qt::ArrowCursor;
    EXPECT_EQ(CursorShapeOf(c.pointer, shape), c.known);
    EXPECT_EQ(shape, c.shape);
  }
}

TEST_F(Process, TheScreenPointerOverridesEveryWidgetsUntilDefaultIsBack) {
  // The screen-wide pointer is applied as the application's override cursor.
  platform_.SetMousePointer(host::pointer::Hourglass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  platform_.SetMousePointer(host::pointer::Custom);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
  // An unknown pointer value fails and leaves the previous pointer in place.
  EXPECT_EQ(ErrorOf([&] { platform_.SetMousePointer(16); }), errc::InvalidPropertyValue);
  EXPECT_EQ(platform_.MousePointer(), host::pointer::Custom);
  platform_.SetMousePointer(host::pointer::Default);
  // Setting Default removes the override entirely, rather than setting an arrow.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Process, ALabelShowsItsOwnPointer) {
  auto label = S().CreateLabel(S(), {0, 0, 1500, 255});
  label->SetMousePointer(host::pointer::Custom);
  EXPECT_EQ(W(*label)->cursor().shape(), Qt::PointingHandCursor);
  label->SetMousePointer(host::pointer::Default);
  // With WA_SetCursor cleared, the label has no cursor of its own and shows its parent's.
  EXPECT_FALSE(W(*label)->testAttribute(Qt::WA_SetCursor));
}

TEST(AppInfo, IsTheComponentsVersionInformationUnlessTheApplicationGivesItsOwn) {
  QtPlatform byDefault;
  // A platform built without options takes its title, company and version numbers from the
  // component's version information.
  EXPECT_EQ(byDefault.App().title, "Lists");
  EXPECT_EQ(byDefault.App().companyName, "Korvane");
  EXPECT_EQ(byDefault.App().major, 2);
  EXPECT_EQ(byDefault.App().minor, 1);
  EXPECT_EQ(byDefault.App().revision, 84);
  QtPlatform::Options o;
  // An AppInfo passed in the options replaces all of those values.
  o.app = host::AppInfo{"Demo", "Someone", "(c)", 1, 2, 3};
  QtPlatform own(o);
  EXPECT_EQ(own.App().title, "Demo");
  EXPECT_EQ(own.App().revision, 3);
}

}  // namespace
}  // namespace kv::qt::testing
