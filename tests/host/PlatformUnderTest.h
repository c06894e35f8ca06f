#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "common/host/Platform.h"

namespace kv::conformance {

// One platform as the conformance suite sees it: the platform itself, and the hands of a
// person at the screen. Each platform's test program instantiates the suite with a
// factory for its own.
class PlatformUnderTest {
 public:
  virtual ~PlatformUnderTest() = default;
  virtual host::Platform& Get() = 0;
  // Puts a freshly created surface on the screen, as a container shows a control.
  virtual void Present(host::Surface& surface) = 0;
  // A click of the mouse on the control.
  virtual void Click(host::Control& control) = 0;
  // A key going down and up, with the character it types (0 for none).
  virtual void PressKey(host::Surface& surface, int16_t keyCode, int16_t shift,
                        int16_t keyAscii) = 0;
  // The user drags the scroll bar's thumb to `value`.
  virtual void ScrollTo(host::ScrollBar& bar, int16_t value) = 0;
  // The container gives the surface a new size.
  virtual void Resize(host::Surface& surface, host::Twips width, host::Twips height) = 0;
};

struct PlatformCase {
  std::string name;
  std::function<std::unique_ptr<PlatformUnderTest>()> make;
};

inline std::ostream& operator<<(std::ostream& os, const PlatformCase& c) {
  return os << c.name;
}

}  // namespace kv::conformance
