#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kv::forms {

// The events the controls of a form raised, one line each ("Toppings.Click(Index=3)"),
// in the order raised. A listener hears each line as it comes (the event pane, standard
// output).
class EventLog {
 public:
  using Listener = std::function<void(const std::string& line)>;

  void Add(std::string line) {
    lines_.push_back(std::move(line));
    if (listener_) listener_(lines_.back());
  }
  const std::vector<std::string>& Lines() const { return lines_; }
  std::vector<std::string> Take() { return std::exchange(lines_, {}); }
  void SetListener(Listener l) { listener_ = std::move(l); }

 private:
  std::vector<std::string> lines_;
  Listener listener_;
};

}  // namespace kv::forms
