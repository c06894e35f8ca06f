/*
 * Stores automation strings on the C heap as a 4-byte byte count, the UTF-16 text and a zero
 * character, and hands out a pointer just past the count; freeing and measuring step back to reach
 * it. The UTF-8 conversions call ICU twice, once to measure and once to fill, putting U+FFFD in
 * place of ill-formed input. Task memory is plain malloc and free.
 */
#include "com/Bstr.h"

#include <unicode/ustring.h>

#include <cstdlib>
#include <cstring>

namespace kv::com {

BSTR SysAllocStringLen(const OLECHAR* text, uint32_t length) {
  // For example, length 3 allocates 4 + 4×2 = 12 bytes; the count field holds 6 and s[3] is the
  // terminating zero.
  auto* block =
      static_cast<uint8_t*>(std::malloc(sizeof(uint32_t) + (length + 1) * sizeof(OLECHAR)));
  if (!block) return nullptr;
  const uint32_t bytes = length * sizeof(OLECHAR);
  std::memcpy(block, &bytes, sizeof bytes);
  auto* s = reinterpret_cast<OLECHAR*>(block + sizeof(uint32_t));
  // Null text gives a zero-filled string of the requested length.
  if (text)
    std::memcpy(s, text, bytes);
  else
    std::memset(s, 0, bytes);
  s[length] = 0;
  return s;
}

BSTR SysAllocString(const OLECHAR* text) {
  // Null in gives null out, which stands for the empty string.
  if (!text) return nullptr;
  return SysAllocStringLen(text, static_cast<uint32_t>(std::char_traits<char16_t>::length(text)));
}

void SysFreeString(BSTR s) {
  if (s) std::free(reinterpret_cast<uint8_t*>(s) - sizeof(uint32_t));
}

uint32_t SysStringLen(BSTR s) {
  if (!s) return 0;
  uint32_t bytes;
  std::memcpy(&bytes, reinterpret_cast<uint8_t*>(s) - sizeof(uint32_t), sizeof bytes);
  // The stored count is in bytes; for example, 6 bytes give 3 characters.
  return bytes / sizeof(OLECHAR);
}

std::u16string Utf16(std::string_view text) {
  if (text.empty()) return {};
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  // This first call only measures the output length; its status is reset before the fill.
  u_strFromUTF8WithSub(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), 0xFFFD,
                       nullptr, &status);
  std::u16string out(static_cast<size_t>(length), u'\0');
  status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(out.data(), length, nullptr, text.data(), static_cast<int32_t>(text.size()),
                       0xFFFD, nullptr, &status);
  return out;
}

std::string Utf8(std::u16string_view text) {
  if (text.empty()) return {};
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8WithSub(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), 0xFFFD,
                     nullptr, &status);
  std::string out(static_cast<size_t>(length), '\0');
  status = U_ZERO_ERROR;
  u_strToUTF8WithSub(out.data(), length, nullptr, text.data(), static_cast<int32_t>(text.size()),
                     0xFFFD, nullptr, &status);
  return out;
}

BSTR BstrFromUtf8(std::string_view text) {
  const std::u16string u = Utf16(text);
  return SysAllocStringLen(u.data(), static_cast<uint32_t>(u.size()));
}

std::string Utf8FromBstr(const OLECHAR* s) {
  if (!s) return {};
  // The stored length is used, so embedded zero characters are converted too, while Utf8FromOleStr
  // stops at the first zero.
  return Utf8(std::u16string_view(s, SysStringLen(const_cast<BSTR>(s))));
}

std::string Utf8FromOleStr(const OLECHAR* s) {
  if (!s) return {};
  return Utf8(std::u16string_view(s));
}

void* CoTaskMemAlloc(size_t size) {
  return std::malloc(size);
}
void CoTaskMemFree(void* p) {
  std::free(p);
}

}  // namespace kv::com
