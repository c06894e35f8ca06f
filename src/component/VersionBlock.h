#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kv::component {

// The version block of the component file in the platform's layout: a tree of nodes
// (length, value length, type, UTF-16 key, value, children, each on a 4-byte boundary)
// with the fixed file information, one string table (language 0x0409, code page 1200)
// and the translation.
struct VersionInfo {
  std::array<uint16_t, 4> fileVersion{};
  std::array<uint16_t, 4> productVersion{};
  uint32_t fileFlags = 0;
  uint32_t fileOS = 0;
  uint32_t fileType = 0;
  uint16_t language = 0;
  uint16_t codePage = 0;
  std::map<std::string, std::string> strings;  // by name, in UTF-8
};

// The component's version block, from the version information of the library.
std::vector<uint8_t> BuildVersionBlock();
// Reads a version block; none when it is malformed.
std::optional<VersionInfo> ParseVersionBlock(std::span<const uint8_t> block);

}  // namespace kv::component
