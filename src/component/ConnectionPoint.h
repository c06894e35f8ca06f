#pragma once

#include <vector>

#include "com/ComObject.h"
#include "com/ComVariant.h"
#include "com/ConnectionPoints.h"
#include "component/TypeLibrary.h"

namespace kv::component {

// One outgoing interface of an object: the sinks advised on it, called in the order they
// were advised. Firing works on a snapshot, so a sink may unadvise (itself or another)
// or release the source while an event is being raised.
class ConnectionPoint : public com::ComObject<com::IConnectionPoint> {
 public:
  // `owner` is not counted: the owner calls Disconnect before it goes.
  static com::ComPtr<ConnectionPoint> Create(const com::IID& iid,
                                             com::IConnectionPointContainer* owner);

  com::HRESULT GetConnectionInterface(com::IID* iid) override;
  com::HRESULT GetConnectionPointContainer(com::IConnectionPointContainer** cpc) override;
  // Takes a sink that answers the connection's interface, or IDispatch for an event
  // interface; CONNECT_E_CANNOTCONNECT otherwise.
  com::HRESULT Advise(com::IUnknown* sink, com::DWORD* cookie) override;
  // CONNECT_E_NOCONNECTION for a cookie that is not advised.
  com::HRESULT Unadvise(com::DWORD cookie) override;
  // The sinks advised at this moment, each with its cookie.
  com::HRESULT EnumConnections(com::IEnumConnections** e) override;

  // Raises an event of a dispatch interface: `args` in parameter order; by-reference ones
  // point at the values the sinks may change. A sink's failure does not stop the others.
  void Fire(const MemberDesc& event, std::vector<com::ComVariant>& args);
  // Tells the property-change sinks that a property changed.
  void NotifyChanged(DISPID id);
  void Disconnect() { owner_ = nullptr; }
  size_t SinkCount() const { return sinks_.size(); }

 private:
  ConnectionPoint(const com::IID& iid, com::IConnectionPointContainer* owner)
      : iid_(iid), owner_(owner) {}
  void* Find(const com::IID& iid) override;

  struct Sink {
    com::DWORD cookie;
    com::ComPtr<com::IUnknown> sink;  // the interface queried: the connection's or IDispatch
  };
  com::IID iid_;
  com::IConnectionPointContainer* owner_;
  std::vector<Sink> sinks_;
  com::DWORD nextCookie_ = 1;
};

}  // namespace kv::component
