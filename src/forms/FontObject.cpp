/*
 * Serves a read-only font object over late binding and reads fonts through the same dispatch
 * identifiers. Create wraps a FontDescription in an object that answers property gets for its
 * eight members. Describe queries any font dispatch for those identifiers and falls back to
 * default values where a get fails or returns an unexpected type. Names resolve case-insensitively
 * through kMembers.
 */
#include "forms/FontObject.h"

#include <array>
#include <string_view>

namespace kv::forms {

using namespace com;

namespace {
// Identifier 1 is absent, so Invoke and GetIDsOfNames reject it.
constexpr std::array<std::pair<std::string_view, DISPID>, 8> kMembers{{{"Name", 0},
                                                                       {"Size", 2},
                                                                       {"Bold", 3},
                                                                       {"Italic", 4},
                                                                       {"Underline", 5},
                                                                       {"Strikethrough", 6},
                                                                       {"Weight", 7},
                                                                       {"Charset", 8}}};

bool Get(IDispatch* d, DISPID id, ComVariant& out) {
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  // Clearing first keeps a failed get from leaving the previous member's value in `out`.
  VariantClear(&out);
  return Succeeded(
      d->Invoke(id, GUID_NULL, 0, DISPATCH_PROPERTYGET, &none, &out, nullptr, nullptr));
}

bool AsBool(const VARIANT& v, bool fallback) {
  return v.vt == VT_BOOL ? v.boolVal != VARIANT_FALSE : fallback;
}

double AsNumber(const VARIANT& v, double fallback) {
  switch (v.vt) {
    case VT_I2:
      return v.iVal;
    case VT_I4:
      return v.lVal;
    case VT_R4:
      return v.fltVal;
    case VT_R8:
      return v.dblVal;
    case VT_CY:
      // Currency is a 64-bit integer scaled by 10000, so 120000 gives 12.0.
      return static_cast<double>(v.llVal) / 10000.0;
    default:
      return fallback;
  }
}
}  // namespace

ComPtr<IDispatch> FontObject::Create(const FontDescription& d) {
  ComPtr<IDispatch> out;
  QueryNew(new FontObject(d), IID_IDispatch, out.PutVoid());
  return out;
}

FontDescription FontObject::Describe(IDispatch* font) {
  FontDescription d;
  // A missing font yields the default description. Each later member overrides a default only when
  // its get succeeds, and the name only when it comes back as a string.
  if (!font) return d;
  ComVariant v;
  if (Get(font, 0, v) && v.vt == VT_BSTR) d.name = Utf8FromBstr(v.bstrVal);
  if (Get(font, 2, v)) d.size = AsNumber(v, d.size);
  if (Get(font, 3, v)) d.bold = AsBool(v, d.bold);
  if (Get(font, 4, v)) d.italic = AsBool(v, d.italic);
  if (Get(font, 5, v)) d.underline = AsBool(v, d.underline);
  if (Get(font, 6, v)) d.strikethrough = AsBool(v, d.strikethrough);
  if (Get(font, 7, v)) d.weight = static_cast<int16_t>(AsNumber(v, d.weight));
  if (Get(font, 8, v)) d.charset = static_cast<int16_t>(AsNumber(v, d.charset));
  return d;
}

void* FontObject::Find(const IID& iid) {
  if (iid == IID_IDispatch || iid == IID_IFontDisp) return static_cast<IDispatch*>(this);
  return nullptr;
}

HRESULT FontObject::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT FontObject::GetTypeInfo(UINT, LCID, ITypeInfo**) {
  return E_NOTIMPL;
}

HRESULT FontObject::GetIDsOfNames(const IID&, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (!names || !ids) return E_POINTER;
  HRESULT hr = S_OK;
  for (UINT i = 0; i < count; ++i) {
    ids[i] = DISPID_UNKNOWN;
    const std::string name = Utf8FromOleStr(names[i]);
    for (const auto& [member, id] : kMembers)
      if (i == 0 && name.size() == member.size() &&
          std::equal(name.begin(), name.end(), member.begin(),
                     [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
        ids[i] = id;
    if (ids[i] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
  }
  return hr;
}

HRESULT FontObject::Invoke(DISPID id, const IID&, LCID, WORD flags, DISPPARAMS* params,
                           VARIANT* result, EXCEPINFO*, UINT*) {
  // Properties are get-only and take no arguments; a put, or a get with an argument, fails here.
  if (!(flags & DISPATCH_PROPERTYGET)) return DISP_E_MEMBERNOTFOUND;
  if (params && params->cArgs) return DISP_E_BADPARAMCOUNT;
  ComVariant v;
  switch (id) {
    case 0:
      v = ComVariant::Str(d_.name);
      break;
    case 2:
      v = ComVariant::R8(d_.size);
      break;
    case 3:
      v = ComVariant::Bool(d_.bold);
      break;
    case 4:
      v = ComVariant::Bool(d_.italic);
      break;
    case 5:
      v = ComVariant::Bool(d_.underline);
      break;
    case 6:
      v = ComVariant::Bool(d_.strikethrough);
      break;
    case 7:
      v = ComVariant::I2(d_.weight);
      break;
    case 8:
      v = ComVariant::I2(d_.charset);
      break;
    default:
      return DISP_E_MEMBERNOTFOUND;
  }
  // Without a result pointer the get still succeeds but returns nothing.
  if (result) {
    VariantClear(result);
    VariantCopy(result, &v);
  }
  return S_OK;
}

}  // namespace kv::forms
