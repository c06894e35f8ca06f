/*
 * Exposes a library object to COM clients. The constructor registers this wrapper for its target
 * and builds the dual facet. When the interface has an event table, it also builds a connection
 * point fed by an event forwarder, and the destructor undoes these in reverse order. Find maps
 * interface identifiers to the base or facet that answers them, and dispatch calls go to the
 * shared GetIDsOfNames and Invoke helpers with the interface's table.
 */
#include "component/DispatchObject.h"

#include <algorithm>

#include "component/Dispatcher.h"
#include "component/Enumerator.h"
#include "component/Marshal.h"
#include "component/TypeInfoObject.h"

namespace kv::component {

using namespace com;

ComPtr<IDispatch> DispatchObject::Create(Ref<Object> target, const InterfaceDesc& iface,
                                         std::vector<IID> iids, const InterfaceDesc* events) {
  return ComPtr<IDispatch>(new DispatchObject(std::move(target), iface, std::move(iids), events));
}

DispatchObject::DispatchObject(Ref<Object> target, const InterfaceDesc& iface,
                               std::vector<IID> iids, const InterfaceDesc* events)
    : target_(std::move(target)),
      iface_(iface),
      iids_(std::move(iids)),
      events_(events),
      class_(Library().ClassOfInterface(iface.name)),
      facet_(CreateDualFacet(iface, *this, *this)) {
  // Pairs with UnregisterWrapper in the destructor, which uses the same target pointer.
  RegisterWrapper(target_.Get(), this);
  // Event support is built only when there is an event table: the point first, because the
  // forwarder is built against it.
  if (events_) {
    point_ = ConnectionPoint::Create(events_->iid, this);
    forwarder_ = ForwardEvents(*target_, *events_, *point_);
  }
}

DispatchObject::~DispatchObject() {
  // Reverse of construction: the forwarder built against the point is dropped before the point
  // disconnects, then the wrapper registration is removed.
  forwarder_.reset();
  if (point_) point_->Disconnect();
  UnregisterWrapper(target_.Get(), this);
}

void* DispatchObject::Find(const IID& iid) {
  // IDispatch always answers with this object's own dispatch, never the facet.
  if (iid == IID_IDispatch) return static_cast<IDispatch*>(this);
  // Listed identifiers get the facet's vtable when there is one, else this IDispatch.
  if (std::find(iids_.begin(), iids_.end(), iid) != iids_.end())
    return facet_ ? facet_->Pointer() : static_cast<IDispatch*>(this);
  if (iid == IID_IConnectionPointContainer && point_)
    return static_cast<IConnectionPointContainer*>(this);
  if (iid == guid::IObjectAccess) return static_cast<IObjectAccess*>(this);
  if (iid == IID_ISupportErrorInfo) return static_cast<ISupportErrorInfo*>(this);
  // Offered only when the interface belongs to a library class, so GetClassInfo can dereference
  // class_.
  if ((iid == IID_IProvideClassInfo || iid == IID_IProvideClassInfo2) && class_)
    return static_cast<IProvideClassInfo2*>(this);
  return nullptr;
}

HRESULT DispatchObject::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 1;
  return S_OK;
}

HRESULT DispatchObject::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  if (index != 0) return DISP_E_BADINDEX;
  *info = TypeInfoObject::ForInterface(iface_).Detach();
  return S_OK;
}

HRESULT DispatchObject::InterfaceSupportsErrorInfo(const IID& iid) {
  // S_OK only when a facet exists and the identifier is one of those it answers to; S_FALSE
  // otherwise.
  return facet_ && std::find(iids_.begin(), iids_.end(), iid) != iids_.end() ? S_OK : S_FALSE;
}

HRESULT DispatchObject::GetClassInfo(ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = TypeInfoObject::ForClass(*class_).Detach();
  return S_OK;
}

HRESULT DispatchObject::GetGUID(DWORD kind, Guid* guid) {
  if (!guid) return E_POINTER;
  *guid = GUID_NULL;
  if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID || !events_) return E_FAIL;
  *guid = events_->iid;
  return S_OK;
}

HRESULT DispatchObject::GetIDsOfNames(const IID&, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  return component::GetIDsOfNames(iface_, names, count, ids);
}

HRESULT DispatchObject::Invoke(DISPID id, const IID&, LCID, WORD flags, DISPPARAMS* params,
                               VARIANT* result, EXCEPINFO* excep, UINT* argErr) {
  // Holds a reference for the length of the call, so the object outlives a member that drops the
  // client's last reference.
  const ComPtr<IDispatch> keepAlive(this);
  return component::Invoke(iface_, *target_, id, flags, params, result, excep, argErr);
}

HRESULT DispatchObject::EnumConnectionPoints(IEnumConnectionPoints** e) {
  if (!e) return E_POINTER;
  std::vector<ComPtr<IConnectionPoint>> points;
  if (point_) points.emplace_back(point_.Get());
  *e = ConnectionPointEnumerator::Create(IID_IEnumConnectionPoints, std::move(points)).Detach();
  return S_OK;
}

HRESULT DispatchObject::FindConnectionPoint(const IID& iid, IConnectionPoint** cp) {
  if (!cp) return E_POINTER;
  *cp = nullptr;
  // events_ is read only after point_ is checked, and point_ exists only when events_ was given.
  if (!point_ || iid != events_->iid) return CONNECT_E_NOCONNECTION;
  *cp = point_.Get();
  (*cp)->AddRef();
  return S_OK;
}

}  // namespace kv::component
