#pragma once

#include <string>

#include "com/ComObject.h"
#include "com/ConnectionPoints.h"
#include "com/OleControl.h"
#include "com/PlatformSite.h"
#include "com/PropertyPages.h"

namespace kv::forms {

// What a site asks of the form that holds it.
class SiteOwner {
 public:
  virtual host::Platform& SitePlatform() = 0;
  // The ambient UserMode: true in run mode, false in design mode.
  virtual bool SiteUserMode() const = 0;
  // The ambient font: the form's font object.
  virtual com::IDispatch* SiteFont() = 0;
  // Places a component window in `parent` at `pos` (pixels) and shows it.
  virtual com::HRESULT SitePlace(com::HWND window, com::HWND parent, const com::RECT& pos) = 0;
  // A control announced a change of one of its stored properties (by dispatch id).
  virtual void SiteChanged(const std::string& control, com::DISPID id) = 0;
  // A property page reports a change of its status (dirty, validate).
  virtual void SitePageStatus(com::DWORD flags) = 0;

 protected:
  ~SiteOwner() = default;
};

// The container's site for one control of a form or for one property page: the client
// site with the ambient properties (UserMode, Font) read through its dispatch interface,
// the platform extension that names the platform and places the component's windows,
// the sink of the control's property changes, and a property page's site.
class FormSite : public com::ComObject<com::IOleClientSite, com::IDispatch, com::IPlatformSite,
                                       com::IPropertyNotifySink, com::IPropertyPageSite> {
 public:
  static com::ComPtr<FormSite> Create(SiteOwner& owner, std::string control);
  // The owner is going: from now on the site answers as a site without a form.
  void Detach() { owner_ = nullptr; }
  const std::string& Control() const { return control_; }

  // IOleClientSite
  com::HRESULT SaveObject() override { return com::S_OK; }
  com::HRESULT GetMoniker(com::DWORD, com::DWORD, com::IMoniker**) override {
    return com::E_NOTIMPL;
  }
  com::HRESULT GetContainer(com::IOleContainer**) override { return com::E_NOINTERFACE; }
  com::HRESULT ShowObject() override { return com::S_OK; }
  com::HRESULT OnShowWindow(com::BOOL) override { return com::S_OK; }
  com::HRESULT RequestNewObjectLayout() override { return com::E_NOTIMPL; }

  // IDispatch: the ambient properties UserMode and Font; DISP_E_MEMBERNOTFOUND for others.
  com::HRESULT GetTypeInfoCount(com::UINT* count) override;
  com::HRESULT GetTypeInfo(com::UINT, com::LCID, com::ITypeInfo**) override {
    return com::E_NOTIMPL;
  }
  com::HRESULT GetIDsOfNames(const com::IID&, com::LPOLESTR*, com::UINT, com::LCID,
                             com::DISPID*) override;
  com::HRESULT Invoke(com::DISPID id, const com::IID& iid, com::LCID lcid, com::WORD flags,
                      com::DISPPARAMS* params, com::VARIANT* result, com::EXCEPINFO* excep,
                      com::UINT* argErr) override;

  // IPlatformSite
  com::HRESULT GetPlatform(host::Platform** platform) override;
  com::HRESULT ShowWindow(com::HWND window, com::HWND parent, const com::RECT* pos) override;

  // IPropertyNotifySink
  com::HRESULT OnChanged(com::DISPID id) override;
  com::HRESULT OnRequestEdit(com::DISPID) override { return com::S_OK; }

  // IPropertyPageSite
  com::HRESULT OnStatusChange(com::DWORD flags) override;
  com::HRESULT GetLocaleID(com::LCID* lcid) override;
  com::HRESULT GetPageContainer(com::IUnknown**) override { return com::E_NOTIMPL; }
  com::HRESULT TranslateAccelerator(com::MSG*) override { return com::E_NOTIMPL; }

 private:
  FormSite(SiteOwner& owner, std::string control) : owner_(&owner), control_(std::move(control)) {}
  void* Find(const com::IID& iid) override;

  SiteOwner* owner_;
  std::string control_;
};

}  // namespace kv::forms
