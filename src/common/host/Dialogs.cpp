/*
 * Maps a message box style to its buttons and default answer through two tables indexed by the
 * style's button set.
 */
#include "common/host/Dialogs.h"

#include <array>

namespace kv::host {

namespace {
using Buttons = std::array<Answer, 3>;
constexpr std::array<Buttons, 6> kButtons{{
    {Answer::Ok},
    {Answer::Ok, Answer::Cancel},
    {Answer::Abort, Answer::Retry, Answer::Ignore},
    {Answer::Yes, Answer::No, Answer::Cancel},
    {Answer::Yes, Answer::No},
    {Answer::Retry, Answer::Cancel},
}};
constexpr std::array<int32_t, 6> kCounts{1, 2, 3, 3, 2, 2};

int32_t Set(int32_t style) {
  const int32_t b = style & mb::ButtonsMask;
  // Sets 6 and 7 pass the mask but have no row, so they read as OkOnly.
  return b < 6 ? b : 0;
}
}  // namespace

int32_t ButtonCount(int32_t style) {
  return kCounts[Set(style)];
}

Answer ButtonAt(int32_t style, int32_t position) {
  const int32_t set = Set(style);
  // An out-of-range position, such as DefaultButton3 on YesNo, falls back to the first button.
  if (position < 0 || position >= kCounts[set]) position = 0;
  return kButtons[set][position];
}

Answer DefaultAnswer(int32_t style) {
  return ButtonAt(style, (style & mb::DefaultButtonMask) >> 8);
}

}  // namespace kv::host
