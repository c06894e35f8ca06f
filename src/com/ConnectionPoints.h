#pragma once

#include "com/Automation.h"

// Events: a source object offers one connection point per outgoing interface, and a
// client advises a sink of its own on it.
namespace kv::com {

class IConnectionPoint;

// Enumerators: Next hands out up to `count` elements (each with a reference of its own)
// and says how many in *fetched (which may be none when count is 1): S_OK when it gave
// them all, S_FALSE when fewer were left. Skip passes elements over (S_FALSE past the
// end), Reset starts again, Clone makes an enumerator at the same position.
class IEnumConnectionPoints : public IUnknown {
 public:
  virtual HRESULT Next(ULONG count, IConnectionPoint** points, ULONG* fetched) = 0;
  virtual HRESULT Skip(ULONG count) = 0;
  virtual HRESULT Reset() = 0;
  virtual HRESULT Clone(IEnumConnectionPoints** e) = 0;

 protected:
  ~IEnumConnectionPoints() = default;
};

// A sink advised on a connection point and its cookie.
struct CONNECTDATA {
  IUnknown* pUnk;
  DWORD dwCookie;
};

class IEnumConnections : public IUnknown {
 public:
  virtual HRESULT Next(ULONG count, CONNECTDATA* connections, ULONG* fetched) = 0;
  virtual HRESULT Skip(ULONG count) = 0;
  virtual HRESULT Reset() = 0;
  virtual HRESULT Clone(IEnumConnections** e) = 0;

 protected:
  ~IEnumConnections() = default;
};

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
inline constexpr IID IID_IEnumConnectionPoints = Guid::From("B196B285-BAB4-101A-B69C-00AA00341D07");
inline constexpr IID IID_IEnumConnections = Guid::From("B196B287-BAB4-101A-B69C-00AA00341D07");
inline constexpr IID IID_IPropertyNotifySink = Guid::From("9BFBBC02-EFF1-101A-84ED-00AA00341D07");

}  // namespace kv::com
