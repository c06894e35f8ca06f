#pragma once

#include <string>
#include <string_view>

namespace kv {

// Caption and tag matching: whole strings, ignoring case, by the user's locale
// (ICU collation at secondary strength: "Check" matches "CHECK", not "Chéck").
bool TextEquals(std::string_view a, std::string_view b);

// The text without its last user-perceived character (a whole grapheme cluster, so a
// character is never split). Returns "" for "".
std::string DropLastCharacter(std::string_view text);

}  // namespace kv
