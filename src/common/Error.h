#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace kv {

// Error numbers of the automation platform that the component raises or passes on.
namespace errc {
inline constexpr int32_t InvalidProcedureCall = 5;
inline constexpr int32_t Overflow = 6;
inline constexpr int32_t OutOfMemory = 7;
inline constexpr int32_t SubscriptOutOfRange = 9;
inline constexpr int32_t TypeMismatch = 13;
inline constexpr int32_t FileNotFound = 53;
inline constexpr int32_t ObjectNotSet = 91;
inline constexpr int32_t ControlArrayElementMissing = 340;
inline constexpr int32_t ObjectAlreadyLoaded = 360;
inline constexpr int32_t CannotUnloadDesignControl = 362;
inline constexpr int32_t InvalidPropertyValue = 380;
inline constexpr int32_t NotSupported = 438;
inline constexpr int32_t ArgumentNotOptional = 449;
// First number of the range for errors that an object defines itself (0x80040000).
inline constexpr int32_t ObjectDefined = static_cast<int32_t>(0x80040000u);
}  // namespace errc

// The description the platform gives a standard error number; "" for numbers it does not know.
std::string StandardDescription(int32_t number);

// The one error type of the library: an automation error number and its description.
// It travels as a C++ exception until a trapping routine reports it or the automation
// boundary turns it into an error result.
class Error : public std::exception {
 public:
  // An error with the platform's standard description for its number.
  explicit Error(int32_t number);
  Error(int32_t number, std::string description);

  int32_t Number() const noexcept { return number_; }
  const std::string& Description() const noexcept { return description_; }
  const char* what() const noexcept override { return description_.c_str(); }

 private:
  int32_t number_;
  std::string description_;
};

[[noreturn]] void Raise(int32_t number);
[[noreturn]] void Raise(int32_t number, std::string description);

}  // namespace kv
