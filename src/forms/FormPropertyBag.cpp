/*
 * Lets a control read and write a form file's entries as VARIANTs. Read finds a saved entry by
 * name and converts it with ToVariant according to the kind StoredEntries gives for the class.
 * Write converts with ToJson and appends to written_ in the order written. It round-trips the
 * saved value through both conversions and keeps the saved JSON when the result is equal.
 */
#include "forms/FormPropertyBag.h"

#include <cmath>
#include <cstdio>

#include "com/ComVariant.h"
#include "forms/FontEntry.h"
#include "forms/FontObject.h"
#include "forms/StoredEntries.h"

namespace kv::forms {

using namespace com;
using Json = nlohmann::ordered_json;

ComPtr<FormPropertyBag> FormPropertyBag::Create(std::string className, const Json* saved) {
  // AddRef comes before Attach, so the returned pointer holds that reference.
  auto* bag = new FormPropertyBag(std::move(className), saved);
  bag->AddRef();
  return ComPtr<FormPropertyBag>::Attach(bag);
}

FormPropertyBag::FormPropertyBag(std::string className, const Json* saved)
    : className_(std::move(className)), saved_(saved ? *saved : Json::object()) {
  for (const auto& [key, value] : saved_.items()) savedIndex_[key] = &value;
}

void* FormPropertyBag::Find(const IID& iid) {
  return iid == IID_IPropertyBag ? static_cast<IPropertyBag*>(this) : nullptr;
}

HRESULT FormPropertyBag::ToVariant(const std::string& key, const Json& value, VARIANT* out) const {
  const std::optional<EntryKind> kind = StoredEntries::KindOf(className_, key);
  ComVariant v;
  if (value.is_boolean()) {
    v = ComVariant::Bool(value.get<bool>());
  } else if (value.is_string() && kind != EntryKind::Color) {
    v = ComVariant::Str(value.get<std::string>());
  } else if (value.is_string()) {  // a colour written as hex
    // std::stoul with base 16 accepts the 0x prefix: "0x8000000F" becomes 2147483663, then the I4
    // with those bits.
    v = ComVariant::I4(static_cast<int32_t>(std::stoul(value.get<std::string>(), nullptr, 16)));
  } else if (value.is_object()) {
    const FontDescription d = FontEntry::FromJson(
        value, [](const std::string&, const std::string&) { throw std::invalid_argument("font"); });
    v = ComVariant::Dispatch(FontObject::Create(d).Get());
  } else if (value.is_number_integer()) {
    // Colours up to 0xFFFFFFFF keep their bits in a 32-bit value.
    const int64_t n = value.is_number_unsigned() ? static_cast<int64_t>(value.get<uint64_t>())
                                                 : value.get<int64_t>();
    // Other kinds keep the low 32 bits, so 4294967295 becomes -1.
    if (kind == EntryKind::Int16)
      v = ComVariant::I2(static_cast<int16_t>(n));
    else
      v = ComVariant::I4(static_cast<int32_t>(static_cast<uint32_t>(n)));
  } else if (value.is_number()) {
    v = ComVariant::R8(value.get<double>());
  } else {
    return DISP_E_BADVARTYPE;
  }
  VariantClear(out);
  return VariantCopy(out, &v);
}

HRESULT FormPropertyBag::Read(const OLECHAR* name, VARIANT* value, IErrorLog*) {
  if (!name || !value) return E_POINTER;
  const std::string key = Utf8FromOleStr(name);
  // Set before the lookup, so a load refused for a missing entry still names it.
  lastRead_ = key;
  const auto it = savedIndex_.find(key);
  if (it == savedIndex_.end()) return E_INVALIDARG;
  try {
    return ToVariant(key, *it->second, value);
  } catch (const std::exception&) {  // a value no reader check let through
    return DISP_E_TYPEMISMATCH;
  }
}

bool FormPropertyBag::ToJson(const std::string& key, const VARIANT& v, Json& out) const {
  const std::optional<EntryKind> kind = StoredEntries::KindOf(className_, key);
  switch (v.vt) {
    case VT_I2:
    case VT_I4: {
      const int32_t n = v.vt == VT_I2 ? v.iVal : v.lVal;
      if (kind == EntryKind::Color) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%08X", static_cast<uint32_t>(n));
        out = hex;
      } else {
        out = n;
      }
      return true;
    }
    case VT_R4:
    case VT_R8: {
      const double d = v.vt == VT_R4 ? v.fltVal : v.dblVal;
      // A whole value within int32 range is written as an integer: 12.0 becomes 12, while 12.5
      // stays 12.5.
      if (std::nearbyint(d) == d && std::fabs(d) < 2147483648.0)
        out = static_cast<int32_t>(d);
      else
        out = d;
      return true;
    }
    case VT_BOOL:
      out = v.boolVal != VARIANT_FALSE;
      return true;
    case VT_BSTR:
      out = Utf8FromBstr(v.bstrVal);
      return true;
    case VT_DISPATCH:
      if (!v.pdispVal) return false;
      out = FontEntry::ToJson(FontObject::Describe(v.pdispVal));
      return true;
    default:
      return false;
  }
}

HRESULT FormPropertyBag::Write(const OLECHAR* name, VARIANT* value) {
  if (!name || !value) return E_POINTER;
  const std::string key = Utf8FromOleStr(name);
  Json out;
  if (!ToJson(key, *value, out)) return DISP_E_BADVARTYPE;
  // Keep the saved spelling of a value that did not change.
  if (const auto it = savedIndex_.find(key); it != savedIndex_.end()) {
    ComVariant again;
    Json savedCanonical;
    // Example: a colour saved as 255 and written back as I4 255 becomes "0x000000FF" on both
    // sides, so 255 is kept. A saved value that throws while converting leaves `out` as written.
    try {
      if (Succeeded(ToVariant(key, *it->second, &again)) && ToJson(key, again, savedCanonical) &&
          savedCanonical == out)
        out = *it->second;
    } catch (const std::exception&) {
    }
  }
  using Members = std::vector<std::pair<const std::string, Json>>;
  // The members are reached as the vector under the ordered map. A new key is appended, and a
  // repeated key is replaced in its first place by its index in writtenIndex_ rather than by a
  // linear search.
  auto& members = static_cast<Members&>(written_.get_ref<Json::object_t&>());
  if (const auto at = writtenIndex_.find(key); at != writtenIndex_.end()) {
    members[at->second].second = std::move(out);
  } else {
    writtenIndex_[key] = members.size();
    members.emplace_back(key, std::move(out));
  }
  return S_OK;
}

}  // namespace kv::forms
