#pragma once

#include "PlatformUnderTest.h"
#include "qt/QtPlatform.h"
#include "qt/QtUser.h"

namespace kv::conformance {

// The Qt platform in real (offscreen) windows, driven by QtUser. Boxes and modal forms are
// answered by their defaults: nothing waits for a person.
class QtUnderTest : public PlatformUnderTest {
 public:
  QtUnderTest() { platform_.SetUnattended(true); }
  host::Platform& Get() override { return platform_; }
  qt::QtPlatform& Qt() { return platform_; }
  void Present(host::Surface& s) override { qt::QtUser::Show(s); }
  void Click(host::Control& c) override { qt::QtUser::Click(c); }
  void PressKey(host::Surface& s, int16_t keyCode, int16_t shift, int16_t keyAscii) override {
    qt::QtUser::PressKey(s, keyCode, shift, keyAscii);
  }
  void ScrollTo(host::ScrollBar& bar, int16_t value) override { qt::QtUser::ScrollTo(bar, value); }
  void Resize(host::Surface& s, host::Twips width, host::Twips height) override {
    qt::QtUser::Resize(s, width, height);
  }

  static PlatformCase Case() {
    return {"Qt", [] { return std::make_unique<QtUnderTest>(); }};
  }

 private:
  qt::QtPlatform platform_;
};

}  // namespace kv::conformance
