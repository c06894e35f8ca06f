/*
 * Looks up a form's controls by name, comparing ASCII letters without regard to case, so "list1"
 * finds "List1".
 */
#include "forms/FormDocument.h"

#include <cctype>

namespace kv::forms {

namespace {
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}
}  // namespace

FormControl* FormDocument::Find(std::string_view name) {
  for (FormControl& c : controls)
    if (SameName(c.name, name)) return &c;
  return nullptr;
}

const FormControl* FormDocument::Find(std::string_view name) const {
  // The const overload reuses the non-const search; the cast drops const only for the call.
  return const_cast<FormDocument*>(this)->Find(name);
}

}  // namespace kv::forms
