#pragma once

#include "com/Automation.h"

// Embedding a control in a container's form: the container's client site, the object's
// side of embedding and in-place activation, and the window handle they exchange.
namespace kv::com {

// An opaque window handle. Each platform says what it stands for (see PlatformSite.h).
using HWND = void*;

struct RECT {
  int32_t left, top, right, bottom;
};
struct SIZEL {
  int32_t cx, cy;
};

// Types of the embedding protocol that this library never uses; only pointers to them pass.
class IMoniker;
class IOleContainer;
class IDataObject;
class IEnumOLEVERB;
class IAdviseSink;
class IEnumSTATDATA;
struct MSG;
struct LOGPALETTE;

class IOleClientSite : public IUnknown {
 public:
  virtual HRESULT SaveObject() = 0;
  virtual HRESULT GetMoniker(DWORD assign, DWORD which, IMoniker** mk) = 0;
  virtual HRESULT GetContainer(IOleContainer** container) = 0;
  virtual HRESULT ShowObject() = 0;
  virtual HRESULT OnShowWindow(BOOL show) = 0;
  virtual HRESULT RequestNewObjectLayout() = 0;

 protected:
  ~IOleClientSite() = default;
};

class IOleObject : public IUnknown {
 public:
  virtual HRESULT SetClientSite(IOleClientSite* site) = 0;
  virtual HRESULT GetClientSite(IOleClientSite** site) = 0;
  virtual HRESULT SetHostNames(const OLECHAR* app, const OLECHAR* obj) = 0;
  virtual HRESULT Close(DWORD saveOption) = 0;
  virtual HRESULT SetMoniker(DWORD which, IMoniker* mk) = 0;
  virtual HRESULT GetMoniker(DWORD assign, DWORD which, IMoniker** mk) = 0;
  virtual HRESULT InitFromData(IDataObject* data, BOOL creation, DWORD reserved) = 0;
  virtual HRESULT GetClipboardData(DWORD reserved, IDataObject** data) = 0;
  virtual HRESULT DoVerb(int32_t verb, MSG* msg, IOleClientSite* activeSite, int32_t index,
                         HWND parent, const RECT* pos) = 0;
  virtual HRESULT EnumVerbs(IEnumOLEVERB** e) = 0;
  virtual HRESULT Update() = 0;
  virtual HRESULT IsUpToDate() = 0;
  virtual HRESULT GetUserClassID(CLSID* clsid) = 0;
  virtual HRESULT GetUserType(DWORD form, LPOLESTR* type) = 0;
  virtual HRESULT SetExtent(DWORD aspect, SIZEL* size) = 0;
  virtual HRESULT GetExtent(DWORD aspect, SIZEL* size) = 0;
  virtual HRESULT Advise(IAdviseSink* sink, DWORD* connection) = 0;
  virtual HRESULT Unadvise(DWORD connection) = 0;
  virtual HRESULT EnumAdvise(IEnumSTATDATA** e) = 0;
  virtual HRESULT GetMiscStatus(DWORD aspect, DWORD* status) = 0;
  virtual HRESULT SetColorScheme(LOGPALETTE* palette) = 0;

 protected:
  ~IOleObject() = default;
};

class IOleWindow : public IUnknown {
 public:
  virtual HRESULT GetWindow(HWND* window) = 0;
  virtual HRESULT ContextSensitiveHelp(BOOL enter) = 0;

 protected:
  ~IOleWindow() = default;
};

class IOleInPlaceObject : public IOleWindow {
 public:
  virtual HRESULT InPlaceDeactivate() = 0;
  virtual HRESULT UIDeactivate() = 0;
  virtual HRESULT SetObjectRects(const RECT* pos, const RECT* clip) = 0;
  virtual HRESULT ReactivateAndUndo() = 0;

 protected:
  ~IOleInPlaceObject() = default;
};

inline constexpr IID IID_IOleClientSite = Guid::From("00000118-0000-0000-C000-000000000046");
inline constexpr IID IID_IOleObject = Guid::From("00000112-0000-0000-C000-000000000046");
inline constexpr IID IID_IOleWindow = Guid::From("00000114-0000-0000-C000-000000000046");
inline constexpr IID IID_IOleInPlaceObject = Guid::From("00000113-0000-0000-C000-000000000046");

inline constexpr int32_t OLEIVERB_PRIMARY = 0;
inline constexpr int32_t OLEIVERB_SHOW = -1;
inline constexpr int32_t OLEIVERB_HIDE = -3;
inline constexpr int32_t OLEIVERB_UIACTIVATE = -4;
inline constexpr int32_t OLEIVERB_INPLACEACTIVATE = -5;
inline constexpr int32_t OLEIVERB_PROPERTIES = -7;

inline constexpr DWORD DVASPECT_CONTENT = 1;
inline constexpr DWORD OLECLOSE_SAVEIFDIRTY = 0;
inline constexpr DWORD OLECLOSE_NOSAVE = 1;

// Miscellaneous-status flags of a control.
namespace olemisc {
inline constexpr DWORD RecomposeOnResize = 0x1;
inline constexpr DWORD CantLinkInside = 0x10;
inline constexpr DWORD InsideOut = 0x80;
inline constexpr DWORD ActivateWhenVisible = 0x100;
inline constexpr DWORD Alignable = 0x8000;
inline constexpr DWORD SimpleFrame = 0x10000;
inline constexpr DWORD SetClientSiteFirst = 0x20000;
}  // namespace olemisc

// Ambient properties a control reads through the dispatch interface of its client site.
inline constexpr DISPID DISPID_AMBIENT_FONT = -703;
inline constexpr DISPID DISPID_AMBIENT_USERMODE = -709;

// Twips per pixel of the rectangles that pass through this protocol (96 pixels an inch).
inline constexpr int32_t TwipsPerPixel = 15;

}  // namespace kv::com
