#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv::com {

// A globally unique identifier with the platform's in-memory layout: a 32-bit, two
// 16-bit fields and eight bytes.
struct Guid {
  uint32_t Data1 = 0;
  uint16_t Data2 = 0;
  uint16_t Data3 = 0;
  uint8_t Data4[8] = {};

  // Parses "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", braces optional, any case. In a
  // constant expression a malformed text does not compile.
  static constexpr std::optional<Guid> Parse(std::string_view text);
  static constexpr Guid From(std::string_view text) {
    const std::optional<Guid> g = Parse(text);
    if (!g) throw "malformed GUID";  // never reached in a constant expression that compiles
    return *g;
  }

  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case, as the registry holds it.
  std::string ToString() const;
  // The 16 bytes as they lie in memory: the first three fields little-endian.
  std::array<uint8_t, 16> Bytes() const;

  friend constexpr bool operator==(const Guid& a, const Guid& b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i)
      if (a.Data4[i] != b.Data4[i]) return false;
    return true;
  }
  friend constexpr bool operator<(const Guid& a, const Guid& b) {
    if (a.Data1 != b.Data1) return a.Data1 < b.Data1;
    if (a.Data2 != b.Data2) return a.Data2 < b.Data2;
    if (a.Data3 != b.Data3) return a.Data3 < b.Data3;
    for (int i = 0; i < 8; ++i)
      if (a.Data4[i] != b.Data4[i]) return a.Data4[i] < b.Data4[i];
    return false;
  }
};

using IID = Guid;
using CLSID = Guid;
using REFIID = const Guid&;
using REFCLSID = const Guid&;

inline constexpr Guid GUID_NULL{};

namespace detail {
constexpr int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
constexpr std::optional<uint64_t> Hex(std::string_view s) {
  uint64_t v = 0;
  for (char c : s) {
    const int d = HexDigit(c);
    if (d < 0) return std::nullopt;
    v = v * 16 + static_cast<uint64_t>(d);
  }
  return v;
}
}  // namespace detail

constexpr std::optional<Guid> Guid::Parse(std::string_view text) {
  if (text.size() == 38) {
    if (text.front() != '{' || text.back() != '}') return std::nullopt;
    text = text.substr(1, 36);
  }
  if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-')
    return std::nullopt;
  const auto d1 = detail::Hex(text.substr(0, 8));
  const auto d2 = detail::Hex(text.substr(9, 4));
  const auto d3 = detail::Hex(text.substr(14, 4));
  if (!d1 || !d2 || !d3) return std::nullopt;
  Guid g;
  g.Data1 = static_cast<uint32_t>(*d1);
  g.Data2 = static_cast<uint16_t>(*d2);
  g.Data3 = static_cast<uint16_t>(*d3);
  const std::string_view tail[2] = {text.substr(19, 4), text.substr(24, 12)};
  int i = 0;
  for (std::string_view part : tail)
    for (size_t k = 0; k < part.size(); k += 2) {
      const auto b = detail::Hex(part.substr(k, 2));
      if (!b) return std::nullopt;
      g.Data4[i++] = static_cast<uint8_t>(*b);
    }
  return g;
}

}  // namespace kv::com
