#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "com/ComObject.h"
#include "com/ComVariant.h"
#include "com/ConnectionPoints.h"
#include "com/OleControl.h"
#include "com/Persistence.h"
#include "com/PlatformSite.h"
#include "com/PropertyPages.h"
#include "sim/SimPlatform.h"

// A small container for the component, written as a client of the object model only:
// a client site with ambient properties on the simulated platform, a property bag, event
// and property-change sinks, and late-bound calls by name.
namespace kv::test {

using namespace kv::com;

// The outcome of a late-bound call: the result code, the value, and for an exception the
// automation error's number and description; argErr for a conversion failure.
struct Call {
  HRESULT hr = S_OK;
  ComVariant value;
  int32_t number = 0;
  std::string description = {};
  std::string source = {};
  UINT argErr = ~0u;
};

// Calls `name` ("": the default member, identifier 0) on `d` with `args` in order; for a
// put the last one is the value, passed as the named property-put argument.
Call Invoke(IDispatch* d, std::string_view name, WORD flags, std::vector<ComVariant> args = {});
Call Get(IDispatch* d, std::string_view name, std::vector<ComVariant> args = {});
Call Put(IDispatch* d, std::string_view name, ComVariant value, std::vector<ComVariant> args = {});
Call PutRef(IDispatch* d, std::string_view name, ComVariant value);
// The dispatch interface of an object result.
ComPtr<IDispatch> ObjectOf(const Call& c);
DISPID IdOf(IDispatch* d, std::string_view name);

// A font object of the container's own (not one of the component's).
class ContainerFont : public ComObject<IDispatch> {
 public:
  std::string name = "Courier";
  double size = 12;
  bool bold = true;

  HRESULT GetTypeInfoCount(UINT* n) override;
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(const IID&, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID id, const IID&, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO*, UINT*) override;

 private:
  void* Find(const IID& iid) override;
};

// The container's site for controls and pages on the simulated platform. ShowWindow
// sizes the component's surface to the rectangle and shows it.
class ContainerSite
    : public ComObject<IOleClientSite, IDispatch, IPlatformSite, IPropertyPageSite> {
 public:
  explicit ContainerSite(sim::SimPlatform& platform) : platform_(platform) {}

  bool userMode = true;
  bool answersUserMode = true;
  ComPtr<IDispatch> font;  // the ambient font; none: the site has no ambient font
  struct Shown {
    HWND window;
    HWND parent;
    RECT pos;
  };
  std::vector<Shown> shown;
  std::vector<DWORD> statusChanges;
  // Without it the site does not answer IPlatformSite.
  bool offersPlatform = true;

  // IOleClientSite
  HRESULT SaveObject() override { return S_OK; }
  HRESULT GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  HRESULT GetContainer(IOleContainer**) override { return E_NOINTERFACE; }
  HRESULT ShowObject() override { return S_OK; }
  HRESULT OnShowWindow(BOOL) override { return S_OK; }
  HRESULT RequestNewObjectLayout() override { return E_NOTIMPL; }
  // IDispatch: the ambient properties
  HRESULT GetTypeInfoCount(UINT* n) override;
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(const IID&, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID id, const IID&, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO*, UINT*) override;
  // IPlatformSite
  HRESULT GetPlatform(host::Platform** platform) override;
  HRESULT ShowWindow(HWND window, HWND parent, const RECT* pos) override;
  // IPropertyPageSite
  HRESULT OnStatusChange(DWORD flags) override;
  HRESULT GetLocaleID(LCID* lcid) override;
  HRESULT GetPageContainer(IUnknown**) override { return E_NOTIMPL; }
  HRESULT TranslateAccelerator(MSG*) override { return E_NOTIMPL; }

 private:
  void* Find(const IID& iid) override;
  sim::SimPlatform& platform_;
};

// A container's property bag: entries by name in the order first written.
class ContainerBag : public ComObject<IPropertyBag> {
 public:
  std::vector<std::pair<std::string, ComVariant>> entries;
  const ComVariant* Value(std::string_view name) const;

  HRESULT Read(const OLECHAR* name, VARIANT* value, IErrorLog* log) override;
  HRESULT Write(const OLECHAR* name, VARIANT* value) override;

 private:
  void* Find(const IID& iid) override;
};

// Records every event as "Name(arg,arg)"; `onEvent` may write into by-reference arguments.
class EventSink : public ComObject<IDispatch> {
 public:
  // The event interface's names by dispatch identifier, to print the log.
  explicit EventSink(std::map<DISPID, std::string> names) : names_(std::move(names)) {}
  std::vector<std::string> log;
  std::function<void(DISPID, DISPPARAMS&)> onEvent;
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  HRESULT GetTypeInfoCount(UINT* n) override;
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(const IID&, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID id, const IID&, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO*, UINT*) override;

 private:
  void* Find(const IID& iid) override;
  std::map<DISPID, std::string> names_;
};

class NotifySink : public ComObject<IPropertyNotifySink> {
 public:
  std::vector<DISPID> changed;
  HRESULT OnChanged(DISPID id) override {
    changed.push_back(id);
    return S_OK;
  }
  HRESULT OnRequestEdit(DISPID) override { return S_OK; }

 private:
  void* Find(const IID& iid) override {
    return iid == IID_IPropertyNotifySink ? static_cast<IPropertyNotifySink*>(this) : nullptr;
  }
};

// Advises `sink` on `source`'s connection point for `iid`; returns the cookie (0: refused).
DWORD Advise(IUnknown* source, const IID& iid, IUnknown* sink);
void Unadvise(IUnknown* source, const IID& iid, DWORD cookie);

// Makes a test object with its first reference held.
template <class T, class... A>
ComPtr<T> Make(A&&... args) {
  return ComPtr<T>(new T(std::forward<A>(args)...));
}

}  // namespace kv::test
