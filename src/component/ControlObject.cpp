/*
 * Implements the COM and OLE side of the CheckList and OptionList controls, instantiated for both
 * at the end. Construction looks up the class and its default and event interfaces in the type
 * library and makes the two connection points. The control itself is created only in
 * SetClientSite; Invoke and the OLE calls then forward to it or to its surface. Calls that run
 * control code hold a reference to this object and return Guarded's result. Destruction stops
 * event forwarding, terminates the control, then detaches both points from this container.
 */
#include "component/ControlObject.h"

#include <cmath>

#include "checklist/CheckList.h"
#include "common/Conversions.h"
#include "common/ErrorReporting.h"
#include "component/ContainerBag.h"
#include "component/Dispatcher.h"
#include "component/Enumerator.h"
#include "component/Marshal.h"
#include "component/TypeInfoObject.h"
#include "optionlist/OptionList.h"

namespace kv::component {

using namespace com;

namespace {

template <class Control>
std::string_view ClassNameOf() {
  // Any type other than CheckList maps to "OptionList"; only the two instantiations below use it.
  if constexpr (std::is_same_v<Control, CheckList>)
    return "CheckList";
  else
    return "OptionList";
}

// HIMETRIC (1/100 mm) per twip: 2540 per inch over 1440 per inch.
constexpr double kHimetricPerTwip = 2540.0 / 1440.0;

// Widens before multiplying. For example, 100 pixels at a factor of 15 give 1500 twips.
host::Twips Twips(int32_t pixels) {
  return static_cast<host::Twips>(pixels) * TwipsPerPixel;
}

}  // namespace

template <class Control>
HRESULT ControlObject<Control>::CreateInstance(const IID& iid, void** out) {
  return QueryNew(new ControlObject, iid, out);
}

// The lookups are dereferenced unchecked, so the type library must describe the class and both
// interfaces. `site_` turns each property change the control announces into a call to Changed.
template <class Control>
ControlObject<Control>::ControlObject()
    : class_(*Library().Class(ClassNameOf<Control>())),
      iface_(*Library().Interface(class_.defaultInterface)),
      events_(*Library().Interface(class_.eventInterface)),
      site_([this](std::string_view p) { Changed(p); }) {
  // Both points get `this` as an uncounted owner, which the destructor clears through Disconnect.
  eventPoint_ = ConnectionPoint::Create(events_.iid, this);
  notifyPoint_ = ConnectionPoint::Create(IID_IPropertyNotifySink, this);
  // `facet_` may be null; Find then answers the default interface with the plain IDispatch.
  facet_ = CreateDualFacet(iface_, *this, *this);
}

template <class Control>
ControlObject<Control>::~ControlObject() {
  // Resetting the forwarder first means events raised during Terminate no longer reach the event
  // sinks.
  forwarder_.reset();
  if (control_) {
    UnregisterWrapper(control_.Get(), this);
    // Errors from Terminate are dropped, since a destructor has no way to report them.
    IgnoreErrors([this] { control_->Terminate(); });
    control_.Reset();
  }
  // Sinks may still hold the points; after Disconnect, GetConnectionPointContainer returns
  // E_UNEXPECTED instead of this freed object.
  eventPoint_->Disconnect();
  notifyPoint_->Disconnect();
}

template <class Control>
void* ControlObject<Control>::Find(const IID& iid) {
  if (iid == IID_IDispatch) return static_cast<IDispatch*>(this);
  if (iid == iface_.iid) return facet_ ? facet_->Pointer() : static_cast<IDispatch*>(this);
  if (iid == IID_IConnectionPointContainer) return static_cast<IConnectionPointContainer*>(this);
  if (iid == IID_IOleObject) return static_cast<IOleObject*>(this);
  if (iid == IID_IOleWindow || iid == IID_IOleInPlaceObject)
    return static_cast<IOleInPlaceObject*>(this);
  if (iid == IID_IPersist || iid == IID_IPersistPropertyBag)
    return static_cast<IPersistPropertyBag*>(this);
  if (iid == IID_ISpecifyPropertyPages) return static_cast<ISpecifyPropertyPages*>(this);
  if (iid == guid::IObjectAccess) return static_cast<IObjectAccess*>(this);
  if (iid == IID_ISupportErrorInfo) return static_cast<ISupportErrorInfo*>(this);
  if (iid == IID_IProvideClassInfo || iid == IID_IProvideClassInfo2)
    return static_cast<IProvideClassInfo2*>(this);
  return nullptr;
}

template <class Control>
HRESULT ControlObject<Control>::InterfaceSupportsErrorInfo(const IID& iid) {
  // Only the default interface reports error info; every other identifier gets S_FALSE.
  return iid == iface_.iid ? S_OK : S_FALSE;
}

template <class Control>
HRESULT ControlObject<Control>::GetClassInfo(ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = TypeInfoObject::ForClass(class_).Detach();
  return S_OK;
}

template <class Control>
HRESULT ControlObject<Control>::GetGUID(DWORD kind, Guid* guid) {
  if (!guid) return E_POINTER;
  *guid = GUID_NULL;
  // Any other kind returns E_FAIL with GUID_NULL written.
  if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) return E_FAIL;
  *guid = events_.iid;
  return S_OK;
}

