/*
 * Reads ambient properties by a no-argument property get on the client site's IDispatch. UserMode
 * raises NotSupported when that read fails. AmbientFont never raises: it keeps the last container
 * font's IUnknown identity together with the font made from it, so repeated reads of one object
 * yield the same font.
 */
#include "component/ControlSite.h"

#include "common/Conversions.h"
#include "common/Error.h"
#include "component/Marshal.h"

namespace kv::component {

using namespace com;

bool ControlSite::Ambient(DISPID id, VARIANT* out) {
  if (!site_) return false;
  const ComPtr<IDispatch> ambient = site_.As<IDispatch>(IID_IDispatch);
  if (!ambient) return false;
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  return Succeeded(
      ambient->Invoke(id, GUID_NULL, 0, DISPATCH_PROPERTYGET, &none, out, nullptr, nullptr));
}

bool ControlSite::UserMode() {
  VARIANT v;
  VariantInit(&v);
  if (!Ambient(DISPID_AMBIENT_USERMODE, &v)) {
    VariantClear(&v);
    Raise(errc::NotSupported);
  }
  struct Clear {
    VARIANT* v;
    ~Clear() { VariantClear(v); }
  } clear{&v};
  return ToBool(FromCom(v));
}

Ref<kv::Font> ControlSite::AmbientFont() {
  VARIANT v;
  VariantInit(&v);
  Ref<kv::Font> font;
  if (Ambient(DISPID_AMBIENT_FONT, &v) && (v.vt == VT_DISPATCH || v.vt == VT_UNKNOWN) &&
      v.punkVal) {
    ComPtr<IUnknown> identity;
    v.punkVal->QueryInterface(IID_IUnknown, identity.PutVoid());
    // Identity is compared through IUnknown, the one pointer COM keeps the same for a given
    // object.
    if (identity && identity.Get() == lastAmbientFont_.Get()) {
      font = lastFontCopy_;
    } else {
      // An unwrap error leaves font empty, and that empty result is cached too, so a fresh default
      // font is made on each read of that object.
      try {
        font = Ref<kv::Font>(dynamic_cast<kv::Font*>(Unwrap(v.punkVal).Get()));
      } catch (const Error&) {
      }
      lastAmbientFont_ = identity;
      lastFontCopy_ = font;
    }
  }
  VariantClear(&v);
  return font ? font : kv::Font::Create();
}

}  // namespace kv::component
