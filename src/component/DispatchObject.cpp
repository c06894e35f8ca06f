#include "component/DispatchObject.h"

#include <algorithm>

#include "component/Dispatcher.h"
#include "component/Marshal.h"

namespace kv::component {

using namespace com;

ComPtr<IDispatch> DispatchObject::Create(Ref<Object> target, const InterfaceDesc& iface,
                                         std::vector<IID> iids, const InterfaceDesc* events) {
  return ComPtr<IDispatch>(new DispatchObject(std::move(target), iface, std::move(iids), events));
}

DispatchObject::DispatchObject(Ref<Object> target, const InterfaceDesc& iface,
                               std::vector<IID> iids, const InterfaceDesc* events)
    : target_(std::move(target)), iface_(iface), iids_(std::move(iids)), events_(events) {
  RegisterWrapper(target_.Get(), this);
  if (events_) {
    point_ = ConnectionPoint::Create(events_->iid, this);
    forwarder_ = ForwardEvents(*target_, *events_, *point_);
  }
}

DispatchObject::~DispatchObject() {
  forwarder_.reset();
  if (point_) point_->Disconnect();
  UnregisterWrapper(target_.Get(), this);
}

void* DispatchObject::Find(const IID& iid) {
  if (iid == IID_IDispatch || std::find(iids_.begin(), iids_.end(), iid) != iids_.end())
    return static_cast<IDispatch*>(this);
  if (iid == IID_IConnectionPointContainer && point_)
    return static_cast<IConnectionPointContainer*>(this);
  if (iid == guid::IObjectAccess) return static_cast<IObjectAccess*>(this);
  return nullptr;
}

HRESULT DispatchObject::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT DispatchObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  return E_NOTIMPL;
}

HRESULT DispatchObject::GetIDsOfNames(const IID&, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  return component::GetIDsOfNames(iface_, names, count, ids);
}

HRESULT DispatchObject::Invoke(DISPID id, const IID&, LCID, WORD flags, DISPPARAMS* params,
                               VARIANT* result, EXCEPINFO* excep, UINT* argErr) {
  const ComPtr<IDispatch> keepAlive(this);
  return component::Invoke(iface_, *target_, id, flags, params, result, excep, argErr);
}

HRESULT DispatchObject::EnumConnectionPoints(IEnumConnectionPoints** e) {
  if (e) *e = nullptr;
  return E_NOTIMPL;
}

HRESULT DispatchObject::FindConnectionPoint(const IID& iid, IConnectionPoint** cp) {
  if (!cp) return E_POINTER;
  *cp = nullptr;
  if (!point_ || iid != events_->iid) return CONNECT_E_NOCONNECTION;
  *cp = point_.Get();
  (*cp)->AddRef();
  return S_OK;
}

}  // namespace kv::component
