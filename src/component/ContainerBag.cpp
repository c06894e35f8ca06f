/*
 * Adapts a COM IPropertyBag to the library's PropertyBag. Each entry is converted between VARIANT
 * and Variant under its name in UTF-16, and any Font is replaced by a clone in both directions.
 */
#include "component/ContainerBag.h"

#include "common/Error.h"
#include "common/Font.h"
#include "component/Marshal.h"

namespace kv::component {

using namespace com;

namespace {
Variant CopyFonts(Variant v) {
  if (!v.IsObject()) return v;
  if (auto* font = dynamic_cast<Font*>(std::get<Ref<Object>>(v.Get()).Get()))
    return Variant(font->Clone());
  return v;
}
}  // namespace

Variant ContainerBag::ReadProperty(std::string_view name, const Variant& defaultValue) {
  const std::u16string key = Utf16(name);
  VARIANT v;
  VariantInit(&v);
  // Any failed read yields the default; `v` is cleared in case Read partly filled it.
  if (Failed(bag_.Read(key.c_str(), &v, nullptr))) {
    VariantClear(&v);
    return defaultValue;
  }
  struct Clear {
    VARIANT* v;
    // Clears the VARIANT even when FromCom throws.
    ~Clear() { VariantClear(v); }
  } clear{&v};
  return CopyFonts(FromCom(v));
}

void ContainerBag::WriteProperty(std::string_view name, const Variant& value, const Variant&) {
  const std::u16string key = Utf16(name);
  VARIANT v;
  VariantInit(&v);
  ToCom(CopyFonts(value), &v);
  const HRESULT hr = bag_.Write(key.c_str(), &v);
  VariantClear(&v);
  if (Failed(hr)) Raise(errc::InvalidProcedureCall);
}

}  // namespace kv::component
