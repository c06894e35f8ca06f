/*
 * Checks SimPlatform's simulated clock. Scheduled actions run only when a pump waits past their
 * time, in time order, and actions due at the same time run in the order they were scheduled. Each
 * pump moves the clock forward by its wait, and actions may schedule new ones and pump again while
 * running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/SimPlatform.h"

namespace kv::sim {
namespace {

using std::chrono::milliseconds;

TEST(SimClock, APumpRunsTheActionsItReachesInTimeOrderAtTheirOwnTime) {
  SimPlatform platform;
  SimClock& clock = platform.Clock();
  std::vector<std::string> ran;
  auto note = [&](std::string what) {
    // what is captured by value so each action logs its own name, and the clock is read when the
    // action runs.
    return [&, what] { ran.push_back(what + "@" + std::to_string(clock.NowMilliseconds())); };
  };
  clock.ScheduleAt(2, note("b"));
  clock.ScheduleAt(1, note("a"));
  clock.ScheduleAt(2, note("c"));  // same time: after b
  clock.ScheduleAt(5, note("late"));
  // ScheduleAt takes seconds, and this moves the clock from 0 to 1000 ms.
  clock.AdvanceSeconds(1);  // moving the clock runs nothing by itself
  EXPECT_TRUE(ran.empty());

  platform.ProcessPendingMessages(milliseconds(1500));
  // From 1000 ms, the 1500 ms pump reaches 2500: a is already due, b and c come at 2000, and late,
  // due at 5000, stays queued.
  EXPECT_EQ(ran, (std::vector<std::string>{"a@1000", "b@2000", "c@2000"}));
  EXPECT_EQ(clock.NowMilliseconds(), 2500);
  EXPECT_EQ(platform.NowSeconds(), 2);
  EXPECT_EQ(clock.PendingActions(), 1u);
}

TEST(SimClock, AnActionMaySchedulePumpAndEndTheWaitThatRunsIt) {
  SimPlatform platform;
  SimClock& clock = platform.Clock();
  std::vector<int64_t> ran;
  clock.ScheduleAt(1, [&] {
    ran.push_back(clock.NowMilliseconds());
    clock.ScheduleAt(1, [&] { ran.push_back(-clock.NowMilliseconds()); });
    // The nested pump moves the clock 10 ms, so the outer wait ends at 1010 rather than at 1000.
    platform.ProcessPendingMessages(milliseconds(10));  // nested pump runs the new one
  });
  platform.ProcessPendingMessages(milliseconds(1000));
  EXPECT_EQ(ran, (std::vector<int64_t>{1000, -1000}));
  EXPECT_EQ(clock.NowMilliseconds(), 1010);
}

TEST(SimClock, AWaitForTheNextSecondEndsWhateverThePumpsWaitFor) {
  struct Case {
    int64_t wait;
    int pumps;
  } cases[] = {{100, 10}, {250, 4}, {0, 1000}, {5000, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wait);
    SimPlatform platform;
    platform.Clock().SetNow(86399);
    const int64_t start = platform.NowSeconds();
    int pumps = 0;
    // Crossing one second takes 10 pumps of 100 ms or 4 of 250 ms. A 0 ms wait still moves the
    // clock 1 ms, so it takes 1000 pumps, and a 5000 ms wait crosses in one.
    while (platform.NowSeconds() == start) {
      platform.ProcessPendingMessages(milliseconds(c.wait));
      ++pumps;
    }
    EXPECT_EQ(pumps, c.pumps);
  }
}

}  // namespace
}  // namespace kv::sim
