#pragma once

#include <memory>
#include <vector>

#include "com/ComObject.h"
#include "com/ConnectionPoints.h"
#include "com/ErrorInfo.h"
#include "com/TypeInfo.h"
#include "component/ConnectionPoint.h"
#include "component/DualFacet.h"
#include "component/EventForwarders.h"
#include "component/ObjectAccess.h"
#include "component/TypeLibrary.h"

namespace kv::component {

// The COM object of a library object that a client reaches through another one (a
// collection, an item, a font): its default interface, dispatched through its table and,
// for a dual interface, callable through its vtable (the further interface identifiers it
// answers to give the same vtable); type information of the interface and, for a library
// class, of the class; and its events when its class has them.
class DispatchObject
    : public com::ComObject<com::IDispatch, com::IConnectionPointContainer, IObjectAccess,
                            com::ISupportErrorInfo, com::IProvideClassInfo2> {
 public:
  static com::ComPtr<com::IDispatch> Create(Ref<Object> target, const InterfaceDesc& iface,
                                            std::vector<com::IID> iids,
                                            const InterfaceDesc* events);

  // One type information: the interface's dispatch view (DISP_E_BADINDEX for another index).
  com::HRESULT GetTypeInfoCount(com::UINT* count) override;
  com::HRESULT GetTypeInfo(com::UINT index, com::LCID lcid, com::ITypeInfo** info) override;
  com::HRESULT GetIDsOfNames(const com::IID& iid, com::LPOLESTR* names, com::UINT count,
                             com::LCID lcid, DISPID* ids) override;
  com::HRESULT Invoke(DISPID id, const com::IID& iid, com::LCID lcid, com::WORD flags,
                      com::DISPPARAMS* params, com::VARIANT* result, com::EXCEPINFO* excep,
                      com::UINT* argErr) override;

  // No connection points when the class raises no events.
  com::HRESULT EnumConnectionPoints(com::IEnumConnectionPoints** e) override;
  com::HRESULT FindConnectionPoint(const com::IID& iid, com::IConnectionPoint** cp) override;

  Object* Target() override { return target_.Get(); }

  // S_OK for the identifiers of the dual interface: its vtable calls leave error objects.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

  // Answered only by objects of a library class.
  com::HRESULT GetClassInfo(com::ITypeInfo** info) override;
  // The event interface's identifier; E_FAIL for a class without events or another kind.
  com::HRESULT GetGUID(com::DWORD kind, com::Guid* guid) override;

 private:
  DispatchObject(Ref<Object> target, const InterfaceDesc& iface, std::vector<com::IID> iids,
                 const InterfaceDesc* events);
  ~DispatchObject() override;
  void* Find(const com::IID& iid) override;

  Ref<Object> target_;
  const InterfaceDesc& iface_;
  std::vector<com::IID> iids_;
  const InterfaceDesc* events_;
  const CoClassDesc* class_;
  std::unique_ptr<DualFacet> facet_;  // none when the interface has no slots of its own
  com::ComPtr<ConnectionPoint> point_;
  std::unique_ptr<EventForwarder> forwarder_;
};

}  // namespace kv::component
