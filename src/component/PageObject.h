#pragma once

#include <vector>

#include "com/ComObject.h"
#include "com/PlatformSite.h"
#include "com/PropertyPages.h"
#include "common/host/PropertyPageSite.h"
#include "component/ObjectAccess.h"
#include "component/TypeLibrary.h"

namespace kv::component {

// An "Items" property page as a designer's property frame drives it: `Page` is pagCheck
// or pagOption. The frame's page site must answer IPlatformSite. Activate builds the page
// on a surface of its own, loads it from the objects set and asks the site to place the
// surface in `parent`; Deactivate discards it. Objects that are not controls of this
// component are refused (E_INVALIDARG).
template <class Page>
class PageObject : public com::ComObject<com::IPropertyPage, com::IDispatch, IObjectAccess>,
                   private host::PropertyPageSite {
 public:
  static com::HRESULT CreateInstance(const com::IID& iid, void** out);

  com::HRESULT SetPageSite(com::IPropertyPageSite* site) override;
  com::HRESULT Activate(com::HWND parent, const com::RECT* rect, com::BOOL modal) override;
  com::HRESULT Deactivate() override;
  // Title "Items" and the page's size in pixels.
  com::HRESULT GetPageInfo(com::PROPPAGEINFO* info) override;
  com::HRESULT SetObjects(com::ULONG count, com::IUnknown** objects) override;
  com::HRESULT Show(com::UINT cmdShow) override;
  com::HRESULT Move(const com::RECT* rect) override;
  // S_OK while the page has changes not yet applied, else S_FALSE.
  com::HRESULT IsPageDirty() override;
  com::HRESULT Apply() override;
  com::HRESULT Help(const com::OLECHAR* helpDir) override;
  com::HRESULT TranslateAccelerator(com::MSG* msg) override;

  // IDispatch: the page's default interface has no members of its own, so its vtable is
  // that of IDispatch. One type information: the interface's dispatch view.
  com::HRESULT GetTypeInfoCount(com::UINT* count) override;
  com::HRESULT GetTypeInfo(com::UINT index, com::LCID lcid, com::ITypeInfo** info) override;
  com::HRESULT GetIDsOfNames(const com::IID& iid, com::LPOLESTR* names, com::UINT count,
                             com::LCID lcid, DISPID* ids) override;
  com::HRESULT Invoke(DISPID id, const com::IID& iid, com::LCID lcid, com::WORD flags,
                      com::DISPPARAMS* params, com::VARIANT* result, com::EXCEPINFO* excep,
                      com::UINT* argErr) override;

  Object* Target() override { return page_.Get(); }

 private:
  PageObject();
  ~PageObject() override;
  void* Find(const com::IID& iid) override;

  // host::PropertyPageSite
  std::vector<Ref<Object>> SelectedControls() override { return objects_; }
  bool Changed() const override { return changed_; }
  void SetChanged(bool v) override;

  const CoClassDesc& class_;
  const InterfaceDesc& iface_;
  com::ComPtr<com::IPropertyPageSite> site_;
  com::ComPtr<com::IPlatformSite> platformSite_;
  host::Platform* platform_ = nullptr;
  std::vector<Ref<Object>> objects_;
  bool changed_ = false;
  Ref<Page> page_;
};

}  // namespace kv::component
