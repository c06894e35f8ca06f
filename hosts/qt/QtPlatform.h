#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/host/Platform.h"
#include "qt/QtContext.h"
#include "qt/UnattendedScript.h"

class QApplication;
class QWidget;

namespace kv::qt {

class EventRouter;

// The platform on Qt 6 Widgets. Positions and sizes are twips at the seam and logical
// (device-independent) pixels in Qt, converted through the screen's logical DPI (15 twips
// per pixel at 96 DPI, whatever the scale factor). It needs a QApplication (Application()
// makes one when there is none) and must outlive the surfaces it creates.
//
// With a person at the screen, message and input boxes and modal forms are real modal
// dialogs. In an unattended run (the offscreen or minimal Qt platform plugin, or when
// asked) they are answered from the script (Script()) or by their default, recorded, and
// never wait.
//
// Time: the local time of the machine, and ProcessPendingMessages waits for Qt's events.
// On a virtual clock (by default in an unattended run) time starts at the local time and
// moves only when messages are pumped, by the longest wait asked for, so that a loop that
// waits for the clock ends at once and the same way on every run.
class QtPlatform : public host::Platform {
 public:
  struct Options {
    // What App() reports; the component's own version information when not given.
    std::optional<host::AppInfo> app;
    // Where Registry() reads; an empty registry when not given. Not owned.
    host::RegistryReader* registry = nullptr;
    // Unattended or not; by the Qt platform plugin when not given.
    std::optional<bool> unattended;
    // Dots per logical inch; the primary screen's when not given.
    std::optional<double> logicalDpi;
    // A virtual clock or the machine's; virtual in an unattended run when not given.
    std::optional<bool> virtualClock;
  };

  QtPlatform();
  explicit QtPlatform(Options options);
  ~QtPlatform() override;

  // The process's QApplication; makes one (for good) when there is none yet.
  static QApplication& Application();

  // The button pressed; unattended, the scripted answer or the style's default button.
  host::Answer MsgBox(std::string_view prompt, int32_t style,
                      std::optional<std::string_view> title = std::nullopt) override;
  // The text entered, "" when cancelled; unattended, the scripted text or `defaultText`.
  std::string InputBox(std::string_view prompt, std::string_view title,
                       std::string_view defaultText) override;

  // Each raises 380 for a negative size.
  std::unique_ptr<host::UserControlSurface> CreateUserControl(host::Twips width,
                                                              host::Twips height) override;
  std::unique_ptr<host::FormWindow> CreateForm(host::Twips clientWidth,
                                               host::Twips clientHeight) override;
  std::unique_ptr<host::PropertyPageSurface> CreatePropertyPage(host::Twips width,
                                                                host::Twips height) override;

  // The application-wide override cursor; Default restores the widgets' own.
  int16_t MousePointer() const override { return mousePointer_; }
  void SetMousePointer(int16_t v) override;  // 380 for an unknown pointer

  const host::AppInfo& App() const override { return app_; }

  // The local time of day as seconds since the epoch.
  int64_t NowSeconds() override;
  // Handles every pending Qt event, deferred deletions included; with the machine's clock
  // it first waits up to `maxWait` for one to arrive, on the virtual clock it moves the
  // clock on by `maxWait` (at least 1 ms) instead.
  void ProcessPendingMessages(std::chrono::milliseconds maxWait) override;
  // Whether `path` names an existing file (not a folder).
  bool FileExists(std::string_view path) override;
  // Splits the command line without a shell (SplitCommandLine) and starts the program
  // detached. Error 53 for an empty line or a program that cannot be started. Qt cannot
  // choose how another program's window opens: the mode is not passed on.
  void StartProgram(std::string_view commandLine, host::WindowMode mode) override;
  host::RegistryReader& Registry() override { return *registry_; }

  // --- Qt's own ---
  UnattendedScript& Script() { return ctx_->Script(); }
  bool Unattended() const { return ctx_->Unattended(); }
  void SetUnattended(bool v) { ctx_->SetUnattended(v); }
  bool VirtualClock() const { return virtualClock_; }
  const QtCallCounter& Counter() const { return ctx_->Counter(); }
  // Texts measured by Qt so far (not answered from the cache).
  uint64_t TextMeasurements() const { return ctx_->Measures().Measurements(); }
  double TwipsPerPixel() const { return ctx_->TwipsPerPixel(); }
  // The widget that shows a control of this platform; none for another platform's or
  // once Qt has deleted it.
  static QWidget* WidgetOf(host::Control& c);

 private:
  std::shared_ptr<QtContext> ctx_;
  std::unique_ptr<EventRouter> router_;
  std::unique_ptr<host::RegistryReader> emptyRegistry_;
  host::RegistryReader* registry_;
  host::AppInfo app_;
  int16_t mousePointer_ = host::pointer::Default;
  bool virtualClock_ = false;
  int64_t virtualMs_ = 0;  // the virtual clock's local time in milliseconds
};

}  // namespace kv::qt
