#include "OptionListScenarios.h"
#include "sim/SimPlatform.h"
#include "sim/SimUser.h"

namespace kv::test {
namespace {

class SimUnderTest : public conformance::PlatformUnderTest {
 public:
  host::Platform& Get() override { return platform_; }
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

 private:
  sim::SimPlatform platform_;
};

INSTANTIATE_TEST_SUITE_P(Sim, OptionListScenario,
                         ::testing::Values(conformance::PlatformCase{
                             "Sim", [] { return std::make_unique<SimUnderTest>(); }}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kv::test
