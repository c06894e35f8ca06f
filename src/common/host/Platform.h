#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/host/Dialogs.h"
#include "common/host/Registry.h"
#include "common/host/Surface.h"

namespace kv::host {

// Mouse pointer constants of the platform.
namespace pointer {
inline constexpr int16_t Default = 0;
inline constexpr int16_t Arrow = 1;
inline constexpr int16_t Cross = 2;
inline constexpr int16_t IBeam = 3;
inline constexpr int16_t Icon = 4;
inline constexpr int16_t Size = 5;
inline constexpr int16_t SizeNESW = 6;
inline constexpr int16_t SizeNS = 7;
inline constexpr int16_t SizeNWSE = 8;
inline constexpr int16_t SizeWE = 9;
inline constexpr int16_t UpArrow = 10;
inline constexpr int16_t Hourglass = 11;
inline constexpr int16_t NoDrop = 12;
inline constexpr int16_t ArrowHourglass = 13;
inline constexpr int16_t ArrowQuestion = 14;
inline constexpr int16_t SizeAll = 15;
// A custom pointer; this library's only custom pointer is the pointing hand.
inline constexpr int16_t Custom = 99;
}  // namespace pointer

// How a started program's window opens.
enum class WindowMode : int16_t {
  Hide = 0,
  NormalFocus = 1,
  MinimizedFocus = 2,
  MaximizedFocus = 3
};

// The application the component runs in, as its version information describes it.
struct AppInfo {
  std::string title;
  std::string companyName;
  std::string legalCopyright;
  int16_t major = 0;
  int16_t minor = 0;
  int16_t revision = 0;
};

// Every service the controls, pages and dialogs need from a window system and process.
// Two platforms implement it: a deterministic simulation for tests and Qt Widgets.
class Platform : public Dialogs {
 public:
  // A user control's drawing surface of the given design size.
  virtual std::unique_ptr<UserControlSurface> CreateUserControl(Twips width, Twips height) = 0;
  // A fixed dialog window with the given client size, centred on the screen, not in the
  // task bar, without minimise and maximise buttons.
  virtual std::unique_ptr<FormWindow> CreateForm(Twips clientWidth, Twips clientHeight) = 0;
  virtual std::unique_ptr<PropertyPageSurface> CreatePropertyPage(Twips width, Twips height) = 0;

  // The mouse pointer of the whole application.
  virtual int16_t MousePointer() const = 0;
  virtual void SetMousePointer(int16_t v) = 0;

  virtual const AppInfo& App() const = 0;

  // Local time in whole seconds.
  virtual int64_t NowSeconds() = 0;
  // Handles pending window messages, waiting at most `maxWait` for one to arrive.
  virtual void ProcessPendingMessages(std::chrono::milliseconds maxWait) = 0;

  virtual bool FileExists(std::string_view path) = 0;
  // Starts a program from a command line (split into program and arguments without a
  // shell). Raises error 53 when it cannot be started.
  virtual void StartProgram(std::string_view commandLine, WindowMode mode) = 0;

  virtual RegistryReader& Registry() = 0;
};

}  // namespace kv::host
