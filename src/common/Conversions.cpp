#include "common/Conversions.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

namespace kv {

// nearbyint follows the current rounding mode; in the default mode 2.5 becomes 2 and 3.5 becomes
// 4.
double RoundHalfEven(double v) {
  return std::nearbyint(v);
}  // default mode: to nearest, ties to even

namespace {

template <class T>
T NarrowRounded(double v) {
  // Rounding comes before the range test, so for int16_t 32767.4 passes as 32767, while 32767.5
  // rounds to 32768 and overflows.
  const double r = RoundHalfEven(v);
  if (!(r >= std::numeric_limits<T>::min() && r <= std::numeric_limits<T>::max()))
    Raise(errc::Overflow);  // NaN fails the comparison too
  return static_cast<T>(r);
}

template <class T>
T NarrowExact(int64_t v) {
  if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) Raise(errc::Overflow);
  return static_cast<T>(v);
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

int16_t ToInt16(double v) {
  return NarrowRounded<int16_t>(v);
}
int32_t ToInt32(double v) {
  return NarrowRounded<int32_t>(v);
}
int16_t ToInt16(int64_t v) {
  return NarrowExact<int16_t>(v);
}
int32_t ToInt32(int64_t v) {
  return NarrowExact<int32_t>(v);
}

// The sum of two int32_t values is exact in int64_t, so only the narrowing can fail; 30000 + 30000
// = 60000 raises overflow.
int16_t Add16(int32_t a, int32_t b) {
  return ToInt16(int64_t{a} + b);
}
int16_t Sub16(int32_t a, int32_t b) {
  return ToInt16(int64_t{a} - b);
}
int16_t Mul16(int32_t a, int32_t b) {
  return ToInt16(int64_t{a} * b);
}
int32_t Add32(int64_t a, int64_t b) {
  return ToInt32(a + b);
}
int32_t Sub32(int64_t a, int64_t b) {
  return ToInt32(a - b);
}
int32_t Mul32(int64_t a, int64_t b) {
  // The double product keeps the int64_t multiply below from wrapping: magnitudes above 4e18 raise
  // overflow before a*b is computed, and every such value is far outside int32_t anyway.
  const double p = static_cast<double>(a) * static_cast<double>(b);
  if (std::fabs(p) > 4.0e18) Raise(errc::Overflow);
  return ToInt32(a * b);
}

std::optional<double> ParseNumber(std::string_view text) {
  size_t i = 0, n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  while (n > i && IsBlank(text[n - 1])) --n;
  if (i == n) return std::nullopt;
  const std::string_view t = text.substr(i, n - i);

  size_t p = 0;
  // digits counts both sides of the point, so "5." and ".5" are numbers but "." and "-" are not.
  if (t[p] == '+' || t[p] == '-') ++p;
  size_t digits = 0;
  while (p < t.size() && std::isdigit(static_cast<unsigned char>(t[p]))) ++p, ++digits;
  if (p < t.size() && t[p] == '.') {
    ++p;
    while (p < t.size() && std::isdigit(static_cast<unsigned char>(t[p]))) ++p, ++digits;
  }
  if (digits == 0) return std::nullopt;
  // An exponent marker needs at least one digit after its optional sign; "1e" and "1e+" are
  // rejected.
  if (p < t.size() && (t[p] == 'e' || t[p] == 'E')) {
    size_t q = p + 1;
    if (q < t.size() && (t[q] == '+' || t[q] == '-')) ++q;
    size_t expDigits = 0;
    while (q < t.size() && std::isdigit(static_cast<unsigned char>(t[q]))) ++q, ++expDigits;
    if (expDigits == 0) return std::nullopt;
    p = q;
  }
  if (p != t.size()) return std::nullopt;
  // strtod needs a terminated string, which a string_view slice does not provide. The grammar
  // above has already kept out forms such as "inf" or hexadecimal.
  const std::string s(t);
  const double v = std::strtod(s.c_str(), nullptr);
  // Numbers too large for a double, such as "1e400", come back as infinity and are refused.
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

bool IsNumeric(const Variant& v) {
  switch (v.GetType()) {
    case Variant::Type::Empty:
    case Variant::Type::Boolean:
    case Variant::Type::Integer:
    case Variant::Type::Long:
    case Variant::Type::Single:
    case Variant::Type::Double:
      return true;
    case Variant::Type::String:
      return ParseNumber(std::get<std::string>(v.Get())).has_value();
    default:
      return false;
  }
}

double ToDouble(const Variant& v) {
  const auto& x = v.Get();
  switch (v.GetType()) {
    case Variant::Type::Empty:
      return 0;
    case Variant::Type::Boolean:
      // Automation True is -1, matching kTrue.
      return std::get<bool>(x) ? -1 : 0;
    case Variant::Type::Integer:
      return std::get<int16_t>(x);
    case Variant::Type::Long:
      return std::get<int32_t>(x);
    case Variant::Type::Single:
      return std::get<float>(x);
    case Variant::Type::Double:
      return std::get<double>(x);
    case Variant::Type::String:
      if (auto d = ParseNumber(std::get<std::string>(x))) return *d;
      Raise(errc::TypeMismatch);
    default:
      Raise(errc::TypeMismatch);
  }
}

int16_t ToInt16(const Variant& v) {
  return ToInt16(ToDouble(v));
}
int32_t ToInt32(const Variant& v) {
  return ToInt32(ToDouble(v));
}

namespace {
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}
}  // namespace

bool ToBool(const Variant& v) {
  if (v.GetType() == Variant::Type::Boolean) return std::get<bool>(v.Get());
  if (v.IsString()) {
    std::string_view s = std::get<std::string>(v.Get());
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    // "True" and "False" are checked before the numeric reading; any other text must parse as a
    // number, so " 0 " is false and "yes" raises type mismatch.
    if (EqualsIgnoringAsciiCase(s, "true")) return true;
    if (EqualsIgnoringAsciiCase(s, "false")) return false;
  }
  return ToDouble(v) != 0;
}

std::string NumberText(double v, int significantDigits) {
  // -0 also compares equal to 0, so negative zero prints as "0".
  if (v == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*G", significantDigits, v);
  std::string s = buf;
  // "1E+20" rather than "1E+020"/"1E+20": strip exponent leading zeros but keep two digits' form
  if (auto e = s.find('E'); e != std::string::npos) {
    std::string mant = s.substr(0, e), exp = s.substr(e + 1);
    const char sign = exp[0];
    std::string digits = exp.substr(1);
    while (digits.size() > 1 && digits[0] == '0') digits.erase(0, 1);
    s = mant + "E" + sign + digits;
  }
  return s;
}

std::string ToText(const Variant& v) {
  const auto& x = v.Get();
  switch (v.GetType()) {
    case Variant::Type::Empty:
      return {};
    case Variant::Type::Boolean:
      return std::get<bool>(x) ? "True" : "False";
    case Variant::Type::Integer:
      return std::to_string(std::get<int16_t>(x));
    case Variant::Type::Long:
      return std::to_string(std::get<int32_t>(x));
    case Variant::Type::Single:
      return NumberText(std::get<float>(x), 7);
    case Variant::Type::Double:
      return NumberText(std::get<double>(x), 15);
    case Variant::Type::String:
      return std::get<std::string>(x);
    default:
      Raise(errc::TypeMismatch);
  }
}

}  // namespace kv
