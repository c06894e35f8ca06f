/*
 * Implements the host platform on Qt Widgets. The constructor ensures a QApplication, fixes the
 * DPI, creates the shared context and event router, and chooses the unattended mode and the clock.
 * Dialogs either run modally or go to the context's script. The virtual clock advances only in
 * ProcessPendingMessages, and registry reads go to a supplied reader or to an owned empty one.
 */
#include "qt/QtPlatform.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include "common/CommandLine.h"
#include "common/Error.h"
#include "common/VersionInfo.h"
#include "qt/Cursors.h"
#include "qt/EventRouter.h"
#include "qt/QtAccessible.h"
#include "qt/QtControl.h"
#include "qt/QtForm.h"
#include "qt/QtPropertyPage.h"
#include "qt/QtUserControl.h"

namespace kv::qt {

namespace {
// A registry with no keys at all.
class EmptyRegistry : public host::RegistryReader {
 public:
  // Every open fails with FileNotFound and a zero handle, so no key exists; queries and closes
  // report InvalidHandle.
  int32_t OpenKey(host::reg::Key, std::string_view, uint32_t, host::reg::Key& opened) override {
    opened = 0;
    return host::reg::FileNotFound;
  }
  int32_t QueryValue(host::reg::Key, std::string_view, uint32_t&, std::span<uint8_t>,
                     uint32_t& size) override {
    size = 0;
    return host::reg::InvalidHandle;
  }
  int32_t CloseKey(host::reg::Key) override { return host::reg::InvalidHandle; }
};

QString ToQ(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The prompt as a message box shows it: CR LF and CR are line breaks.
QString Prompt(std::string_view s) {
  QString q = ToQ(s);
  // CR LF is replaced first so that it yields one break, not two: "a\r\nb" becomes "a\nb".
  q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  q.replace(u'\r', u'\n');
  return q;
}

QMessageBox::StandardButton ButtonOf(host::Answer a) {
  switch (a) {
    case host::Answer::Ok:
      return QMessageBox::Ok;
    case host::Answer::Cancel:
      return QMessageBox::Cancel;
    case host::Answer::Abort:
      return QMessageBox::Abort;
    case host::Answer::Retry:
      return QMessageBox::Retry;
    case host::Answer::Ignore:
      return QMessageBox::Ignore;
    case host::Answer::Yes:
      return QMessageBox::Yes;
    case host::Answer::No:
      return QMessageBox::No;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(int32_t style) {
  // Only the icon bits of style count; its other flags are masked off.
  switch (style & host::mb::IconMask) {
    case host::mb::Critical:
      return QMessageBox::Critical;
    case host::mb::Question:
      return QMessageBox::Question;
    case host::mb::Exclamation:
      return QMessageBox::Warning;
    case host::mb::Information:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

// These plugins have no real screen, so nobody could answer a dialog.
bool UnattendedPlugin() {
  const QString name = QGuiApplication::platformName();
  return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}
}  // namespace

QApplication& QtPlatform::Application() {
  // An existing QApplication, whoever made it, is used as it is.
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
  // Kept for the rest of the process: Qt does not take well to a second application.
  static int argc = 1;
  static char name[] = "kvlists";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

QtPlatform::QtPlatform() : QtPlatform(Options{}) {}

QtPlatform::QtPlatform(Options o) {
  Application();
  // Fallback order: the Options value, then the primary screen, then 96 when there is no screen.
  double dpi = 96;
  if (o.logicalDpi)
    dpi = *o.logicalDpi;
  else if (const QScreen* screen = QGuiApplication::primaryScreen())
    dpi = screen->logicalDotsPerInch();
  InstallAccessibility();
  ctx_ = std::make_shared<QtContext>(dpi);
  ctx_->SetUnattended(o.unattended.value_or(UnattendedPlugin()));
  router_ = std::make_unique<EventRouter>(ctx_);
  if (o.registry) {
    registry_ = o.registry;
  } else {
    emptyRegistry_ = std::make_unique<EmptyRegistry>();
    registry_ = emptyRegistry_.get();
  }
  app_ = o.app ? *o.app : version::MakeAppInfo();
  // Read after SetUnattended, so the default follows the final unattended choice.
  virtualClock_ = o.virtualClock.value_or(ctx_->Unattended());
  const QDateTime now = QDateTime::currentDateTime();
  // Starts at local time: epoch milliseconds plus the UTC offset, so UTC+2 adds 7 200 000 ms.
  virtualMs_ = now.toMSecsSinceEpoch() + int64_t{now.offsetFromUtc()} * 1000;
}

QtPlatform::~QtPlatform() {
  // A pointer other than Default left one override cursor pushed; this pops it.
  if (mousePointer_ != host::pointer::Default) QApplication::restoreOverrideCursor();
}

host::Answer QtPlatform::MsgBox(std::string_view prompt, int32_t style,
                                std::optional<std::string_view> title) {
  if (ctx_->Unattended()) return ctx_->Script().AnswerMessage(prompt, style, title);
  QMessageBox box(IconOf(style), ToQ(title ? *title : app_.title), Prompt(prompt));
  const int32_t count = host::ButtonCount(style);
  QPushButton* byDefault = nullptr;
  const host::Answer defaultAnswer = host::DefaultAnswer(style);
  for (int32_t i = 0; i < count; ++i) {
    const host::Answer a = host::ButtonAt(style, i);
    QPushButton* b = box.addButton(ButtonOf(a));
    // If the default answer is not among the style's buttons, byDefault stays null.
    if (a == defaultAnswer) byDefault = b;
  }
  box.setDefaultButton(byDefault);
  box.exec();
  // Maps the pressed button back through the same style, so the answer is always one the style
  // lists.
  const auto clicked = box.standardButton(box.clickedButton());
  for (int32_t i = 0; i < count; ++i)
    if (ButtonOf(host::ButtonAt(style, i)) == clicked) return host::ButtonAt(style, i);
  // Closed without a button (Esc where the box allows it): Cancel when it has one.
  for (int32_t i = 0; i < count; ++i)
    if (host::ButtonAt(style, i) == host::Answer::Cancel) return host::Answer::Cancel;
  // With no Cancel button either, the style's default answer is returned.
  return defaultAnswer;
}

std::string QtPlatform::InputBox(std::string_view prompt, std::string_view title,
                                 std::string_view defaultText) {
  if (ctx_->Unattended()) return ctx_->Script().AnswerInput(prompt, title, defaultText);
  bool ok = false;
  const QString text = QInputDialog::getText(nullptr, ToQ(title), Prompt(prompt), QLineEdit::Normal,
                                             ToQ(defaultText), &ok);
  // Cancelling gives an empty string, the same as an empty entry.
  return ok ? text.toStdString() : std::string();
}

std::unique_ptr<host::UserControlSurface> QtPlatform::CreateUserControl(host::Twips width,
                                                                        host::Twips height) {
  if (width < 0 || height < 0) Raise(errc::InvalidPropertyValue);
  return std::make_unique<QtUserControl>(ctx_, width, height);
}

std::unique_ptr<host::FormWindow> QtPlatform::CreateForm(host::Twips clientWidth,
                                                         host::Twips clientHeight) {
  if (clientWidth < 0 || clientHeight < 0) Raise(errc::InvalidPropertyValue);
  return std::make_unique<QtForm>(ctx_, clientWidth, clientHeight);
}

std::unique_ptr<host::PropertyPageSurface> QtPlatform::CreatePropertyPage(host::Twips width,
                                                                          host::Twips height) {
  if (width < 0 || height < 0) Raise(errc::InvalidPropertyValue);
  return std::make_unique<QtPropertyPage>(ctx_, width, height);
}

void QtPlatform::SetMousePointer(int16_t v) {
  model::Control::CheckMousePointer(v);
  if (v == mousePointer_) return;
  Qt::CursorShape shape = Qt::ArrowCursor;
  CursorShapeOf(v, shape);
  // Qt's override cursors form a stack: one push when leaving Default, a change while non-default,
  // and one pop on returning, so at most one entry is this platform's.
  if (v == host::pointer::Default)
    QApplication::restoreOverrideCursor();
  else if (mousePointer_ == host::pointer::Default)
    QApplication::setOverrideCursor(QCursor(shape));
  else
    QApplication::changeOverrideCursor(QCursor(shape));
  mousePointer_ = v;
}

int64_t QtPlatform::NowSeconds() {
  // Frozen between pumps: two calls with no ProcessPendingMessages between them return the same
  // second.
  if (virtualClock_) return virtualMs_ / 1000;
  const QDateTime now = QDateTime::currentDateTime();
  // Local seconds: UTC seconds plus the offset, matching the virtual clock's starting point.
  return now.toSecsSinceEpoch() + now.offsetFromUtc();
}

void QtPlatform::ProcessPendingMessages(std::chrono::milliseconds maxWait) {
  if (virtualClock_) {
    // A zero wait still moves the clock by 1 ms so that a polling loop ends: 1000 zero-wait pumps
    // advance one second.
    virtualMs_ += std::max<int64_t>(maxWait.count(), 1);
  } else if (maxWait.count() > 0) {
    // The timer ends the wait when nothing else arrives first.
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(static_cast<int>(maxWait.count()));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Deferred deletions are sent explicitly, so objects given to deleteLater are freed by the time
  // this returns.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool QtPlatform::FileExists(std::string_view path) {
  if (path.empty()) return false;
  const QFileInfo info(ToQ(path));
  return info.exists() && !info.isDir();
}

void QtPlatform::StartProgram(std::string_view commandLine, host::WindowMode /*mode*/) {
  std::vector<std::string> words = SplitCommandLine(commandLine);
  if (words.empty() || words.front().empty()) Raise(errc::FileNotFound);
  QStringList args;
  // The words after the first are the arguments, passed as they are without a shell.
  for (size_t i = 1; i < words.size(); ++i) args << QString::fromStdString(words[i]);
  if (!QProcess::startDetached(QString::fromStdString(words.front()), args))
    Raise(errc::FileNotFound);
}

QWidget* QtPlatform::WidgetOf(host::Control& c) {
  QtControl* q = QtControl::Of(c);
  // Null when c is not a Qt control or its widget is gone.
  return q ? q->Widget() : nullptr;
}

}  // namespace kv::qt