template <class Control>
void ControlObject<Control>::Changed(std::string_view property) {
  // A name missing from the default interface is sent as DISPID_UNKNOWN, which tells sinks that
  // some unspecified property changed.
  const MemberDesc* row = iface_.FindByName(property);
  notifyPoint_->NotifyChanged(row ? row->dispid : DISPID_UNKNOWN);
}

// ---- IDispatch

template <class Control>
HRESULT ControlObject<Control>::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 1;
  return S_OK;
}

template <class Control>
HRESULT ControlObject<Control>::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  if (index != 0) return DISP_E_BADINDEX;
  *info = TypeInfoObject::ForInterface(iface_).Detach();
  return S_OK;
}

template <class Control>
HRESULT ControlObject<Control>::GetIDsOfNames(const IID&, LPOLESTR* names, UINT count, LCID,
                                              DISPID* ids) {
  return component::GetIDsOfNames(iface_, names, count, ids);
}

template <class Control>
HRESULT ControlObject<Control>::Invoke(DISPID id, const IID&, LCID, WORD flags, DISPPARAMS* params,
                                       VARIANT* result, EXCEPINFO* excep, UINT* argErr) {
  if (!control_) return E_UNEXPECTED;
  // A member may make a sink or script release the last reference; this one holds the object and
  // its control until Invoke returns.
  const ComPtr<IDispatch> keepAlive(this);
  return component::Invoke(iface_, *control_, id, flags, params, result, excep, argErr);
}

// ---- IConnectionPointContainer

template <class Control>
HRESULT ControlObject<Control>::EnumConnectionPoints(IEnumConnectionPoints** e) {
  if (!e) return E_POINTER;
  std::vector<ComPtr<IConnectionPoint>> points{ComPtr<IConnectionPoint>(eventPoint_.Get()),
                                               ComPtr<IConnectionPoint>(notifyPoint_.Get())};
  *e = ConnectionPointEnumerator::Create(IID_IEnumConnectionPoints, std::move(points)).Detach();
  return S_OK;
}

template <class Control>
HRESULT ControlObject<Control>::FindConnectionPoint(const IID& iid, IConnectionPoint** cp) {
  if (!cp) return E_POINTER;
  *cp = nullptr;
  // For any other identifier, `*cp` stays null.
  if (iid == events_.iid)
    *cp = eventPoint_.Get();
  else if (iid == IID_IPropertyNotifySink)
    *cp = notifyPoint_.Get();
  else
    return CONNECT_E_NOCONNECTION;
  (*cp)->AddRef();
  return S_OK;
}

// ---- IOleObject

template <class Control>
HRESULT ControlObject<Control>::SetClientSite(IOleClientSite* site) {
  // A null site only drops the site; a control already created stays.
  if (!site) {
    site_.SetSite(nullptr);
    return S_OK;
  }
  // Only the first site creates the control; later sites just replace the one the control sees.
  if (!control_) {
    ComPtr<IPlatformSite> platformSite;
    host::Platform* platform = nullptr;
    // The site must answer IPlatformSite with a non-null platform, or nothing is created and the
    // site is not kept.
    if (Failed(site->QueryInterface(IID_IPlatformSite, platformSite.PutVoid())) ||
        Failed(platformSite->GetPlatform(&platform)) || !platform)
      return E_NOINTERFACE;
    // The site is set before Create so the control can reach it while being made, and cleared
    // again if creation fails.
    site_.SetSite(site);
    const HRESULT hr = Guarded([&] { control_ = Control::Create(*platform, &site_); });
    if (Failed(hr)) {
      site_.SetSite(nullptr);
      return hr;
    }
    // The wrapper pairing is undone in the destructor. Events reach eventPoint_ only from here on.
    RegisterWrapper(control_.Get(), this);
    forwarder_ = ForwardEvents(*control_, events_, *eventPoint_);
    return S_OK;
  }
  site_.SetSite(site);
  return S_OK;
}

template <class Control>
HRESULT ControlObject<Control>::GetClientSite(IOleClientSite** site) {
  if (!site) return E_POINTER;
  *site = site_.Site();
  if (*site) (*site)->AddRef();
  return S_OK;
}

