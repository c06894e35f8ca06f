#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "EventLog.h"
#include "PlatformUnderTest.h"

namespace kv::conformance {

// The conformance suite's fixture: a user control surface of the platform under test,
// put on the screen, whose notifications and those of the watched controls go to log_.
// A platform's test program instantiates it:
//   INSTANTIATE_TEST_SUITE_P(Qt, HostConformance, ::testing::Values(PlatformCase{...}),
//                            [](const auto& info) { return info.param.name; });
class HostConformance : public ::testing::TestWithParam<PlatformCase> {
 protected:
  HostConformance()
      : platform_(GetParam().make()), surface_(platform_->Get().CreateUserControl(4800, 3600)) {
    surface_->SetSurfaceListener(&log_);
    platform_->Present(*surface_);
    log_.Take();
  }
  host::Surface& S() { return *surface_; }

  std::unique_ptr<PlatformUnderTest> platform_;
  EventLog log_;
  std::unique_ptr<host::UserControlSurface> surface_;
};

}  // namespace kv::conformance
