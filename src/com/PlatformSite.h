#pragma once

#include "com/OleControl.h"

namespace kv::host {
class Platform;
}

namespace kv::com {

// This library's own extension of a container's sites (a control's client site, a
// property page's site): the platform the component makes its windows on, and the
// placing of a component window on the container's form. A container of this library
// answers it beside the standard site interfaces; a control or page whose site does not
// answer it cannot be activated (SetClientSite / SetPageSite fail with E_NOINTERFACE).
//
// Windows (HWND) are opaque handles. A component window handle is the address of the
// platform surface the component made, as a host::Surface (a control's user control
// surface, a page's property page surface); a parent handle is whatever the container's
// platform uses for a form (the simulated platform: a host::Surface; Qt: a QWidget).
class IPlatformSite : public IUnknown {
 public:
  // The platform; the container keeps it alive as long as any object of the component is.
  virtual HRESULT GetPlatform(host::Platform** platform) = 0;
  // Puts `window` into `parent` at `pos` (pixels) and shows it; the surface then hears
  // Resize and Show as its platform raises them.
  virtual HRESULT ShowWindow(HWND window, HWND parent, const RECT* pos) = 0;

 protected:
  ~IPlatformSite() = default;
};

inline constexpr IID IID_IPlatformSite = Guid::From("8423408E-C973-42EC-B5BE-282B3083AEA1");

}  // namespace kv::com
