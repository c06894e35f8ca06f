#pragma once

#include "com/Automation.h"

// Events: a source object offers one connection point per outgoing interface, and a
// client advises a sink of its own on it.
namespace kv::com {

class IConnectionPoint;
class IEnumConnectionPoints;  // not modelled: FindConnectionPoint is the way in
class IEnumConnections;       // not modelled

class IConnectionPointContainer : public IUnknown {
 public:
  virtual HRESULT EnumConnectionPoints(IEnumConnectionPoints** e) = 0;
  virtual HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** cp) = 0;

 protected:
  ~IConnectionPointContainer() = default;
};

class IConnectionPoint : public IUnknown {
 public:
  virtual HRESULT GetConnectionInterface(IID* iid) = 0;
  virtual HRESULT GetConnectionPointContainer(IConnectionPointContainer** cpc) = 0;
  virtual HRESULT Advise(IUnknown* sink, DWORD* cookie) = 0;
  virtual HRESULT Unadvise(DWORD cookie) = 0;
  virtual HRESULT EnumConnections(IEnumConnections** e) = 0;

 protected:
  ~IConnectionPoint() = default;
};

// A container's sink for a control's PropertyChanged: OnChanged names the property by
// its dispatch identifier (DISPID_UNKNOWN when it has none).
class IPropertyNotifySink : public IUnknown {
 public:
  virtual HRESULT OnChanged(DISPID id) = 0;
  virtual HRESULT OnRequestEdit(DISPID id) = 0;

 protected:
  ~IPropertyNotifySink() = default;
};

inline constexpr IID IID_IConnectionPointContainer =
    Guid::From("B196B284-BAB4-101A-B69C-00AA00341D07");
inline constexpr IID IID_IConnectionPoint = Guid::From("B196B286-BAB4-101A-B69C-00AA00341D07");
inline constexpr IID IID_IPropertyNotifySink = Guid::From("9BFBBC02-EFF1-101A-84ED-00AA00341D07");

}  // namespace kv::com