template <class Control>
HRESULT ControlObject<Control>::SetHostNames(const OLECHAR*, const OLECHAR*) {
  return S_OK;
}

template <class Control>
HRESULT ControlObject<Control>::Close(DWORD) {
  site_.SetSite(nullptr);
  return S_OK;
}

template <class Control>
HRESULT ControlObject<Control>::SetMoniker(DWORD, IMoniker*) {
  return E_NOTIMPL;
}
template <class Control>
HRESULT ControlObject<Control>::GetMoniker(DWORD, DWORD, IMoniker** mk) {
  if (mk) *mk = nullptr;
  return E_NOTIMPL;
}
template <class Control>
HRESULT ControlObject<Control>::InitFromData(IDataObject*, BOOL, DWORD) {
  return E_NOTIMPL;
}
template <class Control>
HRESULT ControlObject<Control>::GetClipboardData(DWORD, IDataObject** data) {
  if (data) *data = nullptr;
  return E_NOTIMPL;
}

template <class Control>
HRESULT ControlObject<Control>::DoVerb(int32_t verb, MSG*, IOleClientSite*, int32_t, HWND parent,
                                       const RECT* pos) {
  if (!control_) return E_UNEXPECTED;
  // Hide needs no site. The four showing verbs need the current site's IPlatformSite, and any
  // other verb gets E_NOTIMPL.
  if (verb == OLEIVERB_HIDE) return Guarded([&] { control_->Surface().SetVisible(false); });
  if (verb != OLEIVERB_PRIMARY && verb != OLEIVERB_SHOW && verb != OLEIVERB_INPLACEACTIVATE &&
      verb != OLEIVERB_UIACTIVATE)
    return E_NOTIMPL;
  if (!site_.Site()) return E_UNEXPECTED;
  ComPtr<IPlatformSite> platformSite =
      ComPtr<IOleClientSite>(site_.Site()).As<IPlatformSite>(IID_IPlatformSite);
  if (!platformSite) return E_NOINTERFACE;
  const ComPtr<IDispatch> keepAlive(this);
  // The surface's address serves as the window handle, as in GetWindow.
  return platformSite->ShowWindow(static_cast<host::Surface*>(&control_->Surface()), parent, pos);
}

template <class Control>
HRESULT ControlObject<Control>::EnumVerbs(IEnumOLEVERB** e) {
  if (e) *e = nullptr;
  return E_NOTIMPL;
}
template <class Control>
HRESULT ControlObject<Control>::Update() {
  return S_OK;
}
template <class Control>
HRESULT ControlObject<Control>::IsUpToDate() {
  return S_OK;
}
template <class Control>
HRESULT ControlObject<Control>::GetUserClassID(CLSID* clsid) {
  if (!clsid) return E_POINTER;
  *clsid = class_.clsid;
  return S_OK;
}
template <class Control>
HRESULT ControlObject<Control>::GetUserType(DWORD, LPOLESTR* type) {
  if (!type) return E_POINTER;
  const std::u16string name = Utf16(class_.name);
  // The caller frees the text with CoTaskMemFree. The +1 leaves room for the terminator.
  auto* text = static_cast<OLECHAR*>(CoTaskMemAlloc((name.size() + 1) * sizeof(OLECHAR)));
  if (!text) return E_OUTOFMEMORY;
  std::copy(name.begin(), name.end(), text);
  text[name.size()] = 0;
  *type = text;
  return S_OK;
}

template <class Control>
HRESULT ControlObject<Control>::SetExtent(DWORD aspect, SIZEL* size) {
  if (!size) return E_POINTER;
  if (aspect != DVASPECT_CONTENT) return E_INVALIDARG;
  if (!control_) return E_UNEXPECTED;
  return Guarded([&] {
    host::Control& s = control_->Surface();
    // Keeps the position and sets only the size. For example, 2540 HIMETRIC (one inch) divided by
    // 2540/1440 gives 1440 twips.
    s.Move(s.Left(), s.Top(), std::round(size->cx / kHimetricPerTwip),
           std::round(size->cy / kHimetricPerTwip));
  });
}

template <class Control>
HRESULT ControlObject<Control>::GetExtent(DWORD aspect, SIZEL* size) {
  if (!size) return E_POINTER;
  if (aspect != DVASPECT_CONTENT) return E_INVALIDARG;
  if (!control_) return E_UNEXPECTED;
  const host::Control& s = control_->Surface();
  // Reverses SetExtent, with rounding on each side. For example, 1 HIMETRIC is set as 1 twip and
  // comes back as 2.
  size->cx = static_cast<int32_t>(std::lround(s.Width() * kHimetricPerTwip));
  size->cy = static_cast<int32_t>(std::lround(s.Height() * kHimetricPerTwip));
  return S_OK;
}

