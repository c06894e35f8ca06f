/*
 * Handles variant housekeeping over the VARIANT layout. Init zeroes a variant and marks it empty.
 * Clear frees an owned string or releases an object, then reinitializes. Copy clears the
 * destination, copies the bits, then gives the copy its own string or an added reference.
 */
#include "com/Automation.h"

#include <cstring>

namespace kv::com {

void VariantInit(VARIANT* v) {
  std::memset(v, 0, sizeof *v);
  v->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANT* v) {
  if (!v) return E_INVALIDARG;
  switch (v->vt) {
    case VT_BSTR:
      SysFreeString(v->bstrVal);
      break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
      if (v->punkVal) v->punkVal->Release();
      break;
    default:
      break;
  }
  VariantInit(v);
  return S_OK;
}

HRESULT VariantCopy(VARIANT* dest, const VARIANT* src) {
  if (!dest || !src) return E_INVALIDARG;
  // Copying onto itself returns at once; clearing first would free the source's own string.
  if (dest == src) return S_OK;
  VariantClear(dest);
  std::memcpy(dest, src, sizeof *dest);
  switch (src->vt) {
    case VT_BSTR:
      dest->bstrVal =
          src->bstrVal ? SysAllocStringLen(src->bstrVal, SysStringLen(src->bstrVal)) : nullptr;
      break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
      if (dest->punkVal) dest->punkVal->AddRef();
      break;
    default:
      break;
  }
  return S_OK;
}

}  // namespace kv::com
