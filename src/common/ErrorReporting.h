#pragma once

#include <cstdint>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/Error.h"
#include "common/host/Dialogs.h"

namespace kv {

// The prompt of the error box: "Error #<number>", the description, an empty line and
// "Procedure Name: <tag>", joined by CR LF, without a final line break.
std::string ErrorPrompt(int32_t number, std::string_view description, std::string_view tag);

// Shows the error box (information icon, OK only, no title). Never fails: an error
// while building or showing the box is swallowed.
void ShowError(host::Dialogs& dialogs, int32_t number, std::string_view description,
               std::string_view tag) noexcept;

namespace detail {
// Turns whatever escaped a routine into the automation error it stands for.
Error AsError(std::exception_ptr e);
}  // namespace detail

// Runs the body of a routine that reports its own failures. When any statement of
// `body` fails, the rest is skipped, the error is shown with the routine's tag and the
// routine goes on normally: a function returns its result as it stood at that moment.
// `tag` is a string, or a callable returning one when the tag carries values that must be
// read at the moment of the failure.
template <class Tag, class Body>
void Trap(host::Dialogs& dialogs, const Tag& tag, Body&& body) noexcept {
  try {
    body();
  } catch (...) {
    const Error e = detail::AsError(std::current_exception());
    try {
      if constexpr (std::is_invocable_v<const Tag&>)
        ShowError(dialogs, e.Number(), e.Description(), tag());
      else
        ShowError(dialogs, e.Number(), e.Description(), tag);
    } catch (...) {  // building a suffixed tag failed: the box is skipped, as any box error
    }
  }
}

// Runs one statement of a routine that ignores errors statement by statement: a
// failing statement is skipped and the routine goes on with the next one.
template <class Statement>
void IgnoreErrors(Statement&& statement) noexcept {
  try {
    statement();
  } catch (...) {
  }
}

}  // namespace kv
