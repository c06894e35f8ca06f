#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kv::component {

// The resources of the component file, as a container reads them: each has a type and a
// name (a number is written in decimal). They travel in the file's section ".kvres",
// which is not loaded into memory: "KVRS", a 32-bit count, then per resource the type
// and the name (16-bit length and bytes each) and the data (32-bit length and bytes),
// all little-endian.
struct Resource {
  std::string type;
  std::string name;
  std::vector<uint8_t> data;
};

inline constexpr const char* kResourceSection = ".kvres";

std::vector<uint8_t> PackResources(const std::vector<Resource>& resources);
std::optional<std::vector<Resource>> UnpackResources(std::span<const uint8_t> packed);

// The component's resources: the type library (left out when `typeLibrary` is empty),
// the interface identifier lists of the classes, the two toolbox bitmaps and the version
// block.
std::vector<Resource> ComponentResources(std::vector<uint8_t> typeLibrary);

// The resources of a component file; none, with the reason in `error`, when the file is
// not a 64-bit ELF file or has no resource section.
std::optional<std::vector<Resource>> ReadResources(const std::filesystem::path& file,
                                                   std::string& error);
// The resource with that type and name, or none.
const Resource* FindResource(const std::vector<Resource>& resources, std::string_view type,
                             std::string_view name);

}  // namespace kv::component
