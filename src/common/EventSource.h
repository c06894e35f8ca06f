#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kv {

// Synchronous, re-entrant events: every listener has run when Raise returns.
//
// A listener may add or remove listeners (itself included) while an event is being
// raised: Raise walks a snapshot and skips a listener that has been removed meanwhile,
// so a listener that detaches and is destroyed inside a handler is never called again.
// The raiser must hold a reference to itself for the duration, so that a handler that
// drops the last reference to it cannot destroy it mid-raise.
template <class Listener>
class EventSource {
 public:
  void Add(Listener* l) {
    if (l && !Contains(l)) entries_.push_back({l, ++serial_});
  }
  void Remove(Listener* l) {
    std::erase_if(entries_, [l](const Entry& e) { return e.listener == l; });
  }
  bool Empty() const { return entries_.empty(); }

  template <class... Params, class... Args>
  void Raise(void (Listener::*handler)(Params...), Args&&... args) {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot)
      if (StillRegistered(e)) (e.listener->*handler)(args...);
  }

 private:
  struct Entry {
    Listener* listener;
    uint64_t serial;  // tells a listener re-added at the same address from the old one
  };
  bool Contains(Listener* l) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [l](const Entry& e) { return e.listener == l; });
  }
  bool StillRegistered(const Entry& s) const {
    return std::any_of(entries_.begin(), entries_.end(), [&s](const Entry& e) {
      return e.listener == s.listener && e.serial == s.serial;
    });
  }
  std::vector<Entry> entries_;
  uint64_t serial_ = 0;
};

}  // namespace kv
