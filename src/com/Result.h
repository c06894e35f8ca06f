#pragma once

#include <cstdint>

namespace kv::com {

// Result codes: 0 and above succeed, negative values fail. The values are the platform's
// published ones, so that a caller written for it reads them unchanged.
using HRESULT = int32_t;
using SCODE = int32_t;
using ULONG = uint32_t;
using UINT = uint32_t;
using LCID = uint32_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using BOOL = int32_t;

constexpr HRESULT MakeResult(uint32_t v) {
  return static_cast<HRESULT>(v);
}

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = MakeResult(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = MakeResult(0x80004002u);
inline constexpr HRESULT E_POINTER = MakeResult(0x80004003u);
inline constexpr HRESULT E_FAIL = MakeResult(0x80004005u);
inline constexpr HRESULT E_UNEXPECTED = MakeResult(0x8000FFFFu);
inline constexpr HRESULT E_OUTOFMEMORY = MakeResult(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = MakeResult(0x80070057u);

inline constexpr HRESULT CLASS_E_NOAGGREGATION = MakeResult(0x80040110u);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = MakeResult(0x80040111u);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = MakeResult(0x80040154u);
inline constexpr HRESULT SELFREG_E_TYPELIB = MakeResult(0x80040200u);
inline constexpr HRESULT SELFREG_E_CLASS = MakeResult(0x80040201u);
inline constexpr HRESULT CONNECT_E_NOCONNECTION = MakeResult(0x80040200u);
inline constexpr HRESULT CONNECT_E_CANNOTCONNECT = MakeResult(0x80040202u);
inline constexpr HRESULT CO_E_DLLNOTFOUND = MakeResult(0x800401F8u);
inline constexpr HRESULT CO_E_ERRORINDLL = MakeResult(0x800401F9u);

inline constexpr HRESULT DISP_E_UNKNOWNINTERFACE = MakeResult(0x80020001u);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = MakeResult(0x80020003u);
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = MakeResult(0x80020004u);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = MakeResult(0x80020005u);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = MakeResult(0x80020006u);
inline constexpr HRESULT DISP_E_NONAMEDARGS = MakeResult(0x80020007u);
inline constexpr HRESULT DISP_E_BADVARTYPE = MakeResult(0x80020008u);
inline constexpr HRESULT DISP_E_EXCEPTION = MakeResult(0x80020009u);
inline constexpr HRESULT DISP_E_OVERFLOW = MakeResult(0x8002000Au);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = MakeResult(0x8002000Eu);
inline constexpr HRESULT DISP_E_PARAMNOTOPTIONAL = MakeResult(0x8002000Fu);
inline constexpr HRESULT DISP_E_BADINDEX = MakeResult(0x8002000Bu);
inline constexpr HRESULT TYPE_E_ELEMENTNOTFOUND = MakeResult(0x8002802Bu);

constexpr bool Succeeded(HRESULT hr) {
  return hr >= 0;
}
constexpr bool Failed(HRESULT hr) {
  return hr < 0;
}

// The code that carries an automation error number in exception information: a number
// of the platform's own (below 65,536) in the control facility (0x800A0000 + number), a
// number an object defines (0x80040000 and up) as itself.
constexpr SCODE ErrorCode(int32_t number) {
  if (number > 0 && number < 0x10000)
    return MakeResult(0x800A0000u | static_cast<uint32_t>(number));
  return number;
}
// The automation error number a code stands for (the inverse of ErrorCode).
constexpr int32_t ErrorNumber(SCODE code) {
  if ((static_cast<uint32_t>(code) & 0xFFFF0000u) == 0x800A0000u) return code & 0xFFFF;
  return code;
}

}  // namespace kv::com
