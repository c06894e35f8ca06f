#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/host/Registry.h"

namespace kv::sim {

// An in-memory registry that a test fills. Key paths and value names match ignoring ASCII
// case; "" names a key's default value. Putting a value creates its key and every key
// above it. Return codes:
//   OpenKey: FileNotFound for a missing key, AccessDenied for a key made unreadable,
//            InvalidHandle for a root that is neither predefined nor open;
//   QueryValue: InvalidHandle, FileNotFound for a missing value, MoreData (with type and
//            size set, nothing copied) when the value holds more bytes than the buffer;
//   CloseKey: InvalidHandle for a handle that is not open (predefined roots close fine).
class SimRegistry : public host::RegistryReader {
 public:
  struct Opened {
    host::reg::Key root;
    std::string subKey;
    uint32_t access;
  };

  void Put(host::reg::Key root, std::string_view subKey, std::string_view valueName, uint32_t type,
           std::vector<uint8_t> bytes);
  // A text value with its terminating zero byte, as the system stores it.
  void PutText(host::reg::Key root, std::string_view subKey, std::string_view valueName,
               std::string_view text, uint32_t type = host::reg::Sz);
  void PutDword(host::reg::Key root, std::string_view subKey, std::string_view valueName,
                uint32_t v);
  void AddKey(host::reg::Key root, std::string_view subKey);
  // Opening this key fails with AccessDenied from now on.
  void DenyAccess(host::reg::Key root, std::string_view subKey);

  // Every successful OpenKey, in order.
  const std::vector<Opened>& Opens() const { return opens_; }
  size_t OpenHandles() const { return handles_.size(); }

  int32_t OpenKey(host::reg::Key root, std::string_view subKey, uint32_t access,
                  host::reg::Key& opened) override;
  int32_t QueryValue(host::reg::Key key, std::string_view valueName, uint32_t& type,
                     std::span<uint8_t> buffer, uint32_t& size) override;
  int32_t CloseKey(host::reg::Key key) override;

 private:
  struct Value {
    uint32_t type;
    std::vector<uint8_t> bytes;
  };
  struct KeyData {
    std::map<std::string, Value> values;
    bool denied = false;
  };
  KeyData& Make(host::reg::Key root, std::string_view subKey);
  std::optional<std::string> PathOf(host::reg::Key key) const;

  std::map<std::string, KeyData> keys_;
  std::map<host::reg::Key, std::string> handles_;
  std::vector<Opened> opens_;
  host::reg::Key nextHandle_ = 0x1000;
};

}  // namespace kv::sim
