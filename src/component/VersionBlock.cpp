/*
 * Writes and reads the component's version resource, a tree of nodes. BuildVersionBlock packs the
 * library's version numbers into the fixed file information, then builds the string table and
 * translation node bottom up with Node, because a parent's length is known only once its children
 * exist. ParseVersionBlock walks the same layout recursively through ParseNode, checks the root
 * key, the block size and the signature, and gathers versions, flags, strings and translation into
 * a VersionInfo. All numbers are little-endian, written by Put16 and read by Get16.
 */
#include "component/VersionBlock.h"

#include "com/Bstr.h"
#include "common/VersionInfo.h"

namespace kv::component {

namespace {

constexpr uint32_t kSignature = 0xFEEF04BDu;
constexpr uint16_t kLanguage = 0x0409;
constexpr uint16_t kCodePage = 1200;
constexpr uint32_t kOsWindows32 = 0x4;
constexpr uint32_t kTypeDll = 0x2;

void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v));
  Put16(out, static_cast<uint16_t>(v >> 16));
}
void Align(std::vector<uint8_t>& out) {
  while (out.size() % 4) out.push_back(0);
}
// Writes the UTF-16 units and then one zero unit, so "Comments" takes 18 bytes.
void PutText(std::vector<uint8_t>& out, std::string_view text) {
  for (char16_t c : com::Utf16(text)) Put16(out, c);
  Put16(out, 0);
}

// One node: `value` is text (type 1, its length counted in characters with the final
// zero) or binary (type 0, counted in bytes).
std::vector<uint8_t> Node(std::string_view key, const std::vector<uint8_t>& value, bool text,
                          const std::vector<std::vector<uint8_t>>& children) {
  // Six zero bytes reserve the header. Length, value length and type are filled in once the whole
  // node, children included, has been appended; byte 5 stays zero.
  std::vector<uint8_t> out(6, 0);
  PutText(out, key);
  Align(out);
  out.insert(out.end(), value.begin(), value.end());
  for (const auto& child : children) {
    Align(out);
    out.insert(out.end(), child.begin(), child.end());
  }
  // The length leaves out any padding after the last child, which the parent adds before its next
  // child. A text value counts UTF-16 units with the terminator, so an empty text (2 bytes) counts
  // 1.
  const uint16_t length = static_cast<uint16_t>(out.size());
  const uint16_t valueLength = static_cast<uint16_t>(text ? value.size() / 2 : value.size());
  out[0] = static_cast<uint8_t>(length);
  out[1] = static_cast<uint8_t>(length >> 8);
  out[2] = static_cast<uint8_t>(valueLength);
  out[3] = static_cast<uint8_t>(valueLength >> 8);
  out[4] = text ? 1 : 0;
  return out;
}

std::vector<uint8_t> TextValue(std::string_view s) {
  std::vector<uint8_t> v;
  PutText(v, s);
  return v;
}

uint16_t Get16(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
uint32_t Get32(std::span<const uint8_t> b, size_t at) {
  return Get16(b, at) | (static_cast<uint32_t>(Get16(b, at + 2)) << 16);
}

struct Parsed {
  std::string key;
  std::span<const uint8_t> value;
  bool text = false;
  std::vector<Parsed> children;
};

std::optional<Parsed> ParseNode(std::span<const uint8_t> b) {
  if (b.size() < 6) return std::nullopt;
  const size_t length = Get16(b, 0);
  const size_t valueLength = Get16(b, 2);
  if (length < 6 || length > b.size()) return std::nullopt;
  b = b.first(length);
  Parsed p;
  p.text = Get16(b, 4) == 1;
  size_t at = 6;
  std::u16string key;
  while (true) {
    if (at + 2 > b.size()) return std::nullopt;
    const char16_t c = Get16(b, at);
    at += 2;
    if (!c) break;
    key += c;
  }
  p.key = com::Utf8(key);
  // Rounds up to a multiple of four from the node's start. For the root, the key "VS_VERSION_INFO"
  // ends at 6 + 32 = 38, so the value starts at 40 and the 52-byte fixed block ends at 92, where
  // the first child begins.
  at = (at + 3) & ~size_t{3};
  const size_t valueBytes = p.text ? valueLength * 2 : valueLength;
  if (at + valueBytes > b.size()) return std::nullopt;
  p.value = b.subspan(at, valueBytes);
  at += valueBytes;
  while (true) {
    at = (at + 3) & ~size_t{3};
    // Children run to this node's declared length. A bad child fails the whole parse, and a valid
    // child is at least six bytes long, so the loop always advances.
    if (at >= b.size()) break;
    auto child = ParseNode(b.subspan(at));
    if (!child) return std::nullopt;
    at += Get16(b, at);
    p.children.push_back(std::move(*child));
  }
  return p;
}

// Stops at the first zero unit or at the end; an odd last byte is ignored.
std::string TextOf(std::span<const uint8_t> v) {
  std::u16string s;
  for (size_t i = 0; i + 1 < v.size(); i += 2) {
    const char16_t c = Get16(v, i);
    if (!c) break;
    s += c;
  }
  return com::Utf8(s);
}

}  // namespace

