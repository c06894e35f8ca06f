/*
 * Builds, runs and tears down a property frame for one control of a FormHost. The constructor
 * finds the control, creates the first page class the form lists for it, gives the page a FormSite
 * that calls back into this object, hands it the control, reads its title and size, and activates
 * it on the parent window. The site sends placement requests to the form's Place callback and
 * status changes to onStatus. The destructor undoes the setup in reverse order.
 */
#include "forms/PageHost.h"

#include "forms/FormError.h"

namespace kv::forms {

using namespace com;

PageHost::PageHost(FormHost& form, std::string control, HWND parent)
    : form_(form), control_(std::move(control)) {
  // When the constructor throws, the destructor does not run, so fail undoes whatever already
  // succeeded (the page's site, our site's attachment) before throwing.
  const auto fail = [&](const std::string& problem) {
    if (page_) page_->SetPageSite(nullptr);
    if (site_) site_->Detach();
    throw FormError({form_.FileName(), {}, control_, {}}, problem);
  };
  const FormHost::Hosted* hosted = form_.Find(control_);
  if (!hosted) fail("no such control on the form");
  const std::vector<CLSID> pages = form_.Pages(control_);
  if (pages.empty()) fail("the control names no property page");
  if (const HRESULT hr = form_.Activator().CreateInstance(pages.front().ToString(),
                                                          IID_IPropertyPage, page_.PutVoid());
      Failed(hr))
    fail("its property page cannot be created (" + std::to_string(hr) + ")");
  site_ = FormSite::Create(*this, control_);
  if (Failed(page_->SetPageSite(static_cast<IPropertyPageSite*>(site_.Get()))))
    fail("the property page refused its site");
  // The page is given exactly one object, the control's own interface.
  IUnknown* objects[] = {hosted->ole.Get()};
  if (Failed(page_->SetObjects(1, objects))) fail("the property page refused the control");
  PROPPAGEINFO info{};
  // If GetPageInfo fails, the title stays empty and the size stays 0 by 0, so the page is
  // activated in an empty rectangle.
  if (Succeeded(page_->GetPageInfo(&info))) {
    title_ = Utf8FromOleStr(info.pszTitle);
    size_ = info.size;
    CoTaskMemFree(info.pszTitle);
    CoTaskMemFree(info.pszDocString);
    CoTaskMemFree(info.pszHelpFile);
  }
  const RECT rect{0, 0, size_.cx, size_.cy};
  if (Failed(page_->Activate(parent, &rect, 1))) fail("the property page cannot be shown");
}

PageHost::~PageHost() {
  if (page_) {
    page_->Deactivate();
    page_->SetObjects(0, nullptr);
    page_->SetPageSite(nullptr);
  }
  if (site_) site_->Detach();
}

bool PageHost::Dirty() const {
  // IsPageDirty returns S_OK for dirty and S_FALSE for clean, both successes, so the test compares
  // with S_OK. A missing page counts as clean.
  return page_ && page_->IsPageDirty() == S_OK;
}

std::string PageHost::Apply() {
  // page_ is always set here, since a constructor that could not create the page has thrown.
  const HRESULT hr = page_->Apply();
  if (Succeeded(hr)) return {};
  char buf[64];
  std::snprintf(buf, sizeof buf, "the page could not apply its changes (0x%08X)",
                static_cast<uint32_t>(hr));
  return buf;
}

HRESULT PageHost::SitePlace(HWND window, HWND parent, const RECT& pos) {
  // Without a Place callback on the form, placement is reported as not implemented.
  return form_.Place() ? form_.Place()(window, parent, pos) : E_NOTIMPL;
}

void PageHost::SitePageStatus(DWORD) {
  if (onStatus) onStatus();
}

}  // namespace kv::forms
