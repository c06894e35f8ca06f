#pragma once

#include <Qt>

#include <cstdint>

namespace kv::qt {

// The platform's key code for a Qt key: letters as their upper-case codes (65…90),
// digits 48…57, Home 36, End 35, Page Up 33, Page Down 34, the arrows 37…40, F1… 112…,
// keypad digits 96…105 and so on; 0 for a key the platform has no code for.
int16_t KeyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers);
// The Qt key a platform key code stands for; 0 when none does.
int QtKeyOf(int16_t keyCode);

// The shift mask of a set of modifiers: 1 Shift, 2 Ctrl, 4 Alt.
int16_t ShiftMaskOf(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers ModifiersOf(int16_t shiftMask);

}  // namespace kv::qt
