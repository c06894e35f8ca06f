/*
 * Converts values between automation variants and the library's Variant in both directions, and
 * maps library objects to the COM objects that stand for them. Outgoing objects go through Wrap,
 * which reuses a wrapper recorded by RegisterWrapper or builds a DispatchObject from the type
 * library's class description. Incoming objects go through Unwrap, which reaches this component's
 * own objects through IObjectAccess and copies foreign fonts into new Font objects. Coerce and the
 * typed ToCom apply a member's table type to a value before it leaves, so a result goes out in the
 * type its member declares.
 */
#include "component/Marshal.h"

#include <map>

#include "common/ControlPersistence.h"
#include "common/Conversions.h"
#include "component/DispatchObject.h"
#include "component/ObjectAccess.h"

namespace kv::component {

using namespace com;

namespace {

// One wrapper per live library object, so that an object keeps its identity for a client.
std::map<const Object*, IDispatch*>& Wrappers() {
  // Keyed by object address and holding raw wrapper pointers, so an entry has to be removed
  // through UnregisterWrapper before its wrapper goes away; the function-local static is built on
  // first use.
  static std::map<const Object*, IDispatch*> wrappers;
  return wrappers;
}

// A property of a foreign font object, read through its dispatch interface.
bool ReadProperty(IDispatch* d, DISPID id, VARIANT* out) {
  // A property get with no arguments; any failing HRESULT, including one for a property the object
  // does not have, reads as false.
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  return Succeeded(d->Invoke(id, GUID_NULL, 0, DISPATCH_PROPERTYGET, &none, out, nullptr, nullptr));
}

Ref<Font> CopyForeignFont(IDispatch* d) {
  Font::Description desc;
  // Reads one property and, if it came back, converts and stores it; the variant is cleared on
  // every path, so a BSTR or interface it received is released.
  const auto read = [d](DISPID id, auto&& apply) {
    VARIANT v;
    VariantInit(&v);
    if (ReadProperty(d, id, &v)) {
      try {
        apply(FromCom(v));
      } catch (const Error&) {  // a property the font cannot give keeps its default
      }
    }
    VariantClear(&v);
  };
  // The reads run one after another and independently, so a failure on one leaves the fields set
  // by the others intact.
  read(0, [&](const Variant& v) { desc.name = ToText(v); });
  read(2, [&](const Variant& v) { desc.size = ToDouble(v); });
  read(3, [&](const Variant& v) { desc.bold = ToBool(v); });
  read(4, [&](const Variant& v) { desc.italic = ToBool(v); });
  read(5, [&](const Variant& v) { desc.underline = ToBool(v); });
  read(6, [&](const Variant& v) { desc.strikethrough = ToBool(v); });
  read(7, [&](const Variant& v) { desc.weight = ToInt16(v); });
  read(8, [&](const Variant& v) { desc.charset = ToInt16(v); });
  return Font::Create(desc);
}

// The library class a table type names, e.g. "CheckCol" for "_CheckCol".
std::string_view ClassOf(const TypeRef& type) {
  // Empty when the table knows no class for the interface name; Coerce then compares a non-null
  // object's class name against that empty view.
  const CoClassDesc* c = Library().ClassOfInterface(type.name);
  return c ? c->name : std::string_view{};
}

}  // namespace

void RegisterWrapper(const Object* object, IDispatch* wrapper) {
  // A later registration for the same object replaces the earlier one.
  Wrappers()[object] = wrapper;
}

void UnregisterWrapper(const Object* object, IDispatch* wrapper) {
  auto it = Wrappers().find(object);
  // Erases only while the entry still names this wrapper, so a wrapper going away cannot remove a
  // newer one registered for the same object.
  if (it != Wrappers().end() && it->second == wrapper) Wrappers().erase(it);
}

ComPtr<IDispatch> Wrap(const Ref<Object>& object) {
  if (!object) return nullptr;
  // Reusing the recorded wrapper keeps identity: the same library object reaches a client as the
  // same COM object while that wrapper lives.
  if (auto it = Wrappers().find(object.Get()); it != Wrappers().end())
    return ComPtr<IDispatch>(it->second);
  const std::string_view cls = object->ClassName();
  // Fonts are served through the font dispatch interface, answering IID_IFontDisp and raising no
  // events.
  if (cls == "Font")
    return DispatchObject::Create(object, FontInterface(), {IID_IFontDisp}, nullptr);
  const LibraryDesc& lib = Library();
  const CoClassDesc* c = lib.Class(cls);
  // A class missing from the library raises error 13 rather than producing an object no interface
  // describes.
  if (!c) Raise(errc::TypeMismatch);
  const InterfaceDesc& iface = *lib.Interface(c->defaultInterface);
  std::vector<Guid> iids{iface.iid};
  // A class with an alias answers the alias's IID as well as that of its default interface.
  if (const AliasDesc* alias = lib.Alias(c->alias)) iids.push_back(alias->iid);
  const InterfaceDesc* events =
      c->eventInterface.empty() ? nullptr : lib.Interface(c->eventInterface);
  return DispatchObject::Create(object, iface, std::move(iids), events);
}

Ref<Object> Unwrap(IUnknown* unknown) {
  // A null interface maps to a null reference, mirroring Wrap.
  if (!unknown) return nullptr;
  ComPtr<IObjectAccess> own;
  // This module's objects are tried first, so a library Font comes back as the same object rather
  // than as a copy.
  if (Succeeded(unknown->QueryInterface(guid::IObjectAccess, own.PutVoid())))
    return Ref<Object>(own->Target());
  ComPtr<IDispatch> font;
  // A foreign font is copied, so later changes to the copy do not reach the object the client
  // passed.
  if (Succeeded(unknown->QueryInterface(IID_IFontDisp, font.PutVoid())))
    return CopyForeignFont(font.Get());
  Raise(errc::TypeMismatch);
}

Variant FromCom(const VARIANT& v) {
  const bool byRef = (v.vt & VT_BYREF) != 0;
  // A by-reference variant with a null pointer is refused before any case reads through it.
  if (byRef && !v.byref) Raise(errc::TypeMismatch);
  switch (v.vt & ~VT_BYREF) {
    case VT_EMPTY:
      return {};
    case VT_NULL:
      return Variant(Variant::Null{});
    case VT_ERROR:
      // Only DISP_E_PARAMNOTFOUND, the code for an omitted optional argument, is accepted; any
      // other error code raises error 13.
      if ((byRef ? *static_cast<SCODE*>(v.byref) : v.scode) == DISP_E_PARAMNOTFOUND)
        return Variant(Variant::Missing{});
      Raise(errc::TypeMismatch);
    case VT_I2:
      return Variant(byRef ? *v.piVal : v.iVal);
    case VT_I4:
    case VT_INT:
      return Variant(byRef ? *v.plVal : v.lVal);
    case VT_UI1:
      // An unsigned byte widens to int16, so 255 stays 255.
      return Variant(static_cast<int16_t>(byRef ? *static_cast<uint8_t*>(v.byref) : v.bVal));
    case VT_UI4:
    case VT_UINT:
      // Unsigned 32-bit values become double because they may not fit int32: 4000000000 stays
      // 4000000000.0 instead of turning negative.
      return Variant(static_cast<double>(byRef ? *static_cast<uint32_t*>(v.byref) : v.ulVal));
    case VT_R4:
      return Variant(byRef ? *v.pfltVal : v.fltVal);
    case VT_R8:
      return Variant(byRef ? *v.pdblVal : v.dblVal);
    case VT_CY:
      // Currency is a 64-bit integer scaled by 10000, so a stored 12345 becomes 1.2345.
      return Variant(static_cast<double>(byRef ? *static_cast<int64_t*>(v.byref) : v.llVal) /
                     10000.0);
    case VT_BOOL:
      return Variant((byRef ? *v.pboolVal : v.boolVal) != VARIANT_FALSE);
    case VT_BSTR:
      return Variant(Utf8FromBstr(byRef ? *v.pbstrVal : v.bstrVal));
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return Variant(Unwrap(byRef ? *v.ppunkVal : v.punkVal));
    case VT_VARIANT:
      // VT_VARIANT is accepted only by reference; the inner variant is converted by recursion,
      // which honours its own by-reference flag.
      if (!byRef) Raise(errc::TypeMismatch);
      return FromCom(*v.pvarVal);
    default:
      Raise(errc::TypeMismatch);
  }
}

void ToCom(const Variant& value, VARIANT* out) {
  std::visit(
      [out](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, Variant::Empty>) {
          out->vt = VT_EMPTY;
        } else if constexpr (std::is_same_v<T, Variant::Null>) {
          out->vt = VT_NULL;
        } else if constexpr (std::is_same_v<T, Variant::Missing>) {
          // Missing goes out as the same error code FromCom turns back into Missing, so an omitted
          // argument survives a round trip.
          out->vt = VT_ERROR;
          out->scode = DISP_E_PARAMNOTFOUND;
        } else if constexpr (std::is_same_v<T, bool>) {
          out->vt = VT_BOOL;
          out->boolVal = v ? VARIANT_TRUE : VARIANT_FALSE;
        } else if constexpr (std::is_same_v<T, int16_t>) {
          out->vt = VT_I2;
          out->iVal = v;
        } else if constexpr (std::is_same_v<T, int32_t>) {
          out->vt = VT_I4;
          out->lVal = v;
        } else if constexpr (std::is_same_v<T, float>) {
          out->vt = VT_R4;
          out->fltVal = v;
        } else if constexpr (std::is_same_v<T, double>) {
          out->vt = VT_R8;
          out->dblVal = v;
        } else if constexpr (std::is_same_v<T, std::string>) {
          out->vt = VT_BSTR;
          // The new BSTR belongs to `out` from here on and is freed when the variant is cleared.
          out->bstrVal = BstrFromUtf8(v);
        } else {
          out->vt = VT_DISPATCH;
          // Any remaining alternative is handed to Wrap; Detach moves the wrapper's reference into
          // the variant, and a null object gives VT_DISPATCH with a null pointer.
          out->pdispVal = Wrap(v).Detach();
        }
      },
      value.Get());
}

