/*
 * Builds owning variants of each supported type and turns simple ones into text. Each factory
 * starts from a default ComVariant, which VariantInit has emptied, then sets vt and the matching
 * union member. Dispatch takes a reference of its own and Str allocates a new string, so each
 * variant owns what it holds and releases it through VariantClear in its destructor.
 */
#include "com/ComVariant.h"

#include <cstdio>

namespace kv::com {

ComVariant ComVariant::I2(int16_t v) {
  ComVariant r;
  r.vt = VT_I2;
  r.iVal = v;
  return r;
}
ComVariant ComVariant::I4(int32_t v) {
  ComVariant r;
  r.vt = VT_I4;
  r.lVal = v;
  return r;
}
ComVariant ComVariant::R4(float v) {
  ComVariant r;
  r.vt = VT_R4;
  r.fltVal = v;
  return r;
}
ComVariant ComVariant::R8(double v) {
  ComVariant r;
  r.vt = VT_R8;
  r.dblVal = v;
  return r;
}
ComVariant ComVariant::Bool(bool v) {
  ComVariant r;
  r.vt = VT_BOOL;
  r.boolVal = v ? VARIANT_TRUE : VARIANT_FALSE;
  return r;
}
ComVariant ComVariant::Str(std::string_view utf8) {
  ComVariant r;
  r.vt = VT_BSTR;
  r.bstrVal = BstrFromUtf8(utf8);
  return r;
}
ComVariant ComVariant::Dispatch(IDispatch* d) {
  ComVariant r;
  r.vt = VT_DISPATCH;
  r.pdispVal = d;
  if (d) d->AddRef();
  return r;
}
ComVariant ComVariant::Null() {
  ComVariant r;
  r.vt = VT_NULL;
  return r;
}
ComVariant ComVariant::Missing() {
  ComVariant r;
  r.vt = VT_ERROR;
  r.scode = DISP_E_PARAMNOTFOUND;
  return r;
}
// Only the pointer is stored, so the caller's short must outlive every use of this variant.
ComVariant ComVariant::I2Ref(int16_t* target) {
  ComVariant r;
  r.vt = VT_I2 | VT_BYREF;
  r.piVal = target;
  return r;
}

std::string ComVariant::Text() const {
  char buf[64];
  switch (vt) {
    case VT_EMPTY:
      return "";
    case VT_NULL:
      return "Null";
    case VT_I2:
      return std::to_string(iVal);
    case VT_I4:
      return std::to_string(lVal);
    case VT_R4:
      // %g keeps at most six significant digits, so 2.0 prints as 2 and 1234567.0 as 1.23457e+06;
      // 64 bytes is more than any %g of a double needs.
      std::snprintf(buf, sizeof buf, "%g", static_cast<double>(fltVal));
      return buf;
    case VT_R8:
      std::snprintf(buf, sizeof buf, "%g", dblVal);
      return buf;
    case VT_BOOL:
      return boolVal ? "True" : "False";
    case VT_BSTR:
      return Utf8FromBstr(bstrVal);
    case VT_DISPATCH:
    case VT_UNKNOWN:
      // Both cases read punkVal, which the union overlays on pdispVal, so a variant holding no
      // object reads Nothing either way.
      return punkVal ? "<object>" : "Nothing";
    case VT_ERROR:
      return "Error " + std::to_string(scode);
    default:
      return "<vt " + std::to_string(vt) + ">";
  }
}

}  // namespace kv::com
