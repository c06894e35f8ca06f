/*
 * Converts between the typed arguments and out parameters of dual-interface slots and library
 * values, and runs one slot call through CallRow. CallRow finds the owner's object and the table
 * row, collects the slot's arguments and coerces each to its parameter type. It then calls the
 * row's function and writes the result out. On failure it leaves an error object for the thread
 * and returns the automation error's code. CreateDualFacet hands back the generated slot class
 * that matches the interface.
 */
#include "component/DualFacet.h"

#include <new>

#include "com/ErrorInfo.h"
#include "common/ErrorReporting.h"
#include "component/DualSlots.h"
#include "component/Marshal.h"

namespace kv::component {

using namespace com;

namespace {

// The thread's error object for a failed call through `iid`, sourced as dispatch sources
// its exception information.
void LeaveErrorObject(const Error& e, const IID& iid) {
  ComPtr<ICreateErrorInfo> create;
  // If no error object can be made, nothing is recorded, and the caller still returns the error
  // code.
  if (Failed(CreateErrorInfo(create.Put()))) return;
  create->SetGUID(iid);
  create->SetSource(Utf16(Library().name).c_str());
  create->SetDescription(Utf16(e.Description()).c_str());
  if (auto info = create.As<IErrorInfo>(IID_IErrorInfo)) SetErrorInfo(0, info.Get());
}

}  // namespace

Variant FromSlot(int16_t v) {
  return Variant(v);
}
Variant FromSlot(int32_t v) {
  return Variant(v);
}
Variant FromSlot(uint32_t v) {
  // The OLE_COLOR bits are kept as they are. For example, 0x80000005 becomes the negative int32
  // -2147483643, and the uint32 overload of ToSlot reverses this.
  return Variant(static_cast<int32_t>(v));
}
Variant FromSlot(float v) {
  return Variant(v);
}
Variant FromSlot(double v) {
  return Variant(v);
}
Variant FromSlot(BSTR v) {
  return Variant(Utf8FromBstr(v));
}
Variant FromSlot(const VARIANT& v) {
  return FromCom(v);
}
Variant FromSlot(IUnknown* v) {
  return Variant(Unwrap(v));
}

void ToSlot(const Variant& v, const TypeRef& type, int16_t* out) {
  const Variant typed = Coerce(v, type);
  // VARIANT_BOOL and short share int16_t, so the row's Bool type chooses VARIANT_TRUE (-1) or
  // VARIANT_FALSE (0) over a plain number.
  if (type.base == BaseType::Bool)
    *out = std::get<bool>(typed.Get()) ? VARIANT_TRUE : VARIANT_FALSE;
  else
    *out = std::get<int16_t>(typed.Get());
}
void ToSlot(const Variant& v, const TypeRef& type, int32_t* out) {
  *out = std::get<int32_t>(Coerce(v, type).Get());
}
void ToSlot(const Variant& v, const TypeRef& type, uint32_t* out) {
  *out = static_cast<uint32_t>(std::get<int32_t>(Coerce(v, type).Get()));
}
void ToSlot(const Variant& v, const TypeRef& type, float* out) {
  *out = std::get<float>(Coerce(v, type).Get());
}
void ToSlot(const Variant& v, const TypeRef& type, double* out) {
  *out = std::get<double>(Coerce(v, type).Get());
}
void ToSlot(const Variant& v, const TypeRef& type, BSTR* out) {
  const Variant typed = Coerce(v, type);
  BSTR s = BstrFromUtf8(std::get<std::string>(typed.Get()));
  // A failed string allocation is thrown as bad_alloc, so CallRow reports E_OUTOFMEMORY.
  if (!s) throw std::bad_alloc();
  *out = s;
}
void ToSlot(const Variant& v, const TypeRef& type, VARIANT* out) {
  ToCom(v, type, out);
}
void ToSlot(const Variant& v, const TypeRef& type, void** out) {
  const Variant typed = Coerce(v, type);
  const ComPtr<IDispatch> object = Wrap(std::get<Ref<Object>>(typed.Get()));
  if (!object) return;  // none stays none
  // A font answers through the font interface; any other object answers through the library
  // interface named by the row's type. An unknown name or a refused query raises type mismatch.
  const InterfaceDesc* iface =
      type.base == BaseType::Font ? &FontInterface() : Library().Interface(type.name);
  if (!iface || Failed(object->QueryInterface(iface->iid, out))) Raise(errc::TypeMismatch);
}

std::unique_ptr<DualFacet> CreateDualFacet(const InterfaceDesc& iface, IDispatch& outer,
                                           IObjectAccess& access) {
  return dual::MakeDualFacet(iface, outer, access);
}

HRESULT CallRow(IDispatch& outer, IObjectAccess& access, const InterfaceDesc& iface, size_t row,
                const std::function<void(std::vector<Variant>&)>& read,
                const std::function<void(const Variant&, const TypeRef&)>& write) {
  Object* target = access.Target();
  if (!target) return E_UNEXPECTED;  // a control before its site made it
  const MemberDesc& member = iface.members.at(row);
  // A row with no bound function reports E_NOTIMPL, where dispatch reports member-not-found.
  if (!member.invoke) return E_NOTIMPL;
  const ComPtr<IDispatch> keepOwner(&outer);  // a call may drop the caller's last reference
  const Ref<Object> keepTarget(target);
  try {
    std::vector<Variant> values;
    values.reserve(member.params.size());
    read(values);
    // Arguments arrive in slot order, and each is coerced to the type of the parameter at the same
    // position.
    for (size_t k = 0; k < values.size(); ++k) values[k] = Coerce(values[k], member.params[k].type);
    const Variant result = member.invoke(*target, Args(std::move(values)));
    write(result, member.result);
    SetErrorInfo(0, nullptr);  // no earlier failure's description outlives this call
    return S_OK;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    try {
      const Error e = kv::detail::AsError(std::current_exception());
      // The error object takes the interface's IID, so the client can tie it to this call.
      LeaveErrorObject(e, iface.iid);
      return ErrorCode(e.Number());
    } catch (...) {
      return E_FAIL;
    }
  }
}

}  // namespace kv::component
