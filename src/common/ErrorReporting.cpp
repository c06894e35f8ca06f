/*
 * Builds and shows the error box, never letting a failure escape, and turns any caught exception
 * into an automation Error for the trapping helpers in the header.
 */
#include "common/ErrorReporting.h"

namespace kv {

std::string ErrorPrompt(int32_t number, std::string_view description, std::string_view tag) {
  std::string prompt = "Error #" + std::to_string(number) + "\r\n";
  prompt += description;
  prompt += "\r\n\r\nProcedure Name: ";
  prompt += tag;
  return prompt;
}

void ShowError(host::Dialogs& dialogs, int32_t number, std::string_view description,
               std::string_view tag) noexcept {
  try {
    dialogs.MsgBox(ErrorPrompt(number, description, tag), host::mb::Information);
  } catch (...) {
  }
}

namespace detail {
// Catch order matters: Error and bad_alloc derive from std::exception, so they must be tried
// before it; a std::runtime_error("x") becomes error 5 described "x", and anything else becomes
// error 5 with its standard description.
Error AsError(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const Error& err) {
    return err;
  } catch (const std::bad_alloc&) {
    return Error(errc::OutOfMemory);
  } catch (const std::exception& other) {
    return Error(errc::InvalidProcedureCall, other.what());
  } catch (...) {
    return Error(errc::InvalidProcedureCall);
  }
}
}  // namespace detail

}  // namespace kv
