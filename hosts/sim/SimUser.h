#pragma once

#include <cstdint>

#include "common/host/Surface.h"
#include "sim/SimControl.h"

namespace kv::sim {

// Drives the simulated platform as a person at the screen would. Every driver takes the
// seam's objects and raises error 5 for one the simulated platform did not make. A user
// cannot reach a control that, or whose container, is disabled or hidden: such actions
// are ignored. Clicking a control that takes the focus first moves the focus to it
// (LostFocus, GotFocus), then clicks it.
class SimUser {
 public:
  // A check box toggles, an option button turns on, a command button presses; a label,
  // image, frame, picture box or surface raises Click; a line or scroll bar nothing.
  static void Click(host::Control& c);
  // Selects entry `i` (error 5 when there is none); Click when the selection changed.
  static void ClickListEntry(host::ListBox& list, int16_t i);
  // Drags the thumb towards `value` (stopping at the ends); Change when it moved.
  static void ScrollTo(host::ScrollBar& bar, int value);
  // See SimSurface::PressKey.
  static void PressKey(host::Surface& s, int16_t keyCode, int16_t shift = 0, int16_t keyAscii = 0);
  // Sets the size and raises Resize; raises Show.
  static void Resize(host::Surface& s, host::Twips width, host::Twips height);
  static void Show(host::Surface& s);
  // The window's close button: QueryUnload, then the form unloads.
  static void Close(host::FormWindow& f);

  // The simulated control behind a seam control; error 5 for another platform's.
  static SimControl& Of(host::Control& c);
};

}  // namespace kv::sim
