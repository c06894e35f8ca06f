#pragma once

#include <string>
#include <string_view>

#include "forms/FormDocument.h"

namespace kv::forms {

// Reads a form file: a JSON object
//   { "kvform": 1, "caption": "...", "width": twips, "height": twips,
//     "font": { font members },                     (optional: the controls' ambient font)
//     "controls": [ { "class": "CheckList" | "OptionList", "name": "...",
//                     "left": twips, "top": twips, "width": twips, "height": twips,
//                     "properties": { entry: value, ... } }, ... ] }
// with the entries that the control's class stores (StoredEntries), colours as numbers
// or as "0x" and up to eight hex digits, the font as a FontEntry object.
//
// Everything is checked before anything is returned, so a caller never sees half a form.
// Every fault is a FormError naming the file, the line and column, and where it applies
// the control and the entry: a syntax error or a truncated text, a missing or mistyped
// member, an unknown class or entry, a value out of its range (a "ListItems.Count" below
// 0 or above 32,767, an item entry beyond the count), a duplicate control name.
class FormReader {
 public:
  static FormDocument Parse(std::string_view text, const std::string& fileName);
  // FormError when the file cannot be read.
  static FormDocument ReadFile(const std::string& path);
};

}  // namespace kv::forms
