#pragma once

#include <cstdint>

#include "common/EventSource.h"

namespace kv {

// How both list controls pass keys on to their container. A key-down that the control
// does not handle itself is raised to the container, and then the key-press and key-up
// of that key follow it; a key that the control handles is passed on in none of its
// three notifications. `Listener` is the control's event interface (KeyDown, KeyPress,
// KeyUp with their arguments by reference).
template <class Listener>
class KeyForwarding {
 public:
  explicit KeyForwarding(EventSource<Listener>& events) : events_(events) {}

  // A key went down that the control handles itself.
  void Keep() { forwarded_ = false; }
  // A key went down that the control does not handle: the container gets it.
  void Forward(int16_t& keyCode, int16_t& shift) {
    forwarded_ = false;
    events_.Raise(&Listener::KeyDown, keyCode, shift);
    forwarded_ = true;
  }
  void Press(int16_t& keyAscii) {
    if (forwarded_) events_.Raise(&Listener::KeyPress, keyAscii);
  }
  void Up(int16_t& keyCode, int16_t& shift) {
    if (!forwarded_) return;
    events_.Raise(&Listener::KeyUp, keyCode, shift);
    forwarded_ = false;
  }
  // True while the key last pressed is being passed on.
  bool Forwarded() const { return forwarded_; }

 private:
  EventSource<Listener>& events_;
  bool forwarded_ = false;
};

}  // namespace kv