Variant Coerce(const Variant& v, const TypeRef& type) {
  switch (type.base) {
    case BaseType::Void:
      return {};
    case BaseType::Bool:
      return Variant(ToBool(v));
    case BaseType::I2:
      return Variant(ToInt16(v));
    case BaseType::I4:
    case BaseType::Enum:
      return Variant(ToInt32(v));
    case BaseType::R4:
      return Variant(static_cast<float>(ToDouble(v)));
    case BaseType::R8:
      return Variant(ToDouble(v));
    case BaseType::Bstr:
      return Variant(ToText(v));
    case BaseType::Color:
      return Variant(static_cast<int32_t>(persistence::ToColor(v)));
    case BaseType::Variant:
      return v;
    case BaseType::Font:
    case BaseType::Object: {
      // Only an object variant is accepted; a null object skips the class check and passes through
      // as none.
      if (!v.IsObject()) Raise(errc::TypeMismatch);
      const Ref<Object>& o = std::get<Ref<Object>>(v.Get());
      // Font members want the library class "Font"; other object members want the class behind the
      // table type's interface name.
      const std::string_view wanted = type.base == BaseType::Font ? "Font" : ClassOf(type);
      if (o && o->ClassName() != wanted) Raise(errc::TypeMismatch);
      return v;
    }
  }
  Raise(errc::TypeMismatch);
}

void ToCom(const Variant& v, const TypeRef& type, VARIANT* out) {
  // A Void result leaves `out` as the caller gave it, which the header requires to be empty.
  if (type.base == BaseType::Void) return;
  const Variant typed = Coerce(v, type);
  // A Variant member sends the value in its own runtime type.
  if (type.base == BaseType::Variant) return ToCom(typed, out);
  // Objects go out as VT_DISPATCH through Wrap, whichever class the member names.
  if (type.base == BaseType::Font || type.base == BaseType::Object) {
    out->vt = VT_DISPATCH;
    out->pdispVal = Wrap(std::get<Ref<Object>>(typed.Get())).Detach();
    return;
  }
  ToCom(typed, out);  // Color and Enum travel as 32-bit numbers
}

}  // namespace kv::component
