#pragma once

#include "com/OleControl.h"

// Property pages: a control names its pages, a designer's frame creates and drives them.
namespace kv::com {

// A counted array of GUIDs in task memory; the receiver frees pElems with CoTaskMemFree.
struct CAUUID {
  ULONG cElems;
  Guid* pElems;
};

class ISpecifyPropertyPages : public IUnknown {
 public:
  virtual HRESULT GetPages(CAUUID* pages) = 0;

 protected:
  ~ISpecifyPropertyPages() = default;
};

struct PROPPAGEINFO {
  ULONG cb;
  LPOLESTR pszTitle;  // task memory, freed by the receiver
  SIZEL size;         // pixels
  LPOLESTR pszDocString;
  LPOLESTR pszHelpFile;
  DWORD dwHelpContext;
};

inline constexpr DWORD PROPPAGESTATUS_DIRTY = 0x1;
inline constexpr DWORD PROPPAGESTATUS_VALIDATE = 0x2;

class IPropertyPageSite : public IUnknown {
 public:
  virtual HRESULT OnStatusChange(DWORD flags) = 0;
  virtual HRESULT GetLocaleID(LCID* lcid) = 0;
  virtual HRESULT GetPageContainer(IUnknown** container) = 0;
  virtual HRESULT TranslateAccelerator(MSG* msg) = 0;

 protected:
  ~IPropertyPageSite() = default;
};

class IPropertyPage : public IUnknown {
 public:
  virtual HRESULT SetPageSite(IPropertyPageSite* site) = 0;
  virtual HRESULT Activate(HWND parent, const RECT* rect, BOOL modal) = 0;
  virtual HRESULT Deactivate() = 0;
  virtual HRESULT GetPageInfo(PROPPAGEINFO* info) = 0;
  virtual HRESULT SetObjects(ULONG count, IUnknown** objects) = 0;
  virtual HRESULT Show(UINT cmdShow) = 0;
  virtual HRESULT Move(const RECT* rect) = 0;
  virtual HRESULT IsPageDirty() = 0;
  virtual HRESULT Apply() = 0;
  virtual HRESULT Help(const OLECHAR* helpDir) = 0;
  virtual HRESULT TranslateAccelerator(MSG* msg) = 0;

 protected:
  ~IPropertyPage() = default;
};

inline constexpr IID IID_ISpecifyPropertyPages = Guid::From("B196B28B-BAB4-101A-B69C-00AA00341D07");
inline constexpr IID IID_IPropertyPage = Guid::From("B196B28D-BAB4-101A-B69C-00AA00341D07");
inline constexpr IID IID_IPropertyPageSite = Guid::From("B196B28C-BAB4-101A-B69C-00AA00341D07");

}  // namespace kv::com
