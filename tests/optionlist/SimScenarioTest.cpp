/*
 * Runs the shared option-list scenarios against the simulated platform, with each case named after
 * its platform.
 */
#include "OptionListScenarios.h"
#include "SimUnderTest.h"

namespace kv::test {
namespace {

INSTANTIATE_TEST_SUITE_P(Sim, OptionListScenario,
                         ::testing::Values(conformance::SimUnderTest::Case()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kv::test
