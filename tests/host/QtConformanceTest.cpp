/*
 * Runs every HostConformance test against the Qt platform, naming the instantiation after its
 * case.
 */
#include <gtest/gtest.h>

#include "HostConformance.h"
#include "QtUnderTest.h"

namespace kv::conformance {
namespace {

INSTANTIATE_TEST_SUITE_P(Qt, HostConformance, ::testing::Values(QtUnderTest::Case()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kv::conformance