std::vector<uint8_t> BuildVersionBlock() {
  namespace ver = kv::version;
  std::vector<uint8_t> fixed;
  // Thirteen 32-bit fields, 52 bytes: the size ParseVersionBlock requires.
  Put32(fixed, kSignature);
  Put32(fixed, 0x00010000u);  // structure version 1.0
  // The high word holds major and the low word minor, so 6.1 gives 0x00060001; build and revision
  // pack the same way.
  const uint32_t ms = (static_cast<uint32_t>(ver::Major) << 16) | static_cast<uint16_t>(ver::Minor);
  const uint32_t ls =
      (static_cast<uint32_t>(ver::Build) << 16) | static_cast<uint16_t>(ver::Revision);
  Put32(fixed, ms);
  Put32(fixed, ls);
  Put32(fixed, ms);  // product version
  Put32(fixed, ls);
  Put32(fixed, 0x3F);  // flags mask
  Put32(fixed, 0);     // flags: none
  Put32(fixed, kOsWindows32);
  Put32(fixed, kTypeDll);
  Put32(fixed, 0);  // subtype
  Put32(fixed, 0);  // date
  Put32(fixed, 0);

  const std::pair<std::string_view, std::string_view> strings[] = {
      {"Comments", ver::Comments},
      {"CompanyName", ver::CompanyName},
      {"FileDescription", ver::FileDescription},
      {"FileVersion", ver::VersionText},
      {"InternalName", ver::InternalName},
      {"LegalCopyright", ver::LegalCopyright},
      {"LegalTrademarks", ver::LegalTrademarks},
      {"OriginalFilename", ver::OriginalFilename},
      {"ProductName", ver::ProductName},
      {"ProductVersion", ver::VersionText},
      {"OLESelfRegister", ""},
  };
  std::vector<std::vector<uint8_t>> entries;
  for (const auto& [name, value] : strings)
    entries.push_back(Node(name, TextValue(value), true, {}));
  // The key is the language 0409 and code page 04B0 (1200) in hex, matching the Translation node.
  const std::vector<uint8_t> table = Node("040904B0", {}, true, entries);
  const std::vector<uint8_t> stringInfo = Node("StringFileInfo", {}, true, {table});
  std::vector<uint8_t> translation;
  Put16(translation, kLanguage);
  Put16(translation, kCodePage);
  const std::vector<uint8_t> var = Node("Translation", translation, false, {});
  const std::vector<uint8_t> varInfo = Node("VarFileInfo", {}, true, {var});
  return Node("VS_VERSION_INFO", fixed, false, {stringInfo, varInfo});
}

std::optional<VersionInfo> ParseVersionBlock(std::span<const uint8_t> block) {
  const auto root = ParseNode(block);
  if (!root || root->key != "VS_VERSION_INFO" || root->value.size() != 52 ||
      Get32(root->value, 0) != kSignature)
    return std::nullopt;
  VersionInfo info;
  const auto v = root->value;
  // Offsets 8/12 hold the file version and 16/20 the product version, high word first, so
  // 0x00060001 reads as 6, then 1.
  info.fileVersion = {static_cast<uint16_t>(Get32(v, 8) >> 16), Get16(v, 8),
                      static_cast<uint16_t>(Get32(v, 12) >> 16), Get16(v, 12)};
  info.productVersion = {static_cast<uint16_t>(Get32(v, 16) >> 16), Get16(v, 16),
                         static_cast<uint16_t>(Get32(v, 20) >> 16), Get16(v, 20)};
  info.fileFlags = Get32(v, 28);
  info.fileOS = Get32(v, 32);
  info.fileType = Get32(v, 36);
  // Every table's strings merge into one map, and a later equal key overwrites an earlier one. A
  // Translation value shorter than four bytes leaves language and code page at 0.
  for (const Parsed& child : root->children) {
    if (child.key == "StringFileInfo")
      for (const Parsed& table : child.children)
        for (const Parsed& s : table.children) info.strings[s.key] = TextOf(s.value);
    if (child.key == "VarFileInfo")
      for (const Parsed& var : child.children)
        if (var.key == "Translation" && var.value.size() >= 4) {
          info.language = Get16(var.value, 0);
          info.codePage = Get16(var.value, 2);
        }
  }
  return info;
}

}  // namespace kv::component
