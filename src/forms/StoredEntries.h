#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv::forms {

// The value kinds of the entries that the two list controls keep in a form file.
enum class EntryKind : uint8_t { Int16, Int32, Color, Bool, String, Font };

// The entries each control class stores, their kinds and order: the settings, then
// "ListItems.Count", then "ListItems(i).Caption" and "ListItems(i).ItemData" per item.
class StoredEntries {
 public:
  // The classes a form may hold.
  static const std::vector<std::string_view>& Classes();
  static bool IsClass(std::string_view className);

  // The settings of a class in stored order (the item entries not included).
  static std::vector<std::pair<std::string_view, EntryKind>> Settings(std::string_view className);

  // The kind of an entry of a class: a setting, "ListItems.Count" or an item entry. None
  // for a key the class does not store.
  static std::optional<EntryKind> KindOf(std::string_view className, std::string_view key);

  // The position i of an item entry "ListItems(i).Caption" or "ListItems(i).ItemData"
  // (digits only, no sign, no leading zero); none for any other key.
  static std::optional<int32_t> ItemIndex(std::string_view key);

  static constexpr std::string_view CountKey = "ListItems.Count";
};

}  // namespace kv::forms
