#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>

namespace kv::sim {

// A fake clock with actions scheduled on it, standing in for local time and the window
// message queue. Time only moves when a test moves it or the code pumps messages, so a
// wait loop ends without sleeping. It counts milliseconds and reads in whole seconds
// (rounded down); it starts at second 0.
class SimClock {
 public:
  int64_t NowSeconds() const;
  int64_t NowMilliseconds() const { return nowMs_; }
  // Moves the clock without running anything; scheduled actions wait for the next pump.
  void SetNow(int64_t seconds) { nowMs_ = seconds * 1000; }
  void AdvanceSeconds(int64_t seconds) { nowMs_ += seconds * 1000; }

  // `action` runs at the first pump that reaches second `seconds`.
  void ScheduleAt(int64_t seconds, std::function<void()> action);
  size_t PendingActions() const { return actions_.size(); }

  // Handles pending messages: moves the clock on by `maxWait`, at least by 1 ms so that a
  // loop polling with no wait still ends, and runs every action due by then in time
  // order (actions due at the same time in the order they were scheduled). While an
  // action runs the clock shows its time.
  void Pump(std::chrono::milliseconds maxWait);

 private:
  int64_t nowMs_ = 0;
  std::multimap<int64_t, std::function<void()>> actions_;
};

}  // namespace kv::sim
