/*
 * Holds tables of the entries each of the two list classes writes to a form file, with lookups
 * over them. Classes and IsClass name the known classes, and Settings gives each class's fixed
 * settings in stored order. KindOf resolves a key to its value kind by checking the count key,
 * then the settings, then the item-entry pattern that ItemIndex parses.
 */
#include "forms/StoredEntries.h"

#include <algorithm>

namespace kv::forms {

namespace {
using K = EntryKind;
constexpr std::string_view kCheckList = "CheckList";
constexpr std::string_view kOptionList = "OptionList";
}  // namespace

const std::vector<std::string_view>& StoredEntries::Classes() {
  // A function-local static is built once, on the first call, and returned by reference.
  static const std::vector<std::string_view> classes{kCheckList, kOptionList};
  return classes;
}

bool StoredEntries::IsClass(std::string_view className) {
  const auto& c = Classes();
  return std::find(c.begin(), c.end(), className) != c.end();
}

std::vector<std::pair<std::string_view, EntryKind>> StoredEntries::Settings(
    std::string_view className) {
  // The check list stores its border style and spacing as 16-bit values, the option
  // list as 32-bit ones; the option list adds its drop mode and scroll bar switch.
  if (className == kCheckList)
    return {{"BorderStyle", K::Int16}, {"BackColor", K::Color}, {"ForeColor", K::Color},
            {"Enabled", K::Bool},      {"Caption", K::String},  {"Spacing", K::Int16},
            {"Font", K::Font},         {"Columns", K::Int16}};
  if (className == kOptionList)
    return {{"BorderStyle", K::Int32}, {"BackColor", K::Color}, {"ForeColor", K::Color},
            {"Enabled", K::Bool},      {"Caption", K::String},  {"Spacing", K::Int32},
            {"Font", K::Font},         {"Columns", K::Int16},   {"OLEDropMode", K::Int16},
            {"ScrollBars", K::Bool}};
  // An unknown class has no settings.
  return {};
}

std::optional<EntryKind> StoredEntries::KindOf(std::string_view className, std::string_view key) {
  if (!IsClass(className)) return std::nullopt;
  // The count key is accepted only for a known class, and it is 16-bit for both classes.
  if (key == CountKey) return K::Int16;
  for (const auto& [name, kind] : Settings(className))
    if (name == key) return kind;
  // ItemIndex has already limited the member to .Caption or .ItemData. Captions are text and item
  // data is 32-bit.
  if (ItemIndex(key)) return key.ends_with(".Caption") ? K::String : K::Int32;
  return std::nullopt;
}

std::optional<int32_t> StoredEntries::ItemIndex(std::string_view key) {
  constexpr std::string_view head = "ListItems(";
  if (!key.starts_with(head)) return std::nullopt;
  key.remove_prefix(head.size());
  const size_t close = key.find(')');
  // "ListItems(12).Caption" leaves "12).Caption", with close at 2: digits "12", member ".Caption",
  // result 12. close 0 rejects "ListItems()". close over 5 limits the index to five digits, so the
  // sum below cannot overflow.
  if (close == std::string_view::npos || close == 0 || close > 5) return std::nullopt;
  const std::string_view digits = key.substr(0, close);
  const std::string_view member = key.substr(close + 1);
  if (member != ".Caption" && member != ".ItemData") return std::nullopt;
  // A leading zero rejects both "0" and "01", so a valid index is at least 1.
  if (digits.front() == '0') return std::nullopt;
  int32_t i = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    i = i * 10 + (c - '0');
  }
  return i;
}

}  // namespace kv::forms
