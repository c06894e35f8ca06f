#pragma once

#include <cstdint>

#include "common/host/Surface.h"

namespace kv::qt {

class QtControl;

// Drives the Qt platform as a person at the screen would, through the events Qt delivers
// for real input (mouse presses and releases, key presses and releases, the scroll bar's
// thumb, the window's close button). Every driver takes the seam's objects and raises
// error 5 for one the Qt platform did not make. A user cannot reach a control that, or
// whose container, is disabled or hidden: such actions do nothing.
class QtUser {
 public:
  // A left click in the middle of the control.
  static void Click(host::Control& c);
  // A click on entry `i` (error 5 when there is none).
  static void ClickListEntry(host::ListBox& list, int16_t i);
  // Drags the thumb towards `value` (stopping at the ends), after a press on the bar
  // gave it the focus.
  static void ScrollTo(host::ScrollBar& bar, int value);
  // A key going down and up at the window's focused widget, typing `keyAscii` (0: none).
  static void PressKey(host::Surface& s, int16_t keyCode, int16_t shift = 0, int16_t keyAscii = 0);
  // The container sets the size; the surface hears Resize.
  static void Resize(host::Surface& s, host::Twips width, host::Twips height);
  // Shows the surface's window.
  static void Show(host::Surface& s);
  // The window's close button.
  static void Close(host::FormWindow& f);

  static QtControl& Of(host::Control& c);
};

}  // namespace kv::qt
