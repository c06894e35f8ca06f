/*
 * Implements the site a form gives each control or property page: every call that needs the form
 * goes through owner_, and once Detach has cleared it the site still answers, with E_UNEXPECTED,
 * DISP_E_MEMBERNOTFOUND or a plain S_OK, instead of reaching the form. Ambient properties travel
 * by name through GetIDsOfNames and by dispatch id through Invoke. Change and status notices are
 * passed on, tagged with the control's name.
 */
#include "forms/FormSite.h"

#include "com/ComVariant.h"

namespace kv::forms {

using namespace com;

ComPtr<FormSite> FormSite::Create(SiteOwner& owner, std::string control) {
  auto* site = new FormSite(owner, std::move(control));
  site->AddRef();
  return ComPtr<FormSite>::Attach(site);
}

void* FormSite::Find(const IID& iid) {
  // Each interface is handed out through a static_cast of this, so each pointer carries its own
  // base-class address; an unlisted IID yields null.
  if (iid == IID_IOleClientSite) return static_cast<IOleClientSite*>(this);
  if (iid == IID_IDispatch) return static_cast<IDispatch*>(this);
  if (iid == IID_IPlatformSite) return static_cast<IPlatformSite*>(this);
  if (iid == IID_IPropertyNotifySink) return static_cast<IPropertyNotifySink*>(this);
  if (iid == IID_IPropertyPageSite) return static_cast<IPropertyPageSite*>(this);
  return nullptr;
}

HRESULT FormSite::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT FormSite::GetIDsOfNames(const IID&, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (!names || !ids) return E_POINTER;
  for (UINT i = 0; i < count; ++i) {
    const std::string n = Utf8FromOleStr(names[i]);
    ids[i] = n == "UserMode" ? DISPID_AMBIENT_USERMODE
             : n == "Font"   ? DISPID_AMBIENT_FONT
                             : DISPID_UNKNOWN;
    // The loop stops at the first unknown name: names before it keep their ids, and that one is
    // left as DISPID_UNKNOWN.
    if (ids[i] == DISPID_UNKNOWN) return DISP_E_UNKNOWNNAME;
  }
  return S_OK;
}

HRESULT FormSite::Invoke(DISPID id, const IID&, LCID, WORD flags, DISPPARAMS*, VARIANT* result,
                         EXCEPINFO*, UINT*) {
  // Only property reads are answered, and a detached site has no ambient values to give.
  if (!owner_ || !(flags & DISPATCH_PROPERTYGET)) return DISP_E_MEMBERNOTFOUND;
  ComVariant v;
  if (id == DISPID_AMBIENT_USERMODE)
    v = ComVariant::Bool(owner_->SiteUserMode());
  else if (id == DISPID_AMBIENT_FONT)
    v = ComVariant::Dispatch(owner_->SiteFont());
  else
    return DISP_E_MEMBERNOTFOUND;
  if (result) {
    VariantClear(result);
    VariantCopy(result, &v);
  }
  return S_OK;
}

HRESULT FormSite::GetPlatform(host::Platform** platform) {
  if (!platform) return E_POINTER;
  *platform = owner_ ? &owner_->SitePlatform() : nullptr;
  return owner_ ? S_OK : E_UNEXPECTED;
}

HRESULT FormSite::ShowWindow(HWND window, HWND parent, const RECT* pos) {
  if (!pos || !window) return E_POINTER;
  if (!owner_) return E_UNEXPECTED;
  return owner_->SitePlace(window, parent, *pos);
}

HRESULT FormSite::OnChanged(DISPID id) {
  if (owner_) owner_->SiteChanged(control_, id);
  return S_OK;
}

HRESULT FormSite::OnStatusChange(DWORD flags) {
  if (owner_) owner_->SitePageStatus(flags);
  return S_OK;
}

HRESULT FormSite::GetLocaleID(LCID* lcid) {
  if (!lcid) return E_POINTER;
  *lcid = 0x409;
  return S_OK;
}

}  // namespace kv::forms
