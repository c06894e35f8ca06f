/*
 * Checks how SimRegistry opens keys and queries values, reporting status codes. The registry is
 * seeded with PutText, PutDword and DenyAccess before any key is opened. Each opened key yields a
 * handle that can be closed once, and the registry counts open handles and logs successful opens
 * with their access mask.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "sim/SimRegistry.h"

namespace kv::sim {
namespace {

namespace reg = host::reg;

constexpr const char* kTools = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";

TEST(SimRegistry, OpensKeysThatHoldValuesOrKeysAndRefusesTheRest) {
  SimRegistry r;
  // Storing one value creates its whole path, so every ancestor of kTools opens too, and subkey
  // names match regardless of case.
  r.PutText(reg::LocalMachine, kTools, "PATH", "C:\\msinfo32.exe");
  r.DenyAccess(reg::LocalMachine, "SOFTWARE\\Locked");
  struct Case {
    reg::Key root;
    const char* subKey;
    int32_t result;
  } cases[] = {
      {reg::LocalMachine, kTools, reg::Success},
      {reg::LocalMachine, "software\\microsoft\\shared tools\\msinfo", reg::Success},
      {reg::LocalMachine, "SOFTWARE\\Microsoft", reg::Success},  // a key above a value
      {reg::LocalMachine, "", reg::Success},
      {reg::CurrentUser, kTools, reg::FileNotFound},
      {reg::LocalMachine, "SOFTWARE\\Nothing", reg::FileNotFound},
      {reg::LocalMachine, "SOFTWARE\\Locked", reg::AccessDenied},
      {0x1234, kTools, reg::InvalidHandle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.subKey);
    // Preset to 77 so a failed open can be seen to leave the output alone.
    reg::Key opened = 77;
    EXPECT_EQ(r.OpenKey(c.root, c.subKey, 0x2003F, opened), c.result);
    if (c.result == reg::Success) {
      EXPECT_NE(opened, 77u);
      EXPECT_EQ(r.CloseKey(opened), reg::Success);
      // A second close of the same handle is refused, so each handle closes exactly once.
      EXPECT_EQ(r.CloseKey(opened), reg::InvalidHandle);
    } else {
      EXPECT_EQ(opened, 77u);  // untouched on failure
    }
  }
  EXPECT_EQ(r.OpenHandles(), 0u);
  // The four entries match the four successful cases, and the first keeps the mask it was opened
  // with.
  ASSERT_EQ(r.Opens().size(), 4u);
  EXPECT_EQ(r.Opens()[0].access, 0x2003Fu);
}

TEST(SimRegistry, QueryValueCopiesOnlyWhatFitsAndReportsTheSizeAlways) {
  SimRegistry r;
  r.PutText(reg::LocalMachine, kTools, "PATH", "abc");  // 4 bytes with the zero
  // An empty value name is the key's default value. Here it is stored as ExpandSz, and "default"
  // plus its terminating zero gives size 8.
  r.PutText(reg::LocalMachine, kTools, "", "default", reg::ExpandSz);
  // Stored little-endian, so 0x01020304 comes back as the bytes 04 03 02 01.
  r.PutDword(reg::LocalMachine, kTools, "N", 0x01020304);
  reg::Key key = 0;
  ASSERT_EQ(r.OpenKey(reg::LocalMachine, kTools, reg::KeyRead, key), reg::Success);
  struct Case {
    const char* name;
    reg::Key key;
    size_t buffer;
    int32_t result;
    uint32_t type, size;
    std::string bytes;  // the buffer's start afterwards
  } cases[] = {
      {"path", key, 8, reg::Success, reg::Sz, 4, std::string("abc\0", 4)},
      {"PATH", key, 4, reg::Success, reg::Sz, 4, std::string("abc\0", 4)},
      {"PATH", key, 3, reg::MoreData, reg::Sz, 4, "..."},
      {"", key, 16, reg::Success, reg::ExpandSz, 8, std::string("default\0", 8)},
      {"N", key, 4, reg::Success, reg::Dword, 4, "\x04\x03\x02\x01"},
      {"missing", key, 16, reg::FileNotFound, 99, 99, "..."},
      {"PATH", 0x9999, 16, reg::InvalidHandle, 99, 99, "..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Filled with dots so a case can show which bytes the query left untouched. A 3-byte buffer
    // for the 4-byte PATH gets MoreData and keeps all its dots, yet the query still reports the
    // type and size 4.
    std::string buffer(c.buffer, '.');
    // Preset to 99 so failing lookups show that neither type nor size is written.
    uint32_t type = 99, size = 99;
    EXPECT_EQ(r.QueryValue(c.key, c.name, type,
                           {reinterpret_cast<uint8_t*>(buffer.data()), buffer.size()}, size),
              c.result);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(size, c.size);
    EXPECT_EQ(buffer.substr(0, c.bytes.size()), c.bytes);
  }
  EXPECT_EQ(r.CloseKey(key), reg::Success);
}

}  // namespace
}  // namespace kv::sim
