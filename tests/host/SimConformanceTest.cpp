#include <gtest/gtest.h>

#include "HostConformance.h"
#include "SimUnderTest.h"

namespace kv::conformance {
namespace {

// Runs every HostConformance test against the simulated platform, naming the instantiation after
// its case.
INSTANTIATE_TEST_SUITE_P(Sim, HostConformance, ::testing::Values(SimUnderTest::Case()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kv::conformance
