#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kv::com {

// Automation strings: UTF-16 text preceded by its length in bytes and followed by a zero
// character; the pointer points at the text. None (a null pointer) is the empty string.
// They live on the C heap, so whichever module frees one may have allocated it.
using OLECHAR = char16_t;
using BSTR = OLECHAR*;
using LPOLESTR = OLECHAR*;

// C linkage, so that a client written in C (com/ComC.h) calls the same functions.
extern "C" {
BSTR SysAllocStringLen(const OLECHAR* text, uint32_t length);
BSTR SysAllocString(const OLECHAR* text);
void SysFreeString(BSTR s);
uint32_t SysStringLen(BSTR s);
}

// UTF-8 ↔ automation string. Ill-formed input becomes replacement characters.
BSTR BstrFromUtf8(std::string_view text);
std::string Utf8FromBstr(const OLECHAR* s);
// A zero-terminated string that is not an automation string (a name handed to a call).
std::string Utf8FromOleStr(const OLECHAR* s);
std::u16string Utf16(std::string_view text);
std::string Utf8(std::u16string_view text);

// Task memory: blocks that one module allocates and another frees (page lists).
extern "C" {
void* CoTaskMemAlloc(size_t size);
void CoTaskMemFree(void* p);
}

// Owns one automation string.
class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(std::string_view utf8) : s_(BstrFromUtf8(utf8)) {}
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  ~Bstr() { SysFreeString(s_); }
  BSTR Get() const { return s_; }
  // Hands the string over; the caller frees it.
  BSTR Detach() {
    BSTR s = s_;
    s_ = nullptr;
    return s;
  }

 private:
  BSTR s_ = nullptr;
};

}  // namespace kv::com
