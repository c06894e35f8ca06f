#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "com/Automation.h"
#include "common/Variant.h"
#include "component/ObjectAccess.h"
#include "component/TypeLibrary.h"

namespace kv::component {

// The vtable of an object's dual interface, beside the object's dispatch interface. Its
// reference counts and interface queries are the object's, its seven dispatch slots call
// the object's, and every further slot calls the typed member the table's row binds,
// through Forward, as dispatch does: the arguments converted to the row's parameter
// types, the result written to the slot's out parameter. A failure comes back as the
// code of its automation error (ErrorCode), with an error object for the thread
// (SetErrorInfo); out parameters then hold zero or none.
class DualFacet {
 public:
  virtual ~DualFacet() = default;
  // The interface pointer a client gets.
  virtual com::IDispatch* Pointer() = 0;
};

// Converts a slot's argument to a library value (see the overloads in DualFacet.cpp).
Variant FromSlot(int16_t v);  // VARIANT_BOOL and short alike: the row's type decides
Variant FromSlot(int32_t v);
Variant FromSlot(uint32_t v);  // OLE_COLOR
Variant FromSlot(float v);
Variant FromSlot(double v);
Variant FromSlot(com::BSTR v);
Variant FromSlot(const com::VARIANT& v);  // error 13 for a type the library has no counterpart for
Variant FromSlot(com::IUnknown* v);       // this component's objects and foreign font objects
template <class E>
requires std::is_enum_v<E> Variant FromSlot(E v) {
  return Variant(static_cast<int32_t>(v));
}
template <class I>
requires std::is_base_of_v<com::IUnknown, I> Variant FromSlot(I* v) {
  return FromSlot(static_cast<com::IUnknown*>(v));
}

// Writes a row's result, converted to the row's type, to a slot's out parameter.
void ToSlot(const Variant& v, const TypeRef& type, int16_t* out);
void ToSlot(const Variant& v, const TypeRef& type, int32_t* out);
void ToSlot(const Variant& v, const TypeRef& type, uint32_t* out);
void ToSlot(const Variant& v, const TypeRef& type, float* out);
void ToSlot(const Variant& v, const TypeRef& type, double* out);
void ToSlot(const Variant& v, const TypeRef& type, com::BSTR* out);
void ToSlot(const Variant& v, const TypeRef& type, com::VARIANT* out);
// An object as its class's default interface (a font as its dispatch interface).
void ToSlot(const Variant& v, const TypeRef& type, void** out);
template <class E>
requires std::is_enum_v<E>
void ToSlot(const Variant& v, const TypeRef& type, E* out) {
  int32_t value = 0;
  ToSlot(v, type, &value);
  *out = static_cast<E>(value);
}
template <class I>
requires std::is_base_of_v<com::IUnknown, I>
void ToSlot(const Variant& v, const TypeRef& type, I** out) {
  void* p = nullptr;
  ToSlot(v, type, &p);
  *out = static_cast<I*>(p);
}

// One call through a slot: runs `read` (which fills the arguments), the row's member on
// the owner's object, and `write` (which hands the result out) under the owner's
// references, and reports a failure as the facet's contract says.
com::HRESULT CallRow(com::IDispatch& outer, IObjectAccess& access, const InterfaceDesc& iface,
                     size_t row, const std::function<void(std::vector<Variant>&)>& read,
                     const std::function<void(const Variant&, const TypeRef&)>& write);

// The facet of interface `I` (an abstract class of KvListsInterfaces.h). The generated
// slot classes of DualSlots.h derive from it and call Forward from each slot.
template <class I>
class DualFacetOf : public I, public DualFacet {
 public:
  DualFacetOf(com::IDispatch& outer, IObjectAccess& access, const InterfaceDesc& iface)
      : outer_(outer), access_(access), iface_(iface) {}

  com::IDispatch* Pointer() override { return static_cast<I*>(this); }

  com::HRESULT QueryInterface(const com::IID& iid, void** out) override {
    return outer_.QueryInterface(iid, out);
  }
  com::ULONG AddRef() override { return outer_.AddRef(); }
  // The owner may go with its last reference, and this facet with it.
  com::ULONG Release() override { return outer_.Release(); }
  com::HRESULT GetTypeInfoCount(com::UINT* count) override {
    return outer_.GetTypeInfoCount(count);
  }
  com::HRESULT GetTypeInfo(com::UINT index, com::LCID lcid, com::ITypeInfo** info) override {
    return outer_.GetTypeInfo(index, lcid, info);
  }
  com::HRESULT GetIDsOfNames(const com::IID& iid, com::LPOLESTR* names, com::UINT count,
                             com::LCID lcid, DISPID* ids) override {
    return outer_.GetIDsOfNames(iid, names, count, lcid, ids);
  }
  com::HRESULT Invoke(DISPID id, const com::IID& iid, com::LCID lcid, com::WORD flags,
                      com::DISPPARAMS* params, com::VARIANT* result, com::EXCEPINFO* excep,
                      com::UINT* argErr) override {
    return outer_.Invoke(id, iid, lcid, flags, params, result, excep, argErr);
  }

 protected:
  // Row `row` of the table with the slot's arguments; `out` is the slot's out parameter,
  // or nullptr for a row without a result.
  template <class Out, class... In>
  com::HRESULT Forward(size_t row, Out out, In... in) {
    if constexpr (!std::is_null_pointer_v<Out>) {
      if (!out) return com::E_POINTER;
      if constexpr (std::is_same_v<Out, com::VARIANT*>)
        com::VariantInit(out);
      else
        *out = {};
    }
    return CallRow(
        outer_, access_, iface_, row,
        [&](std::vector<Variant>& values) { (values.push_back(FromSlot(in)), ...); },
        [&](const Variant& result, const TypeRef& type) {
          if constexpr (!std::is_null_pointer_v<Out>) ToSlot(result, type, out);
        });
  }

 private:
  com::IDispatch& outer_;
  IObjectAccess& access_;
  const InterfaceDesc& iface_;
};

// The facet answering `iface` for an object (see DualSlots.h), or none when the interface
// has no slots beyond those of IDispatch.
std::unique_ptr<DualFacet> CreateDualFacet(const InterfaceDesc& iface, com::IDispatch& outer,
                                           IObjectAccess& access);

}  // namespace kv::component
