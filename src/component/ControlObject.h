#pragma once

#include "com/ComObject.h"
#include "com/ConnectionPoints.h"
#include "com/ErrorInfo.h"
#include "com/OleControl.h"
#include "com/Persistence.h"
#include "com/PlatformSite.h"
#include "com/PropertyPages.h"
#include "com/TypeInfo.h"
#include "component/ConnectionPoint.h"
#include "component/ControlSite.h"
#include "component/DualFacet.h"
#include "component/EventForwarders.h"
#include "component/ObjectAccess.h"
#include "component/TypeLibrary.h"

namespace kv::component {

// A list control as a container holds it: `Control` is CheckList or OptionList.
//
// The control itself is made when the container hands over its client site (the
// control's miscellaneous status asks for the site first): the site must answer
// IPlatformSite, which names the platform the control's windows are made on. Before
// that, calls that need the control fail with E_UNEXPECTED.
//
// Besides its default interface (dispatched through its table, and callable through its
// vtable under the interface's identifier) it offers: type information of the interface
// and the class; connection points for its events and for property changes
// (IPropertyNotifySink, told the dispatch identifier of the property the control
// announces); embedding and in-place activation (its window handle is its surface's
// address); persistence through a property bag; and its property page.
template <class Control>
class ControlObject
    : public com::ComObject<com::IDispatch, com::IConnectionPointContainer, com::IOleObject,
                            com::IOleInPlaceObject, com::IPersistPropertyBag,
                            com::ISpecifyPropertyPages, IObjectAccess, com::ISupportErrorInfo,
                            com::IProvideClassInfo2> {
 public:
  static com::HRESULT CreateInstance(const com::IID& iid, void** out);

  // IDispatch (the class's default interface). One type information: the interface's
  // dispatch view (DISP_E_BADINDEX for another index).
  com::HRESULT GetTypeInfoCount(com::UINT* count) override;
  com::HRESULT GetTypeInfo(com::UINT index, com::LCID lcid, com::ITypeInfo** info) override;
  com::HRESULT GetIDsOfNames(const com::IID& iid, com::LPOLESTR* names, com::UINT count,
                             com::LCID lcid, DISPID* ids) override;
  com::HRESULT Invoke(DISPID id, const com::IID& iid, com::LCID lcid, com::WORD flags,
                      com::DISPPARAMS* params, com::VARIANT* result, com::EXCEPINFO* excep,
                      com::UINT* argErr) override;

  // IConnectionPointContainer: the event interface and IPropertyNotifySink.
  com::HRESULT EnumConnectionPoints(com::IEnumConnectionPoints** e) override;
  com::HRESULT FindConnectionPoint(const com::IID& iid, com::IConnectionPoint** cp) override;

  // IOleObject
  com::HRESULT SetClientSite(com::IOleClientSite* site) override;
  com::HRESULT GetClientSite(com::IOleClientSite** site) override;
  com::HRESULT SetHostNames(const com::OLECHAR* app, const com::OLECHAR* obj) override;
  // Lets go of the client site; the control lives on until its last reference goes.
  com::HRESULT Close(com::DWORD saveOption) override;
  com::HRESULT SetMoniker(com::DWORD which, com::IMoniker* mk) override;
  com::HRESULT GetMoniker(com::DWORD assign, com::DWORD which, com::IMoniker** mk) override;
  com::HRESULT InitFromData(com::IDataObject* data, com::BOOL creation,
                            com::DWORD reserved) override;
  com::HRESULT GetClipboardData(com::DWORD reserved, com::IDataObject** data) override;
  // Show, in-place activation and the primary verb place the control's window in `parent`
  // at `pos` through the site's IPlatformSite; hide hides it.
  com::HRESULT DoVerb(int32_t verb, com::MSG* msg, com::IOleClientSite* activeSite, int32_t index,
                      com::HWND parent, const com::RECT* pos) override;
  com::HRESULT EnumVerbs(com::IEnumOLEVERB** e) override;
  com::HRESULT Update() override;
  com::HRESULT IsUpToDate() override;
  com::HRESULT GetUserClassID(com::CLSID* clsid) override;
  com::HRESULT GetUserType(com::DWORD form, com::LPOLESTR* type) override;
  // Extents in hundredths of a millimetre.
  com::HRESULT SetExtent(com::DWORD aspect, com::SIZEL* size) override;
  com::HRESULT GetExtent(com::DWORD aspect, com::SIZEL* size) override;
  com::HRESULT Advise(com::IAdviseSink* sink, com::DWORD* connection) override;
  com::HRESULT Unadvise(com::DWORD connection) override;
  com::HRESULT EnumAdvise(com::IEnumSTATDATA** e) override;
  com::HRESULT GetMiscStatus(com::DWORD aspect, com::DWORD* status) override;
  com::HRESULT SetColorScheme(com::LOGPALETTE* palette) override;

  // IOleWindow, IOleInPlaceObject
  com::HRESULT GetWindow(com::HWND* window) override;
  com::HRESULT ContextSensitiveHelp(com::BOOL enter) override;
  com::HRESULT InPlaceDeactivate() override;
  com::HRESULT UIDeactivate() override;
  com::HRESULT SetObjectRects(const com::RECT* pos, const com::RECT* clip) override;
  com::HRESULT ReactivateAndUndo() override;

  // IPersistPropertyBag: InitProperties, ReadProperties, WriteProperties. A failure of the
  // control comes back as the code of its automation error (ErrorCode).
  com::HRESULT GetClassID(com::CLSID* clsid) override;
  com::HRESULT InitNew() override;
  com::HRESULT Load(com::IPropertyBag* bag, com::IErrorLog* log) override;
  com::HRESULT Save(com::IPropertyBag* bag, com::BOOL clearDirty, com::BOOL saveAll) override;

  // ISpecifyPropertyPages: the class identifiers of the pages the control names.
  com::HRESULT GetPages(com::CAUUID* pages) override;

  Object* Target() override { return control_.Get(); }

  // S_OK for the default interface: its vtable calls leave error objects.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

  // IProvideClassInfo2: the class, and the identifier of its event interface.
  com::HRESULT GetClassInfo(com::ITypeInfo** info) override;
  com::HRESULT GetGUID(com::DWORD kind, com::Guid* guid) override;

 private:
  ControlObject();
  ~ControlObject() override;
  void* Find(const com::IID& iid) override;
  void Changed(std::string_view property);

  const CoClassDesc& class_;
  const InterfaceDesc& iface_;
  const InterfaceDesc& events_;
  ControlSite site_;
  Ref<Control> control_;
  com::ComPtr<ConnectionPoint> eventPoint_;
  com::ComPtr<ConnectionPoint> notifyPoint_;
  std::unique_ptr<EventForwarder> forwarder_;
  std::unique_ptr<DualFacet> facet_;
};

}  // namespace kv::component
