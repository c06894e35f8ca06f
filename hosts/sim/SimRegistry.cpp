/*
 * Models the registry as a map from lower-cased, backslash-joined paths to keys, each holding a
 * map from lower-cased value names to typed bytes. Every path starts with the decimal number of
 * its predefined root. Opening a key hands out a fresh handle mapped to its path, and queries and
 * closes later go through that handle. Storing a value creates every ancestor key, so opening an
 * intermediate key then succeeds. Keys can be marked denied.
 */
#include "sim/SimRegistry.h"

#include <algorithm>

namespace kv::sim {

namespace reg = host::reg;

namespace {
// Only ASCII letters are folded, which makes key and value names match case-insensitively.
std::string Folded(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return out;
}

// Leading and trailing backslashes are stripped and an empty subkey yields the base itself, so for
// a base B the subkey "\Soft\App\" gives B\soft\app.
std::string Join(const std::string& base, std::string_view subKey) {
  while (!subKey.empty() && subKey.front() == '\\') subKey.remove_prefix(1);
  while (!subKey.empty() && subKey.back() == '\\') subKey.remove_suffix(1);
  return subKey.empty() ? base : base + "\\" + Folded(subKey);
}

bool Predefined(reg::Key k) {
  return k == reg::ClassesRoot || k == reg::CurrentUser || k == reg::LocalMachine ||
         k == reg::Users;
}
}  // namespace

std::optional<std::string> SimRegistry::PathOf(reg::Key key) const {
  // Predefined roots need no open; their path is just their number.
  if (Predefined(key)) return std::to_string(key);
  auto it = handles_.find(key);
  if (it == handles_.end()) return std::nullopt;
  return it->second;
}

SimRegistry::KeyData& SimRegistry::Make(reg::Key root, std::string_view subKey) {
  const std::string path = Join(std::to_string(root), subKey);
  // Each prefix ending before a backslash is created, so B\a\b also creates B and B\a.
  for (size_t cut = path.find('\\'); cut != std::string::npos; cut = path.find('\\', cut + 1))
    keys_[path.substr(0, cut)];
  return keys_[path];
}

void SimRegistry::Put(reg::Key root, std::string_view subKey, std::string_view valueName,
                      uint32_t type, std::vector<uint8_t> bytes) {
  Make(root, subKey).values[Folded(valueName)] = Value{type, std::move(bytes)};
}

void SimRegistry::PutText(reg::Key root, std::string_view subKey, std::string_view valueName,
                          std::string_view text, uint32_t type) {
  std::vector<uint8_t> bytes(text.begin(), text.end());
  // Text is stored with a terminating zero byte.
  bytes.push_back(0);
  Put(root, subKey, valueName, type, std::move(bytes));
}

void SimRegistry::PutDword(reg::Key root, std::string_view subKey, std::string_view valueName,
                           uint32_t v) {
  std::vector<uint8_t> bytes(4);
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(v >> (8 * i));  // little-endian
  Put(root, subKey, valueName, reg::Dword, std::move(bytes));
}

void SimRegistry::AddKey(reg::Key root, std::string_view subKey) {
  Make(root, subKey);
}

void SimRegistry::DenyAccess(reg::Key root, std::string_view subKey) {
  Make(root, subKey).denied = true;
}

int32_t SimRegistry::OpenKey(reg::Key root, std::string_view subKey, uint32_t access,
                             reg::Key& opened) {
  const std::optional<std::string> base = PathOf(root);
  if (!base) return reg::InvalidHandle;
  const std::string path = Join(*base, subKey);
  auto it = keys_.find(path);
  // The base itself may be opened even if no key is stored for it; any other missing path is
  // FileNotFound.
  if (it == keys_.end() && path != *base) return reg::FileNotFound;
  if (it != keys_.end() && it->second.denied) return reg::AccessDenied;
  // Handles count upward and are never reused. Each successful open is logged with the caller's
  // unjoined subkey and access.
  opened = nextHandle_++;
  handles_[opened] = path;
  opens_.push_back({root, std::string(subKey), access});
  return reg::Success;
}

int32_t SimRegistry::QueryValue(reg::Key key, std::string_view valueName, uint32_t& type,
                                std::span<uint8_t> buffer, uint32_t& size) {
  const std::optional<std::string> path = PathOf(key);
  if (!path) return reg::InvalidHandle;
  auto k = keys_.find(*path);
  // A handle whose path has no stored key, such as a bare root, finds no values.
  if (k == keys_.end()) return reg::FileNotFound;
  auto v = k->second.values.find(Folded(valueName));
  if (v == k->second.values.end()) return reg::FileNotFound;
  const Value& value = v->second;
  type = value.type;
  size = static_cast<uint32_t>(value.bytes.size());
  // The size is set even when the buffer is too small, so the caller learns how much room it
  // needs; MoreData copies nothing.
  if (value.bytes.size() > buffer.size()) return reg::MoreData;
  std::copy(value.bytes.begin(), value.bytes.end(), buffer.begin());
  return reg::Success;
}

int32_t SimRegistry::CloseKey(reg::Key key) {
  // Closing a predefined root succeeds and changes nothing; an unknown or already closed handle
  // gives InvalidHandle.
  if (Predefined(key)) return reg::Success;
  return handles_.erase(key) ? reg::Success : reg::InvalidHandle;
}

}  // namespace kv::sim
