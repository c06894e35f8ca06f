#pragma once

#include <cstdint>

namespace kv {

// The events a CheckList raises to its container, in the order of its event interface.
class CheckListListener {
 public:
  virtual ~CheckListListener() = default;
  virtual void ItemAdded() {}
  virtual void ItemRemoved() {}
  virtual void KeyDown(int16_t& /*KeyCode*/, int16_t& /*Shift*/) {}
  virtual void KeyPress(int16_t& /*KeyAscii*/) {}
  virtual void KeyUp(int16_t& /*KeyCode*/, int16_t& /*Shift*/) {}
  virtual void Resize() {}
  // The box of the item at position Index changed its value, by the user or through its item.
  virtual void Click(int16_t /*Index*/) {}
  virtual void Cleared() {}
};

}  // namespace kv
