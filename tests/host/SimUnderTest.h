/*
 * Adapts the simulated platform to PlatformUnderTest. Get exposes it as a host::Platform, Sim
 * gives tests its concrete type, and each user action forwards unchanged to the matching static
 * SimUser call. Case pairs the name "Sim" with a factory so the suite can build fresh instances.
 */
#pragma once

#include "PlatformUnderTest.h"
#include "sim/SimPlatform.h"
#include "sim/SimUser.h"

namespace kv::conformance {

// The simulated platform, driven by SimUser.
class SimUnderTest : public PlatformUnderTest {
 public:
  host::Platform& Get() override { return platform_; }
  sim::SimPlatform& Sim() { return platform_; }
  void Present(host::Surface& s) override { sim::SimUser::Show(s); }
  void Click(host::Control& c) override { sim::SimUser::Click(c); }
  void PressKey(host::Surface& s, int16_t keyCode, int16_t shift, int16_t keyAscii) override {
    sim::SimUser::PressKey(s, keyCode, shift, keyAscii);
  }
  void ScrollTo(host::ScrollBar& bar, int16_t value) override {
    sim::SimUser::ScrollTo(bar, value);
  }
  void Resize(host::Surface& s, host::Twips width, host::Twips height) override {
    sim::SimUser::Resize(s, width, height);
  }

  static PlatformCase Case() {
    return {"Sim", [] { return std::make_unique<SimUnderTest>(); }};
  }

 private:
  sim::SimPlatform platform_;
};

}  // namespace kv::conformance
