#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace kv::test {

// Just enough of a compiled type library (the "MSFT" layout) to check what a compiler made
// of the IDL: the library's header fields and each entry's kind, flags and name.
struct CompiledLibrary {
  int32_t lcid = 0;
  int32_t version = 0;  // minor << 16 | major
  int32_t flags = 0;
  struct Entry {
    int kind;  // 0 enum, 3 interface, 4 dispatch interface, 5 class, 6 alias
    int32_t flags;
    std::string name;
  };
  std::vector<Entry> entries;
};

inline std::optional<CompiledLibrary> ReadCompiledLibrary(const std::vector<uint8_t>& d) {
  const auto i32 = [&d](size_t at) {
    int32_t v;
    std::memcpy(&v, d.data() + at, 4);
    return v;
  };
  if (d.size() < 0x54 || std::memcmp(d.data(), "MSFT", 4) != 0) return std::nullopt;
  CompiledLibrary lib;
  lib.lcid = i32(12);
  lib.version = i32(24);
  lib.flags = i32(28);
  const int32_t count = i32(32);
  size_t at = 0x54 + ((i32(20) & 0x100) ? 4 : 0);
  const size_t offsets = at;
  at += 4 * static_cast<size_t>(count);
  const size_t segments = at;  // 15 entries of 16 bytes: offset, length, 2 reserved
  if (segments + 16 * 15 > d.size()) return std::nullopt;
  const size_t typeInfos = static_cast<size_t>(i32(segments));
  const size_t names = static_cast<size_t>(i32(segments + 16 * 7));
  for (int32_t k = 0; k < count; ++k) {
    const size_t base = typeInfos + static_cast<size_t>(i32(offsets + 4 * k));
    if (base + 0x64 > d.size()) return std::nullopt;
    const size_t name = names + static_cast<size_t>(i32(base + 0x34));
    const size_t length = static_cast<size_t>(i32(name + 8) & 0xFF);
    if (name + 12 + length > d.size()) return std::nullopt;
    lib.entries.push_back(
        {i32(base) & 0xF, i32(base + 0x30),
         std::string(reinterpret_cast<const char*>(d.data()) + name + 12, length)});
  }
  return lib;
}

}  // namespace kv::test
