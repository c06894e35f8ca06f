#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "com/ComVariant.h"

namespace kv::forms {

// The outcome of a late-bound call: the result code and value; for a failure the
// automation error number and description a client program would see (the component's
// own for an exception, the platform's for a dispatch failure: 438 for an unknown
// member, 13 for a type mismatch, 6 for an overflow, 450 for a wrong argument count).
struct CallResult {
  com::HRESULT hr = com::S_OK;
  com::ComVariant value;
  int32_t number = 0;
  std::string description;

  bool Ok() const { return com::Succeeded(hr); }
  // "Error 380: Invalid property value"; an object-defined number also in hex,
  // "Error -2147221504 (0x80040000): The Columns property must be ...".
  std::string ErrorText() const;
};

// Calls on a component's objects by member name, the way a client program's late-bound
// calls reach them: names to identifiers, then Invoke with the arguments in order.
class LateBound {
 public:
  static CallResult Invoke(com::IDispatch* d, std::string_view name, com::WORD flags,
                           std::vector<com::ComVariant> args = {});
  static CallResult Get(com::IDispatch* d, std::string_view name,
                        std::vector<com::ComVariant> args = {}) {
    return Invoke(d, name, com::DISPATCH_PROPERTYGET | com::DISPATCH_METHOD, std::move(args));
  }
  // Let; an object value is assigned by reference (set) instead.
  static CallResult Put(com::IDispatch* d, std::string_view name, com::ComVariant value);

  // A path of members from `root`, each a property or method with optional arguments in
  // parentheses: "ListItems.Count", "ListItems(2).Caption", "TextWidth(\"abc\")". Arguments
  // given to a member without parameters go to the default member of its value.
  static CallResult Evaluate(com::IDispatch* root, std::string_view path);
  // Assigns `value` to the last member of the path ("ListItems(1).Checked").
  static CallResult Assign(com::IDispatch* root, std::string_view path, com::ComVariant value);

  // A literal of a script: 12 and -3 (32-bit), 1.5, True / False, &H8000000F& or
  // 0x8000000F (32-bit, high bit allowed), "quoted text"; anything else is text as written.
  static com::ComVariant Literal(std::string_view text);
  // A value as the event log and the property grid print it: numbers, True / False,
  // "quoted" text, <object>, Nothing.
  static std::string Text(const com::VARIANT& v);
};

}  // namespace kv::forms
