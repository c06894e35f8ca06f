/*
 * Builds, packs and reads back the component's resource list. ComponentResources assembles the
 * type library, the interface identifier lists, the toolbox bitmaps and the version block.
 * PackResources serializes the list into the little-endian "KVRS" layout, and UnpackResources
 * parses it back with bounds checks. ReadResources walks a 64-bit ELF file's section headers to
 * find the resource section by name and hands its bytes to UnpackResources. FindResource then
 * picks one entry by type and name.
 */
#include "component/Resources.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>

#include "component/ToolboxBitmaps.h"
#include "component/TypeLibrary.h"
#include "component/VersionBlock.h"

namespace kv::component {

namespace {

// Little-endian, low byte first, so 0x1234 is written as 0x34 then 0x12.
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v));
  Put16(out, static_cast<uint16_t>(v >> 16));
}
// Reads `bytes` bytes starting at `at` as a little-endian number, folding from the last byte down
// to the first. The caller keeps at + bytes within b.
uint64_t Get(std::span<const uint8_t> b, size_t at, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
  return v;
}

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// A 32-bit byte count, then the GUIDs in their in-memory byte order.
std::vector<uint8_t> GuidList(std::initializer_list<Guid> guids) {
  std::vector<uint8_t> out;
  // The count is in bytes, not GUIDs: two GUIDs give 32, so that whole list is 4 + 32 = 36 bytes.
  Put32(out, static_cast<uint32_t>(guids.size() * 16));
  for (const Guid& g : guids) {
    const auto bytes = g.Bytes();
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}

}  // namespace

// The casts cut lengths to their field widths, so a type or name must stay under 65536 bytes, and
// data under 2^32 bytes, to read back intact.
std::vector<uint8_t> PackResources(const std::vector<Resource>& resources) {
  std::vector<uint8_t> out{'K', 'V', 'R', 'S'};
  Put32(out, static_cast<uint32_t>(resources.size()));
  for (const Resource& r : resources) {
    Put16(out, static_cast<uint16_t>(r.type.size()));
    out.insert(out.end(), r.type.begin(), r.type.end());
    Put16(out, static_cast<uint16_t>(r.name.size()));
    out.insert(out.end(), r.name.begin(), r.name.end());
    Put32(out, static_cast<uint32_t>(r.data.size()));
    out.insert(out.end(), r.data.begin(), r.data.end());
  }
  return out;
}

std::optional<std::vector<Resource>> UnpackResources(std::span<const uint8_t> b) {
  // Input shorter than the magic plus the count, or with other magic, is rejected outright.
  if (b.size() < 8 || std::memcmp(b.data(), "KVRS", 4) != 0) return std::nullopt;
  const uint32_t count = static_cast<uint32_t>(Get(b, 4, 4));
  size_t at = 8;
  std::vector<Resource> out;
  // Reads a length of lengthBytes bytes, then that many bytes into `into`, advancing `at`. It
  // returns false when either the length or the bytes would run past the end, which fails the
  // whole unpack.
  const auto take = [&](int lengthBytes, auto& into) {
    if (at + lengthBytes > b.size()) return false;
    const size_t n = Get(b, at, lengthBytes);
    at += lengthBytes;
    if (at + n > b.size()) return false;
    into.assign(b.begin() + at, b.begin() + at + n);
    at += n;
    return true;
  };
  // Bytes after the last counted resource are ignored. A count larger than the entries present
  // fails at the first short read.
  for (uint32_t i = 0; i < count; ++i) {
    Resource r;
    if (!take(2, r.type) || !take(2, r.name) || !take(4, r.data)) return std::nullopt;
    out.push_back(std::move(r));
  }
  return out;
}