template <class Control>
HRESULT ControlObject<Control>::Advise(IAdviseSink*, DWORD* connection) {
  if (connection) *connection = 0;
  return E_NOTIMPL;
}
template <class Control>
HRESULT ControlObject<Control>::Unadvise(DWORD) {
  return E_NOTIMPL;
}
template <class Control>
HRESULT ControlObject<Control>::EnumAdvise(IEnumSTATDATA** e) {
  if (e) *e = nullptr;
  return E_NOTIMPL;
}

template <class Control>
HRESULT ControlObject<Control>::GetMiscStatus(DWORD, DWORD* status) {
  if (!status) return E_POINTER;
  *status = olemisc::RecomposeOnResize | olemisc::CantLinkInside | olemisc::InsideOut |
            olemisc::ActivateWhenVisible | olemisc::Alignable | olemisc::SimpleFrame |
            olemisc::SetClientSiteFirst;
  return S_OK;
}

template <class Control>
HRESULT ControlObject<Control>::SetColorScheme(LOGPALETTE*) {
  return E_NOTIMPL;
}

// ---- IOleInPlaceObject

template <class Control>
HRESULT ControlObject<Control>::GetWindow(HWND* window) {
  if (!window) return E_POINTER;
  *window = nullptr;
  if (!control_) return E_UNEXPECTED;
  *window = static_cast<host::Surface*>(&control_->Surface());
  return S_OK;
}
template <class Control>
HRESULT ControlObject<Control>::ContextSensitiveHelp(BOOL) {
  return E_NOTIMPL;
}
template <class Control>
HRESULT ControlObject<Control>::InPlaceDeactivate() {
  return S_OK;
}
template <class Control>
HRESULT ControlObject<Control>::UIDeactivate() {
  return S_OK;
}
template <class Control>
HRESULT ControlObject<Control>::SetObjectRects(const RECT* pos, const RECT*) {
  if (!pos) return E_POINTER;
  if (!control_) return E_UNEXPECTED;
  return Guarded([&] {
    // The rectangle is in pixels; width is right minus left. For example, left 10 and right 110
    // give 100 pixels, which are then converted to twips.
    control_->Surface().Move(Twips(pos->left), Twips(pos->top), Twips(pos->right - pos->left),
                             Twips(pos->bottom - pos->top));
  });
}
template <class Control>
HRESULT ControlObject<Control>::ReactivateAndUndo() {
  return E_NOTIMPL;
}

// ---- IPersistPropertyBag

template <class Control>
HRESULT ControlObject<Control>::GetClassID(CLSID* clsid) {
  return GetUserClassID(clsid);
}

template <class Control>
HRESULT ControlObject<Control>::InitNew() {
  if (!control_) return E_UNEXPECTED;
  const ComPtr<IDispatch> keepAlive(this);
  // InitNew, Load and Save all need the control, so before SetClientSite they return E_UNEXPECTED.
  return Guarded([&] { control_->InitProperties(); });
}

template <class Control>
HRESULT ControlObject<Control>::Load(IPropertyBag* bag, IErrorLog*) {
  if (!bag) return E_POINTER;
  if (!control_) return E_UNEXPECTED;
  const ComPtr<IDispatch> keepAlive(this);
  return Guarded([&] {
    // The adapter holds a reference to `bag` and lives only for this call.
    ContainerBag adapter(*bag);
    control_->ReadProperties(adapter);
  });
}

template <class Control>
HRESULT ControlObject<Control>::Save(IPropertyBag* bag, BOOL, BOOL) {
  if (!bag) return E_POINTER;
  if (!control_) return E_UNEXPECTED;
  const ComPtr<IDispatch> keepAlive(this);
  return Guarded([&] {
    ContainerBag adapter(*bag);
    control_->WriteProperties(adapter);
  });
}

// ---- ISpecifyPropertyPages

template <class Control>
HRESULT ControlObject<Control>::GetPages(CAUUID* pages) {
  if (!pages) return E_POINTER;
  const std::vector<std::string> names = Control::PropertyPages();
  pages->cElems = 0;
  // At least one element is allocated, so an empty list still gets a block. Names the library has
  // no class for are skipped, so cElems can be below names.size().
  pages->pElems =
      static_cast<Guid*>(CoTaskMemAlloc(sizeof(Guid) * (names.empty() ? 1 : names.size())));
  if (!pages->pElems) return E_OUTOFMEMORY;
  for (const std::string& name : names)
    if (const CoClassDesc* page = Library().Class(name))
      pages->pElems[pages->cElems++] = page->clsid;
  return S_OK;
}

// The members are defined only in this file, so only these two control types can be used.
template class ControlObject<CheckList>;
template class ControlObject<OptionList>;

}  // namespace kv::component
