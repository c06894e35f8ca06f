#include "sim/SimClock.h"

#include <algorithm>

namespace kv::sim {

int64_t SimClock::NowSeconds() const {
  // Whole seconds rounded down, also before second 0.
  return nowMs_ >= 0 ? nowMs_ / 1000 : -((-nowMs_ + 999) / 1000);
}

void SimClock::ScheduleAt(int64_t seconds, std::function<void()> action) {
  actions_.emplace(seconds * 1000, std::move(action));
}

void SimClock::Pump(std::chrono::milliseconds maxWait) {
  const int64_t until = nowMs_ + std::max<int64_t>(maxWait.count(), 1);
  while (!actions_.empty() && actions_.begin()->first <= until) {
    auto next = actions_.begin();
    nowMs_ = std::max(nowMs_, next->first);
    std::function<void()> action = std::move(next->second);
    actions_.erase(next);
    action();  // may schedule more, or pump again
  }
  nowMs_ = std::max(nowMs_, until);
}

}  // namespace kv::sim
