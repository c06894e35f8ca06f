#pragma once

#include <cstdint>

namespace kv {

// The events an OptionList raises to its container, in the order of its event interface.
class OptionListListener {
 public:
  virtual ~OptionListListener() = default;
  // A button was loaded and laid out for an item the collection added.
  virtual void ItemAdded() {}
  // The button of a removed item was unloaded and the rest laid out.
  virtual void ItemRemoved() {}
  // The selection changed to a member item; the container reads SelectedItem.
  virtual void Click() {}
  virtual void Resize() {}
  virtual void Cleared() {}
  // The scroll position changed.
  virtual void ScrollChange() {}
  // Keys other than Page Up, Page Down, Home and End; arguments by reference, and what
  // the handler writes into them goes back to the platform's handling of the key.
  virtual void KeyUp(int16_t& /*KeyCode*/, int16_t& /*Shift*/) {}
  virtual void KeyPress(int16_t& /*KeyAscii*/) {}
  virtual void KeyDown(int16_t& /*KeyCode*/, int16_t& /*Shift*/) {}
};

}  // namespace kv
