#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/host/Surface.h"

namespace kv::conformance {

// Records, in order, the notifications of the controls it watches ("Click a",
// "GotFocus b") and of the surface it listens to ("Resize", "KeyDown 32"). Hooks let a
// test act inside a handler.
class EventLog : public host::ControlListener, public host::SurfaceListener {
 public:
  void Watch(host::Control& c, std::string name) {
    names_[&c] = std::move(name);
    c.AddListener(this);
  }
  // The events so far; the log starts afresh.
  std::vector<std::string> Take() { return std::exchange(events_, {}); }

  std::function<void(host::Control&)> onClick;
  std::function<void(int16_t& keyCode)> onKeyDown;

  void Click(host::Control& c) override {
    Add("Click", c);
    if (onClick) onClick(c);
  }
  void GotFocus(host::Control& c) override { Add("GotFocus", c); }
  void LostFocus(host::Control& c) override { Add("LostFocus", c); }
  void Change(host::Control& c) override { Add("Change", c); }

  void Show() override { events_.push_back("Show"); }
  void Resize() override { events_.push_back("Resize"); }
  void Activate() override { events_.push_back("Activate"); }
  void QueryUnload() override { events_.push_back("QueryUnload"); }
  void KeyDown(int16_t& keyCode, int16_t& /*shift*/) override {
    events_.push_back("KeyDown " + std::to_string(keyCode));
    if (onKeyDown) onKeyDown(keyCode);
  }
  void KeyPress(int16_t& keyAscii) override {
    events_.push_back("KeyPress " + std::to_string(keyAscii));
  }
  void KeyUp(int16_t& keyCode, int16_t& /*shift*/) override {
    events_.push_back("KeyUp " + std::to_string(keyCode));
  }

 private:
  void Add(const char* what, host::Control& c) {
    auto it = names_.find(&c);
    events_.push_back(std::string(what) + " " + (it == names_.end() ? "?" : it->second));
  }
  std::map<const host::Control*, std::string> names_;
  std::vector<std::string> events_;
};

}  // namespace kv::conformance
