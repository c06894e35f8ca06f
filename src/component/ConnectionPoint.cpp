/*
 * Keeps the advised sinks of one outgoing interface in advise order, each under a cookie, and
 * delivers to them. Events go through IDispatch::Invoke, and property changes go through
 * IPropertyNotifySink::OnChanged. Cookies come from a counter that starts at 1, so the 0 written
 * on failure never names a connection.
 */
#include "component/ConnectionPoint.h"

#include <algorithm>

#include "component/Enumerator.h"

namespace kv::component {

using namespace com;

ComPtr<ConnectionPoint> ConnectionPoint::Create(const IID& iid, IConnectionPointContainer* owner) {
  return ComPtr<ConnectionPoint>(new ConnectionPoint(iid, owner));
}

void* ConnectionPoint::Find(const IID& iid) {
  return iid == IID_IConnectionPoint ? static_cast<IConnectionPoint*>(this) : nullptr;
}

HRESULT ConnectionPoint::GetConnectionInterface(IID* iid) {
  if (!iid) return E_POINTER;
  *iid = iid_;
  return S_OK;
}

HRESULT ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** cpc) {
  if (!cpc) return E_POINTER;
  *cpc = owner_;
  // `*cpc` is written before the check, so a disconnected point hands back null together with
  // E_UNEXPECTED.
  if (!owner_) return E_UNEXPECTED;
  owner_->AddRef();
  return S_OK;
}

HRESULT ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
  if (!sink || !cookie) return E_POINTER;
  *cookie = 0;
  ComPtr<IUnknown> s;
  // A sink without the connection's interface is still taken through IDispatch.
  // IPropertyNotifySink is the exception, because NotifyChanged calls it through its vtable.
  if (Failed(sink->QueryInterface(iid_, s.PutVoid())) &&
      (iid_ == IID_IPropertyNotifySink || Failed(sink->QueryInterface(IID_IDispatch, s.PutVoid()))))
    return CONNECT_E_CANNOTCONNECT;
  *cookie = nextCookie_++;
  sinks_.push_back({*cookie, std::move(s)});
  return S_OK;
}

HRESULT ConnectionPoint::Unadvise(DWORD cookie) {
  auto it = std::find_if(sinks_.begin(), sinks_.end(),
                         [cookie](const Sink& s) { return s.cookie == cookie; });
  if (it == sinks_.end()) return CONNECT_E_NOCONNECTION;
  const ComPtr<IUnknown> gone = std::move(it->sink);  // released after the list is consistent
  sinks_.erase(it);
  return S_OK;
}

HRESULT ConnectionPoint::EnumConnections(IEnumConnections** e) {
  if (!e) return E_POINTER;
  std::vector<Connection> connections;
  for (const Sink& s : sinks_) connections.push_back({s.sink, s.cookie});
  *e = ConnectionEnumerator::Create(IID_IEnumConnections, std::move(connections)).Detach();
  return S_OK;
}

void ConnectionPoint::Fire(const MemberDesc& event, std::vector<ComVariant>& args) {
  if (sinks_.empty()) return;
  // The reference holds this point if a sink's call drops the last other reference to it.
  const ComPtr<ConnectionPoint> keepAlive(this);
  const std::vector<Sink> snapshot = sinks_;
  // DISPPARAMS holds the last argument first.
  std::vector<ComVariant> reversed(args.rbegin(), args.rend());
  for (const Sink& s : snapshot) {
    // A sink unadvised by an earlier sink during this same event is skipped. A sink advised during
    // it is not in the snapshot and only gets later events.
    const bool stillAdvised = std::any_of(sinks_.begin(), sinks_.end(),
                                          [&s](const Sink& x) { return x.cookie == s.cookie; });
    if (!stillAdvised) continue;
    // There are no named arguments, and reversed[0] is the last of `args`: args (a, b) go out as
    // (b, a). Invoke's result and error details are ignored.
    DISPPARAMS params{reversed.empty() ? nullptr : reversed.data(), nullptr,
                      static_cast<UINT>(reversed.size()), 0};
    static_cast<IDispatch*>(s.sink.Get())
        ->Invoke(event.dispid, GUID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
  }
}

void ConnectionPoint::NotifyChanged(DISPID id) {
  const ComPtr<ConnectionPoint> keepAlive(this);
  const std::vector<Sink> snapshot = sinks_;
  for (const Sink& s : snapshot) static_cast<IPropertyNotifySink*>(s.sink.Get())->OnChanged(id);
}

}  // namespace kv::component
