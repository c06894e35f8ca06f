#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/Variant.h"

namespace kv {

// Every narrowing, rounding and overflow check of the library goes through here.
// Rounding is to the nearest whole number with halves to the even neighbour;
// a result outside the target range raises error 6 (overflow).

double RoundHalfEven(double v);

int16_t ToInt16(double v);
int32_t ToInt32(double v);
int16_t ToInt16(int64_t v);
int32_t ToInt32(int64_t v);
inline int16_t ToInt16(int32_t v) {
  return ToInt16(static_cast<int64_t>(v));
}
inline int16_t ToInt16(int16_t v) {
  return v;
}
inline int32_t ToInt32(int32_t v) {
  return v;
}
inline int32_t ToInt32(int16_t v) {
  return v;
}

// 16-bit signed arithmetic in which any result outside -32,768 … 32,767 is an overflow.
int16_t Add16(int32_t a, int32_t b);
int16_t Sub16(int32_t a, int32_t b);
int16_t Mul16(int32_t a, int32_t b);
// The same for 32-bit signed arithmetic.
int32_t Add32(int64_t a, int64_t b);
int32_t Sub32(int64_t a, int64_t b);
int32_t Mul32(int64_t a, int64_t b);

// "Reads as a number": the number a text stands for, or nothing. Leading and trailing
// blanks are allowed; a sign, digits with an optional decimal point and an optional
// exponent ("1e3") make a number; "" and blanks alone do not.
std::optional<double> ParseNumber(std::string_view text);

// Whether a variant is numeric: a number, a Boolean, an empty variant, or a text that
// reads as a number. Null, a missing argument and objects are not.
bool IsNumeric(const Variant& v);

// Variant coercions. Non-numeric text, Null, a missing argument and objects raise
// error 13 (type mismatch); out-of-range numbers raise error 6.
double ToDouble(const Variant& v);
int16_t ToInt16(const Variant& v);
int32_t ToInt32(const Variant& v);
// Automation Booleans: any non-zero number is true; text "True"/"False" (any case) or a number.
bool ToBool(const Variant& v);
std::string ToText(const Variant& v);

// The text form of a number: integers in decimal without leading zeros, reals with up
// to 7 (single) or 15 (double) significant digits ("1.5", "1E+20").
std::string NumberText(double v, int significantDigits = 15);

// Automation Boolean values.
inline constexpr int16_t kTrue = -1;
inline constexpr int16_t kFalse = 0;

}  // namespace kv
