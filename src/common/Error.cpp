/*
 * Maps error numbers to their standard descriptions through a fixed table, and builds and throws
 * Error objects. Raise(number) takes the table's description, and Raise(number, description) takes
 * the caller's.
 */
#include "common/Error.h"

#include <array>
#include <utility>

namespace kv {

namespace {
struct Known {
  int32_t number;
  const char* description;
};
constexpr std::array kKnown{
    Known{errc::InvalidProcedureCall, "Invalid procedure call or argument"},
    Known{errc::Overflow, "Overflow"},
    Known{errc::OutOfMemory, "Out of memory"},
    Known{errc::SubscriptOutOfRange, "Subscript out of range"},
    Known{errc::TypeMismatch, "Type mismatch"},
    Known{errc::FileNotFound, "File not found"},
    Known{errc::ObjectNotSet, "Object variable or With block variable not set"},
    Known{errc::ControlArrayElementMissing, "Control array element doesn't exist"},
    Known{errc::ObjectAlreadyLoaded, "Object already loaded"},
    Known{errc::CannotUnloadDesignControl, "Can't unload controls created at design time"},
    Known{errc::InvalidPropertyValue, "Invalid property value"},
    Known{errc::NotSupported, "Object doesn't support this property or method"},
    Known{errc::ArgumentNotOptional, "Argument not optional"},
};
}  // namespace

// Searches the table in order; a number not in it gets an empty description.
std::string StandardDescription(int32_t number) {
  for (const auto& k : kKnown)
    if (k.number == number) return k.description;
  return {};
}

// Looking the text up here lets Raise(errc::Overflow) carry "Overflow" without the caller passing
// it.
Error::Error(int32_t number) : number_(number), description_(StandardDescription(number)) {}
Error::Error(int32_t number, std::string description)
    : number_(number), description_(std::move(description)) {}

void Raise(int32_t number) {
  throw Error(number);
}
void Raise(int32_t number, std::string description) {
  throw Error(number, std::move(description));
}

}  // namespace kv
