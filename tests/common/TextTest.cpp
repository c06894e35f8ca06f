/*
 * Tests two UTF-8 text helpers: case-insensitive comparison of whole strings, and removal of the
 * last character.
 */
#include <gtest/gtest.h>

#include "common/Text.h"

namespace kv {
namespace {

// Case folding covers non-ASCII letters such as Ä, but an accented letter does not match its plain
// one.
TEST(Text, MatchesWholeStringsIgnoringCase) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  } cases[] = {
      {"Check 2", "check 2", true},
      {"ÄBC", "äbc", true},
      {"abc", "abcd", false},
      {"abc", "ab", false},
      {"", "", true},
      {"a", "", false},
      {"Chéck", "Check", false},
      {"STRASSE", "strasse", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(TextEquals(c.a, c.b), c.equal);
  }
}

// A character here is what a reader sees, so e with a combining accent goes as one, and a trailing
// blank counts too.
TEST(Text, DropsWholeCharacters) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"abc", "ab"},
      {"a", ""},
      {"", ""},
      {"ab ", "ab"},
      {"xé", "x"},                 // two-byte character
      {"x\xF0\x9F\x98\x80", "x"},  // a character outside the basic plane
      {"xe\xCC\x81", "x"},         // e + combining acute accent: one character
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(DropLastCharacter(c.in), c.out);
  }
}

}  // namespace
}  // namespace kv
