/*
 * Implements the property page object a designer's frame drives, for pagCheck and pagOption
 * through explicit instantiations. The frame calls SetPageSite first, which has to yield a
 * platform through IPlatformSite, then SetObjects and Activate in either order: whichever comes
 * second loads the page from the selected controls. The page holds this object as its
 * PropertyPageSite, reading the selection and reporting edits through SetChanged, which marks the
 * frame's page dirty; Apply writes the edits back and clears the flag. Deactivate or destruction
 * discards the page.
 */
#include "component/PageObject.h"

#include "component/Dispatcher.h"
#include "component/TypeInfoObject.h"
#include "pages/pagCheck.h"
#include "pages/pagOption.h"

namespace kv::component {

using namespace com;

namespace {

host::Twips Twips(int32_t pixels) {
  // The value is widened before scaling, so 10 pixels become 10 * TwipsPerPixel twips.
  return static_cast<host::Twips>(pixels) * TwipsPerPixel;
}

LPOLESTR TaskString(std::string_view text) {
  const std::u16string u = Utf16(text);
  // PROPPAGEINFO strings are allocated with the task allocator for the frame to free; if
  // allocation fails the title is null.
  auto* s = static_cast<OLECHAR*>(CoTaskMemAlloc((u.size() + 1) * sizeof(OLECHAR)));
  if (!s) return nullptr;
  std::copy(u.begin(), u.end(), s);
  s[u.size()] = 0;
  return s;
}

}  // namespace

template <class Page>
HRESULT PageObject<Page>::CreateInstance(const IID& iid, void** out) {
  return QueryNew(new PageObject, iid, out);
}

// The page's class is the first property page that Page::Control lists, and iface_ is that class's
// default interface; both references point into the library tables.
template <class Page>
PageObject<Page>::PageObject()
    : class_(*Library().Class(Page::Control::PropertyPages().front())),
      iface_(*Library().Interface(class_.defaultInterface)) {}

template <class Page>
PageObject<Page>::~PageObject() {
  // The page was built with this object as its site, so it is released here while the rest of the
  // object is still intact.
  page_.Reset();
}

template <class Page>
void* PageObject<Page>::Find(const IID& iid) {
  if (iid == IID_IPropertyPage) return static_cast<IPropertyPage*>(this);
  // The page's own interface IID maps to the IDispatch vtable, since that interface adds no
  // members.
  if (iid == IID_IDispatch || iid == iface_.iid) return static_cast<IDispatch*>(this);
  if (iid == guid::IObjectAccess) return static_cast<IObjectAccess*>(this);
  return nullptr;
}

template <class Page>
void PageObject<Page>::SetChanged(bool v) {
  changed_ = v;
  // Only becoming dirty is reported to the frame; clearing the flag notifies nobody.
  if (v && site_) site_->OnStatusChange(PROPPAGESTATUS_DIRTY | PROPPAGESTATUS_VALIDATE);
}

template <class Page>
HRESULT PageObject<Page>::SetPageSite(IPropertyPageSite* site) {
  // A null site means the frame is letting go, so both site pointers are released.
  if (!site) {
    site_.Reset();
    platformSite_.Reset();
    return S_OK;
  }
  ComPtr<IPlatformSite> platformSite;
  host::Platform* platform = nullptr;
  // A site without IPlatformSite or without a platform is refused, and the previous site stays in
  // place.
  if (Failed(site->QueryInterface(IID_IPlatformSite, platformSite.PutVoid())) ||
      Failed(platformSite->GetPlatform(&platform)) || !platform)
    return E_NOINTERFACE;
  site_ = ComPtr<IPropertyPageSite>(site);
  platformSite_ = platformSite;
  platform_ = platform;
  return S_OK;
}

template <class Page>
HRESULT PageObject<Page>::Activate(HWND parent, const RECT* rect, BOOL) {
  if (!platform_) return E_UNEXPECTED;
  // Holds a reference to this object until Activate returns, whatever the page's code does with
  // the frame in the meantime.
  const ComPtr<IPropertyPage> keepAlive(this);
  HRESULT hr = Guarded([&] {
    page_ = Page::Create(*platform_, *this);
    // With no selection yet the page stays unloaded until SetObjects supplies one.
    if (!objects_.empty()) page_->SelectionChanged();
  });
  if (Failed(hr)) return hr;
  // The surface is placed only after the page was built; a failure from Guarded returns first.
  return platformSite_->ShowWindow(static_cast<host::Surface*>(page_->OwnSurface()), parent, rect);
}

template <class Page>
HRESULT PageObject<Page>::Deactivate() {
  page_.Reset();
  return S_OK;
}

template <class Page>
HRESULT PageObject<Page>::GetPageInfo(PROPPAGEINFO* info) {
  if (!info) return E_POINTER;
  info->cb = sizeof *info;
  // The size is reported in whole pixels, truncated from the page's twips.
  info->pszTitle = TaskString(Page::Title);
  info->size = {static_cast<int32_t>(Page::PageWidth / TwipsPerPixel),
                static_cast<int32_t>(Page::PageHeight / TwipsPerPixel)};
  info->pszDocString = nullptr;
  info->pszHelpFile = nullptr;
  info->dwHelpContext = 0;
  return S_OK;
}

template <class Page>
HRESULT PageObject<Page>::SetObjects(ULONG count, IUnknown** objects) {
  // A null array is an error only when count promises entries; a count of zero clears the
  // selection.
  if (count && !objects) return E_POINTER;
  std::vector<Ref<Object>> found;
  for (ULONG i = 0; i < count; ++i) {
    ComPtr<IObjectAccess> access;
    // Each entry has to reach, through IObjectAccess, a control of Page's control type; one bad
    // entry rejects the whole list and leaves the previous selection unchanged.
    if (!objects[i] || Failed(objects[i]->QueryInterface(guid::IObjectAccess, access.PutVoid())) ||
        !dynamic_cast<typename Page::Control*>(access->Target()))
      return E_INVALIDARG;
    found.emplace_back(access->Target());
  }
  objects_ = std::move(found);
  // An empty selection is stored without reloading the page.
  if (!page_ || objects_.empty()) return S_OK;
  const ComPtr<IPropertyPage> keepAlive(this);
  return Guarded([&] { page_->SelectionChanged(); });
}

template <class Page>
HRESULT PageObject<Page>::Show(UINT cmdShow) {
  if (!page_) return E_UNEXPECTED;
  // Any non-zero show command makes the surface visible; zero hides it.
  return Guarded([&] { page_->OwnSurface()->SetVisible(cmdShow != 0); });
}

template <class Page>
HRESULT PageObject<Page>::Move(const RECT* rect) {
  if (!rect) return E_POINTER;
  if (!page_) return E_UNEXPECTED;
  return Guarded([&] {
    // Width and height come from right minus left and bottom minus top, each converted from pixels
    // to twips.
    page_->OwnSurface()->Move(Twips(rect->left), Twips(rect->top), Twips(rect->right - rect->left),
                              Twips(rect->bottom - rect->top));
  });
}

template <class Page>
HRESULT PageObject<Page>::IsPageDirty() {
  return changed_ ? S_OK : S_FALSE;
}

template <class Page>
HRESULT PageObject<Page>::Apply() {
  if (!page_) return E_UNEXPECTED;
  // Without a selection there is nothing to write to, and the dirty flag is left as it is.
  if (objects_.empty()) return S_OK;
  const ComPtr<IPropertyPage> keepAlive(this);
  const HRESULT hr = Guarded([&] { page_->ApplyChanges(); });
  // The flag clears only when ApplyChanges succeeded, so after a failed apply the page is still
  // dirty.
  if (Succeeded(hr)) changed_ = false;
  return hr;
}

template <class Page>
HRESULT PageObject<Page>::Help(const OLECHAR*) {
  return E_NOTIMPL;
}
template <class Page>
HRESULT PageObject<Page>::TranslateAccelerator(MSG*) {
  return E_NOTIMPL;
}

template <class Page>
HRESULT PageObject<Page>::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 1;
  return S_OK;
}
template <class Page>
HRESULT PageObject<Page>::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  // Index 0 is the only one, matching the count of one that GetTypeInfoCount reports.
  if (index != 0) return DISP_E_BADINDEX;
  *info = TypeInfoObject::ForInterface(iface_).Detach();
  return S_OK;
}
template <class Page>
HRESULT PageObject<Page>::GetIDsOfNames(const IID&, LPOLESTR* names, UINT count, LCID,
                                        DISPID* ids) {
  return component::GetIDsOfNames(iface_, names, count, ids);
}
template <class Page>
HRESULT PageObject<Page>::Invoke(DISPID, const IID&, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                 UINT*) {
  // The default interface has no members, so no DISPID can be invoked.
  return DISP_E_MEMBERNOTFOUND;
}

// Only these two page types are instantiated, which lets the template's members be defined in this
// source file.
template class PageObject<pagCheck>;
template class PageObject<pagOption>;

}  // namespace kv::component
