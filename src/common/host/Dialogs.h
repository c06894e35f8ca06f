#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv::host {

// Message box style values: buttons in the low bits, then the icon, then the default button.
namespace mb {
inline constexpr int32_t OkOnly = 0;
inline constexpr int32_t OkCancel = 1;
inline constexpr int32_t AbortRetryIgnore = 2;
inline constexpr int32_t YesNoCancel = 3;
inline constexpr int32_t YesNo = 4;
inline constexpr int32_t RetryCancel = 5;
inline constexpr int32_t ButtonsMask = 0x7;
inline constexpr int32_t Critical = 16;
inline constexpr int32_t Question = 32;
inline constexpr int32_t Exclamation = 48;
inline constexpr int32_t Information = 64;
inline constexpr int32_t IconMask = 0x70;
inline constexpr int32_t DefaultButton1 = 0;
inline constexpr int32_t DefaultButton2 = 256;
inline constexpr int32_t DefaultButton3 = 512;
inline constexpr int32_t DefaultButtonMask = 0x300;
}  // namespace mb

// The button a message box returns.
enum class Answer : int32_t {
  Ok = 1,
  Cancel = 2,
  Abort = 3,
  Retry = 4,
  Ignore = 5,
  Yes = 6,
  No = 7
};

// The buttons a style shows, in order, and the one it makes the default.
int32_t ButtonCount(int32_t style);
Answer ButtonAt(int32_t style, int32_t position);
Answer DefaultAnswer(int32_t style);

// Modal boxes for the person at the screen. An unattended run answers them from a
// script or a default and records them; it never waits for a person.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Shows a modal message box; without a title the box bears the application's title.
  // Returns the button pressed. May raise an error when no box can be shown.
  virtual Answer MsgBox(std::string_view prompt, int32_t style,
                        std::optional<std::string_view> title = std::nullopt) = 0;
  // Shows a modal input box; returns the text entered, "" when cancelled.
  virtual std::string InputBox(std::string_view prompt, std::string_view title,
                               std::string_view defaultText) = 0;
};

}  // namespace kv::host
