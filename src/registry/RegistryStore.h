#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/host/Registry.h"

struct sqlite3;

namespace kv {

// The platform's registry: a tree of keys under the predefined roots, each key holding
// named values with a type and raw bytes. Key and value names match ignoring ASCII case.
// It lives in one SQLite file in WAL mode with a busy timeout, every change in its own
// transaction, so a crash never leaves half a change behind and several processes may
// read and write the same file at once.
//
// Every member returns 0 or a system error code, never raises:
//   FileNotFound (2)  a key or value that does not exist;
//   AccessDenied (5)  a write on a read-only store, or through a handle opened without
//                     the access it needs;
//   InvalidHandle (6) a key that is neither a predefined root nor an open handle;
//   MoreData (234)    a value larger than the caller's buffer;
//   BadDb (1009)      the file cannot be opened or read as a store.
// Wherever a key is asked for, a predefined root or a handle from OpenKey may be given;
// a sub-key path is a list of names separated by backslashes ("" is the key itself).
class RegistryStore : public host::RegistryReader {
 public:
  enum class Mode { ReadWrite, ReadOnly };
  static constexpr int32_t BadDb = 1009;
  // The access bits that ask to change a key (set value, create sub-key, create link,
  // delete, write DAC, write owner).
  static constexpr uint32_t WriteAccess = 0x0002 | 0x0004 | 0x0020 | 0x10000 | 0x40000 | 0x80000;

  struct Value {
    std::string name;
    uint32_t type = host::reg::None;
    std::vector<uint8_t> data;
  };

  // The store's file: $KVLISTS_REGISTRY when set, else kvlists/registry.sqlite in the
  // user's data folder ($XDG_DATA_HOME, or ~/.local/share).
  static std::filesystem::path DefaultPath();

  // Opens (read-write: creates) the store at `file`. A file that cannot be written is
  // opened read-only; a read-only store whose file does not exist is empty.
  explicit RegistryStore(std::filesystem::path file, Mode mode = Mode::ReadWrite);
  // Opens the store at DefaultPath().
  RegistryStore() : RegistryStore(DefaultPath()) {}
  ~RegistryStore() override;
  RegistryStore(const RegistryStore&) = delete;
  RegistryStore& operator=(const RegistryStore&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  bool IsReadOnly() const { return readOnly_; }

  // Opening with any WriteAccess bit fails with AccessDenied on a read-only store.
  int32_t OpenKey(host::reg::Key root, std::string_view subKey, uint32_t access,
                  host::reg::Key& opened) override;
  // Needs query access (KeyQueryValue) on a handle.
  int32_t QueryValue(host::reg::Key key, std::string_view valueName, uint32_t& type,
                     std::span<uint8_t> buffer, uint32_t& size) override;
  int32_t CloseKey(host::reg::Key key) override;

  // Writing. Creating a key creates every missing key on its path; setting a value
  // creates its key. Through a handle they need its WriteAccess.
  int32_t CreateKey(host::reg::Key key, std::string_view subKey);
  int32_t SetValue(host::reg::Key key, std::string_view subKey, std::string_view valueName,
                   uint32_t type, std::span<const uint8_t> data);
  // A text value, stored with its terminating zero byte as the system stores it.
  int32_t SetString(host::reg::Key key, std::string_view subKey, std::string_view valueName,
                    std::string_view text, uint32_t type = host::reg::Sz);
  // A 32-bit number, stored little-endian.
  int32_t SetDword(host::reg::Key key, std::string_view subKey, std::string_view valueName,
                   uint32_t v);
  int32_t DeleteValue(host::reg::Key key, std::string_view subKey, std::string_view valueName);
  // Deletes the key with every key and value below it. A predefined root itself cannot
  // be deleted (AccessDenied); its sub-keys can.
  int32_t DeleteKeyTree(host::reg::Key key, std::string_view subKey);

  // The names of a key's direct sub-keys, and its values, ordered by name.
  int32_t EnumSubKeys(host::reg::Key key, std::string_view subKey, std::vector<std::string>& names);
  int32_t EnumValues(host::reg::Key key, std::string_view subKey, std::vector<Value>& values);

 private:
  struct Handle {
    int64_t keyId;
    uint32_t access;
  };
  class Statement;
  class Transaction;

  int32_t OpenDatabase(Mode mode);
  int32_t CreateSchema();
  // The key a root or handle stands for; `needWrite` checks the handle's access.
  int32_t Resolve(host::reg::Key key, bool needWrite, int64_t& keyId) const;
  int32_t FindPath(int64_t from, std::string_view subKey, int64_t& keyId);
  int32_t CreatePath(int64_t from, std::string_view subKey, int64_t& keyId);
  int32_t Lookup(host::reg::Key key, std::string_view subKey, int64_t& keyId);
  // Success, or why nothing can be written.
  int32_t Writable() const;
  int32_t WriteLookup(host::reg::Key key, std::string_view subKey, bool create, int64_t& keyId);
  int32_t Failure(int rc) const;

  std::filesystem::path path_;
  bool readOnly_ = false;
  sqlite3* db_ = nullptr;
  int32_t openError_ = 0;
  mutable std::recursive_mutex mutex_;
  std::map<host::reg::Key, Handle> handles_;
  host::reg::Key nextHandle_ = 0x1000;
};

}  // namespace kv
