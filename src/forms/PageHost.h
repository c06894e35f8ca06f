#pragma once

#include <functional>
#include <string>

#include "com/PropertyPages.h"
#include "forms/FormHost.h"

namespace kv::forms {

// A designer's property frame around the first property page a control names: it
// creates the page through the registry and its class factory, gives it a site, hands it
// the control and shows it in place on `parent`. The frame's buttons call Apply; Dirty
// says whether the page holds changes not yet applied.
class PageHost final : private SiteOwner {
 public:
  // FormError (naming the control) when the control names no page or the page cannot be
  // made or shown.
  PageHost(FormHost& form, std::string control, com::HWND parent);
  ~PageHost();
  PageHost(const PageHost&) = delete;
  PageHost& operator=(const PageHost&) = delete;

  const std::string& Title() const { return title_; }
  // The page's size in pixels.
  com::SIZEL Size() const { return size_; }
  bool Dirty() const;
  // Applies the page's changes to the control; the automation error text when it fails.
  std::string Apply();

  // Told whenever the page reports a change of its status.
  std::function<void()> onStatus;

 private:
  host::Platform& SitePlatform() override { return form_.Platform(); }
  bool SiteUserMode() const override { return false; }
  com::IDispatch* SiteFont() override { return nullptr; }
  com::HRESULT SitePlace(com::HWND window, com::HWND parent, const com::RECT& pos) override;
  void SiteChanged(const std::string&, com::DISPID) override {}
  void SitePageStatus(com::DWORD) override;

  FormHost& form_;
  std::string control_;
  com::ComPtr<FormSite> site_;
  com::ComPtr<com::IPropertyPage> page_;
  std::string title_;
  com::SIZEL size_{0, 0};
};

}  // namespace kv::forms
