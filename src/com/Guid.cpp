/*
 * Formats a Guid as braced upper-case text and lays its fields out as 16 bytes. The first three
 * fields come out little-endian, whatever the host's byte order.
 */
#include "com/Guid.h"

#include <cstdio>

namespace kv::com {

std::string Guid::ToString() const {
  // 38 characters of braces, hex digits and dashes, plus the terminator.
  char text[39];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned>(Data1), Data2, Data3, Data4[0], Data4[1], Data4[2], Data4[3],
                Data4[4], Data4[5], Data4[6], Data4[7]);
  return text;
}

std::array<uint8_t, 16> Guid::Bytes() const {
  std::array<uint8_t, 16> b{};
  // Shifting by 8*i takes the low byte first, so a Data1 of 0x12345678 gives 78 56 34 12.
  for (int i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(Data1 >> (8 * i));
  for (int i = 0; i < 2; ++i) b[4 + i] = static_cast<uint8_t>(Data2 >> (8 * i));
  for (int i = 0; i < 2; ++i) b[6 + i] = static_cast<uint8_t>(Data3 >> (8 * i));
  for (int i = 0; i < 8; ++i) b[8 + i] = Data4[i];
  return b;
}

}  // namespace kv::com
