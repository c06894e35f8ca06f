#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kv::host {

// Reading the registry: keys under predefined roots, values with a type and raw bytes.
// Every call returns 0 on success or a system error code.
namespace reg {
using Key = uint64_t;
inline constexpr Key ClassesRoot = 0x80000000u;
inline constexpr Key CurrentUser = 0x80000001u;
inline constexpr Key LocalMachine = 0x80000002u;
inline constexpr Key Users = 0x80000003u;

inline constexpr uint32_t None = 0;
inline constexpr uint32_t Sz = 1;
inline constexpr uint32_t ExpandSz = 2;
inline constexpr uint32_t Binary = 3;
inline constexpr uint32_t Dword = 4;

inline constexpr uint32_t KeyQueryValue = 0x0001;
inline constexpr uint32_t KeySetValue = 0x0002;
inline constexpr uint32_t KeyRead = 0x20019;
inline constexpr uint32_t KeyAllAccess = 0xF003F;

inline constexpr int32_t Success = 0;
inline constexpr int32_t FileNotFound = 2;
inline constexpr int32_t AccessDenied = 5;
inline constexpr int32_t InvalidHandle = 6;
inline constexpr int32_t MoreData = 234;
}  // namespace reg

class RegistryReader {
 public:
  virtual ~RegistryReader() = default;
  virtual int32_t OpenKey(reg::Key root, std::string_view subKey, uint32_t access,
                          reg::Key& opened) = 0;
  // Copies the value into `buffer`; `size` receives the number of bytes the value holds.
  // A value larger than the buffer fails with MoreData and copies nothing.
  virtual int32_t QueryValue(reg::Key key, std::string_view valueName, uint32_t& type,
                             std::span<uint8_t> buffer, uint32_t& size) = 0;
  virtual int32_t CloseKey(reg::Key key) = 0;
};

}  // namespace kv::host