std::vector<Resource> ComponentResources(std::vector<uint8_t> typeLibrary) {
  std::vector<Resource> out;
  // When given, the type library is the first resource and is named "1".
  if (!typeLibrary.empty()) out.push_back({"TYPELIB", "1", std::move(typeLibrary)});
  const LibraryDesc& lib = Library();
  for (const CoClassDesc* c : lib.Classes()) {
    const Guid iid = lib.Interface(c->defaultInterface)->iid;
    // A class named CheckList yields type "_IID_CHECKLIST". With an alias, its list holds the
    // alias identifier and then the default interface's; without one, just the default
    // interface's.
    if (const AliasDesc* alias = lib.Alias(c->alias))
      out.push_back({"_IID_" + Upper(c->name), "1", GuidList({alias->iid, iid})});
    else
      out.push_back({"_IID_" + Upper(c->name), "1", GuidList({iid})});
  }
  // This is a second pass, so every _IID_ entry precedes the _SRCIID_ ones. Classes without an
  // event interface get no _SRCIID_ entry.
  for (const CoClassDesc* c : lib.Classes())
    if (!c->eventInterface.empty())
      out.push_back(
          {"_SRCIID_" + Upper(c->name), "1", GuidList({lib.Interface(c->eventInterface)->iid})});
  // The bitmaps are named by their class's toolbox bitmap number, written in decimal.
  out.push_back(
      {"BITMAP", std::to_string(lib.Class("CheckList")->toolboxBitmap), CheckListToolboxBitmap()});
  out.push_back({"BITMAP", std::to_string(lib.Class("OptionList")->toolboxBitmap),
                 OptionListToolboxBitmap()});
  out.push_back({"VERSION", "1", BuildVersionBlock()});
  return out;
}

std::optional<std::vector<Resource>> ReadResources(const std::filesystem::path& file,
                                                   std::string& error) {
  // An unreadable file yields no bytes and so fails the size check below.
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  const std::span<const uint8_t> b(bytes);
  // The 64-bit ELF header: section headers' offset, entry size, count and the index of
  // the section that holds their names.
  if (b.size() < 64 ||
      std::memcmp(b.data(),
                  "\x7f"
                  "ELF",
                  4) != 0 ||
      b[4] != 2 || b[5] != 1) {
    error = file.string() + ": not a 64-bit little-endian ELF file";
    return std::nullopt;
  }
  const uint64_t shoff = Get(b, 0x28, 8);
  const uint64_t shentsize = Get(b, 0x3A, 2);
  const uint64_t shnum = Get(b, 0x3C, 2);
  const uint64_t shstrndx = Get(b, 0x3E, 2);
  // Each section header must be at least 64 bytes, the whole table must fit in the file, and the
  // names section must be one of its entries.
  if (shentsize < 64 || shoff + shnum * shentsize > b.size() || shstrndx >= shnum) {
    error = file.string() + ": malformed section table";
    return std::nullopt;
  }
  const auto section = [&](uint64_t i) { return shoff + i * shentsize; };
  // This is the file offset of the section-name strings, read from sh_offset at 0x18 of their
  // header. Each header's first four bytes index into it.
  const uint64_t namesAt = Get(b, section(shstrndx) + 0x18, 8);
  for (uint64_t i = 0; i < shnum; ++i) {
    const uint64_t nameAt = namesAt + Get(b, section(i), 4);
    // The terminating zero is compared too, so a longer name beginning with ".kvres" doesn't
    // match.
    const size_t wanted = std::strlen(kResourceSection) + 1;
    if (nameAt + wanted > b.size() || std::memcmp(b.data() + nameAt, kResourceSection, wanted) != 0)
      continue;
    const uint64_t offset = Get(b, section(i) + 0x18, 8);
    const uint64_t size = Get(b, section(i) + 0x20, 8);
    // A matching section that runs past the end of the file stops the search, and the result is
    // reported as no resource section.
    if (offset + size > b.size()) break;
    // Only the first section with this name is used.
    auto resources = UnpackResources(b.subspan(offset, size));
    if (!resources) error = file.string() + ": malformed resource section";
    return resources;
  }
  error = file.string() + ": no resource section";
  return std::nullopt;
}

const Resource* FindResource(const std::vector<Resource>& resources, std::string_view type,
                             std::string_view name) {
  // A linear search; when entries are duplicated, the first one wins.
  auto it = std::find_if(resources.begin(), resources.end(),
                         [&](const Resource& r) { return r.type == type && r.name == name; });
  return it == resources.end() ? nullptr : &*it;
}

}  // namespace kv::component
