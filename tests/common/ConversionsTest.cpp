/*
 * Tests the numeric conversions together with the error numbers they raise. ErrorOf runs a
 * callable and returns the number of any Error it throws, or zero when none, so each case can
 * state its expected result and error side by side. The tables cover rounding of halves, range
 * limits of 16- and 32-bit targets, checked arithmetic, parsing text as a number, Variant
 * coercions and the text forms of values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/Conversions.h"

namespace kv {
namespace {

// Zero stands for success; the cases also use the error as a truth value, so a real error number
// must be non-zero.
constexpr int32_t kNoError = 0;

// Only Error is caught; any other exception escapes and fails the test.
int32_t ErrorOf(auto&& f) {
  try {
    f();
  } catch (const Error& e) {
    return e.Number();
  }
  return kNoError;
}

// Halves go to the even neighbour: 2.5 gives 2 and -1.5 gives -2. Range is judged after rounding,
// so 32767.4 fits, 32767.5 rounds to 32768 and overflows, -32768.5 rounds to -32768 and fits, and
// -32768.6 fails. NaN counts as overflow.
TEST(Conversions, ToInt16RoundsHalvesToEvenAndChecksRange) {
  struct Case {
    double in;
    int16_t out;
    int32_t error;
  } cases[] = {
      {0.5, 0, kNoError},
      {1.5, 2, kNoError},
      {2.5, 2, kNoError},
      {-0.5, 0, kNoError},
      {-1.5, -2, kNoError},
      {-2.5, -2, kNoError},
      {3.49, 3, kNoError},
      {32767, 32767, kNoError},
      {32767.5, 0, errc::Overflow},
      {32767.4, 32767, kNoError},
      {-32768, -32768, kNoError},
      {-32768.5, -32768, kNoError},
      {-32768.6, 0, errc::Overflow},
      {32768, 0, errc::Overflow},
      {-32769, 0, errc::Overflow},
      {1e300, 0, errc::Overflow},
      {std::nan(""), 0, errc::Overflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    int16_t out = 12345;  // a marker that a failure must leave untouched
    EXPECT_EQ(ErrorOf([&] { out = ToInt16(c.in); }), c.error);
    EXPECT_EQ(out, c.error ? 12345 : c.out);
  }
}

TEST(Conversions, ToInt32AndCheckedArithmetic) {
  EXPECT_EQ(ToInt32(2147483647.0), 2147483647);
  // The range is asymmetric as in two's complement: 2147483648 overflows while -2147483648
  // converts.
  EXPECT_EQ(ErrorOf([] { ToInt32(2147483648.0); }), errc::Overflow);
  EXPECT_EQ(ToInt32(-2147483648.0), std::numeric_limits<int32_t>::min());
  // 109 × 300 is 32700, just inside int16; adding 300 more passes 32767 and raises Overflow.
  EXPECT_EQ(Mul16(109, 300) + 0, 32700);
  EXPECT_EQ(ErrorOf([] { Add16(Mul16(109, 300), 300); }), errc::Overflow);
  EXPECT_EQ(ErrorOf([] { Sub16(-32768, 1); }), errc::Overflow);
  // 65536 × 65536 is 2^32, beyond int32.
  EXPECT_EQ(ErrorOf([] { Mul32(65536, 65536); }), errc::Overflow);
  EXPECT_EQ(ToInt16(int64_t{-32768}), -32768);
  EXPECT_EQ(ErrorOf([] { ToInt16(int64_t{32768}); }), errc::Overflow);
}

TEST(Conversions, ReadsAsANumber) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"12", 12},     {"  12 ", 12}, {"-3", -3},    {"+4.5", 4.5}, {"1e3", 1000},
      {"1E-2", 0.01}, {".5", 0.5},   {"5.", 5},     {"", {}},      {"   ", {}},
      {"abc", {}},    {"12abc", {}}, {"1e", {}},    {"e3", {}},    {"-", {}},
      {".", {}},      {"1 2", {}},   {"1e999", {}}, {"0x10", {}},  {"\t7\t", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // ParseNumber and IsNumeric must agree. Surrounding spaces and tabs are allowed, but trailing
    // letters, a bare sign or point, hex, inner blanks and out-of-range exponents are rejected.
    EXPECT_EQ(ParseNumber(c.text), c.value);
    EXPECT_EQ(IsNumeric(Variant(c.text)), c.value.has_value());
  }
}

TEST(Conversions, VariantCoercions) {
  // An empty Variant and a Boolean count as numeric, Null and Missing do not; True converts to -1
  // and empty to 0.
  EXPECT_TRUE(IsNumeric(Variant()));
  EXPECT_TRUE(IsNumeric(Variant(true)));
  EXPECT_FALSE(IsNumeric(Variant(Variant::Null{})));
  EXPECT_FALSE(IsNumeric(Variant(Variant::Missing{})));
  EXPECT_EQ(ToInt16(Variant("  2.5 ")), 2);
  EXPECT_EQ(ToInt16(Variant(true)), -1);
  EXPECT_EQ(ToInt32(Variant()), 0);
  // Text that is not a number is a type mismatch, while a number out of range is an overflow.
  EXPECT_EQ(ErrorOf([] { ToInt16(Variant("abc")); }), errc::TypeMismatch);
  EXPECT_EQ(ErrorOf([] { ToInt16(Variant("40000")); }), errc::Overflow);
  EXPECT_EQ(ErrorOf([] { ToInt32(Variant(Variant::Null{})); }), errc::TypeMismatch);
  EXPECT_TRUE(ToBool(Variant(int16_t{-1})));
  // ToBool trims text and ignores case for TRUE, accepts numeric text, and rejects other words.
  EXPECT_TRUE(ToBool(Variant(" TRUE ")));
  EXPECT_FALSE(ToBool(Variant("0")));
  EXPECT_EQ(ErrorOf([] { ToBool(Variant("maybe")); }), errc::TypeMismatch);
}

TEST(Conversions, TextForms) {
  struct Case {
    Variant in;
    const char* text;
  } cases[] = {
      {Variant(int16_t{5}), "5"},
      {Variant(int32_t{-7}), "-7"},
      {Variant(1.5), "1.5"},
      {Variant(1e20), "1E+20"},
      {Variant(0.0), "0"},
      {Variant(true), "True"},
      {Variant(), ""},
      {Variant("x"), "x"},
      {Variant(2.5f), "2.5"},
  };
  // Doubles print without a trailing .0 and large ones in exponent form such as 1E+20; Booleans
  // print as True and an empty Variant as empty text.
  for (const auto& c : cases) EXPECT_EQ(ToText(c.in), c.text);
}

}  // namespace
}  // namespace kv
