/*
 * Translates keys between Qt key values and the platform's key codes, and modifiers between Qt
 * flags and the platform's shift mask. The forward direction tries keypad keys, then letter, digit
 * and function-key ranges, then the tables in order. The reverse direction uses the same ranges
 * and tables, so keys that share a code come back as the first Qt key listed for it.
 */
#include "qt/KeyCodes.h"

#include "common/host/Surface.h"

namespace kv::qt {

namespace {
struct Pair {
  int qt;
  int16_t code;
};
// Keys whose Qt value differs from the platform's code.
constexpr Pair kKeys[] = {
    {Qt::Key_Backspace, 8},    {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},      {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},      {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},         {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},       {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},        {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},          {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},        {Qt::Key_Select, 41},
    {Qt::Key_Print, 42},       {Qt::Key_Execute, 43},
    {Qt::Key_SysReq, 44},      {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},      {Qt::Key_Help, 47},
    {Qt::Key_Menu, 93},        {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145}, {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},      {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},       {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},       {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},    {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},   {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},  {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},        {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
};
// On the keypad: digits 96…105, then * + (separator) - . /
constexpr Pair kKeypad[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Slash, 111},
};
// Shifted digits on a US keyboard come as their symbols; the code is the digit key's.
constexpr Pair kShiftedDigits[] = {
    {Qt::Key_ParenRight, '0'},  {Qt::Key_Exclam, '1'},    {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},  {Qt::Key_Dollar, '4'},    {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'}, {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},
};
}  // namespace

int16_t KeyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers) {
  // Keypad keys are checked first so that keypad plus gives 107 rather than 187, and keypad 5
  // gives 96 + 5 = 101.
  if (modifiers & Qt::KeypadModifier) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
      return static_cast<int16_t>(96 + qtKey - Qt::Key_0);
    for (const auto& p : kKeypad)
      if (p.qt == qtKey) return p.code;
  }
  // Qt's values for A to Z and 0 to 9 equal the platform codes and pass through unchanged.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<int16_t>(qtKey);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<int16_t>(qtKey);
  // Function keys are counted from F1: F3 gives 112 + 2 = 114, and F24 gives 135.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
    return static_cast<int16_t>(112 + qtKey - Qt::Key_F1);
  for (const auto& p : kKeys)
    if (p.qt == qtKey) return p.code;
  // Checked after kKeys, so an asterisk without the keypad modifier becomes the code of the 8 key.
  for (const auto& p : kShiftedDigits)
    if (p.qt == qtKey) return p.code;
  return 0;
}

int QtKeyOf(int16_t code) {
  // Keypad codes below come back as plain digit keys, since no modifier is returned.
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return code;
  if (code >= 96 && code <= 105) return Qt::Key_0 + code - 96;
  if (code >= 112 && code <= 135) return Qt::Key_F1 + code - 112;
  // The first matching pair wins: 9 gives Key_Tab, 13 gives Key_Return, and 187 gives Key_Equal.
  for (const auto& p : kKeys)
    if (p.code == code) return p.qt;
  for (const auto& p : kKeypad)
    if (p.code == code) return p.qt;
  return 0;
}

// Other modifiers, such as Meta, are dropped; Shift together with Alt gives 1 | 4 = 5.
int16_t ShiftMaskOf(Qt::KeyboardModifiers m) {
  int16_t mask = 0;
  if (m & Qt::ShiftModifier) mask |= host::key::ShiftMask;
  if (m & Qt::ControlModifier) mask |= host::key::CtrlMask;
  if (m & Qt::AltModifier) mask |= host::key::AltMask;
  return mask;
}

Qt::KeyboardModifiers ModifiersOf(int16_t mask) {
  Qt::KeyboardModifiers m;
  if (mask & host::key::ShiftMask) m |= Qt::ShiftModifier;
  if (mask & host::key::CtrlMask) m |= Qt::ControlModifier;
  if (mask & host::key::AltMask) m |= Qt::AltModifier;
  return m;
}

}  // namespace kv::qt
