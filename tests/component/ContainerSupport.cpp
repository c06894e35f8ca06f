/*
 * Helpers for a test container that drives a control through COM. Name-based IDispatch calls
 * return the value, HRESULT and any exception details in a Call, and connection points are joined
 * and left with Advise and Unadvise. Small COM objects stand in for the container: a read-only
 * font, a client site that answers ambients and shows windows on the simulated platform, a
 * property bag kept in insertion order, and an event sink that logs each event as text. Each
 * object's Find maps an IID to the interface pointer it offers, or nullptr.
 */
#include "ContainerSupport.h"

#include "sim/SimUser.h"

namespace kv::test {

namespace {
std::u16string Wide(std::string_view s) {
  return Utf16(s);
}
}  // namespace

DISPID IdOf(IDispatch* d, std::string_view name) {
  std::u16string w = Wide(name);
  LPOLESTR names[] = {w.data()};
  DISPID id = DISPID_UNKNOWN;
  // The HRESULT is not checked; the result is judged only by whether id is still DISPID_UNKNOWN.
  d->GetIDsOfNames(GUID_NULL, names, 1, 0, &id);
  return id;
}

Call Invoke(IDispatch* d, std::string_view name, WORD flags, std::vector<ComVariant> args) {
  Call c;
  if (!d) {
    c.hr = E_POINTER;
    return c;
  }
  // An empty name calls the default member.
  const DISPID id = name.empty() ? DISPID_VALUE : IdOf(d, name);
  if (id == DISPID_UNKNOWN) {
    c.hr = DISP_E_UNKNOWNNAME;
    return c;
  }
  // IDispatch takes arguments last-first, so the list is reversed before it is passed.
  std::vector<ComVariant> reversed(args.rbegin(), args.rend());
  DISPID putId = DISPID_PROPERTYPUT;
  // A property put must name its value argument with DISPID_PROPERTYPUT as the only named
  // argument; gets and method calls pass none.
  const bool put = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
  DISPPARAMS params{reversed.empty() ? nullptr : reversed.data(), put ? &putId : nullptr,
                    static_cast<UINT>(reversed.size()), put ? 1u : 0u};
  EXCEPINFO excep{};
  c.hr = d->Invoke(id, GUID_NULL, 0, flags, &params, &c.value, &excep, &c.argErr);
  // Only DISP_E_EXCEPTION fills EXCEPINFO, so the error number, description and source are read
  // just in that case.
  if (c.hr == DISP_E_EXCEPTION) {
    c.number = ErrorNumber(excep.scode);
    c.description = Utf8FromBstr(excep.bstrDescription);
    c.source = Utf8FromBstr(excep.bstrSource);
  }
  // The strings are freed on every path; SysFreeString accepts null, which covers the zeroed
  // fields when no exception came back.
  SysFreeString(excep.bstrSource);
  SysFreeString(excep.bstrDescription);
  SysFreeString(excep.bstrHelpFile);
  return c;
}

Call Get(IDispatch* d, std::string_view name, std::vector<ComVariant> args) {
  // Both flags are passed so the same call reaches either a method or a property getter.
  return Invoke(d, name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, std::move(args));
}

Call Put(IDispatch* d, std::string_view name, ComVariant value, std::vector<ComVariant> args) {
  // The new value goes after any index arguments, so after reversal it is the first element of
  // rgvarg, as a put expects.
  args.push_back(value);
  return Invoke(d, name, DISPATCH_PROPERTYPUT, std::move(args));
}

Call PutRef(IDispatch* d, std::string_view name, ComVariant value) {
  return Invoke(d, name, DISPATCH_PROPERTYPUTREF, {value});
}

ComPtr<IDispatch> ObjectOf(const Call& c) {
  // Any result that is not an object gives nullptr.
  if (c.value.vt != VT_DISPATCH) return nullptr;
  return ComPtr<IDispatch>(c.value.pdispVal);
}

DWORD Advise(IUnknown* source, const IID& iid, IUnknown* sink) {
  ComPtr<IConnectionPointContainer> cpc;
  // Zero is returned when the source has no connection point container or no point for iid.
  if (Failed(source->QueryInterface(IID_IConnectionPointContainer, cpc.PutVoid()))) return 0;
  ComPtr<IConnectionPoint> cp;
  if (Failed(cpc->FindConnectionPoint(iid, cp.Put()))) return 0;
  DWORD cookie = 0;
  cp->Advise(sink, &cookie);
  return cookie;
}

void Unadvise(IUnknown* source, const IID& iid, DWORD cookie) {
  ComPtr<IConnectionPointContainer> cpc;
  if (Failed(source->QueryInterface(IID_IConnectionPointContainer, cpc.PutVoid()))) return;
  ComPtr<IConnectionPoint> cp;
  // When no connection point is found, nothing is done.
  if (Succeeded(cpc->FindConnectionPoint(iid, cp.Put()))) cp->Unadvise(cookie);
}

// ---- ContainerFont

void* ContainerFont::Find(const IID& iid) {
  return iid == IID_IDispatch || iid == IID_IFontDisp ? static_cast<IDispatch*>(this) : nullptr;
}

HRESULT ContainerFont::GetTypeInfoCount(UINT* n) {
  *n = 0;
  return S_OK;
}

HRESULT ContainerFont::Invoke(DISPID id, const IID&, LCID, WORD flags, DISPPARAMS*, VARIANT* result,
                              EXCEPINFO*, UINT*) {
  // Only property gets are answered; any other call, or a missing result pointer, reports the
  // member as not found.
  if (!(flags & DISPATCH_PROPERTYGET) || !result) return DISP_E_MEMBERNOTFOUND;
  ComVariant v;
  switch (id) {
    // Ids 0, 2 and 3 answer name, size and bold.
    case 0:
      v = ComVariant::Str(name);
      break;
    case 2: {  // the standard font's size is a currency value
      v.vt = VT_CY;
      // Currency is an integer scaled by 10000, so size 12 becomes 120000 and 9.75 becomes 97500.
      v.llVal = static_cast<int64_t>(size * 10000);
      break;
    }
    case 3:
      v = ComVariant::Bool(bold);
      break;
    default:
      return DISP_E_MEMBERNOTFOUND;
  }
  return VariantCopy(result, &v);
}

// ---- ContainerSite

void* ContainerSite::Find(const IID& iid) {
  if (iid == IID_IOleClientSite) return static_cast<IOleClientSite*>(this);
  if (iid == IID_IDispatch) return static_cast<IDispatch*>(this);
  // IPlatformSite is offered only while offersPlatform is set, so a test can present a site
  // without it.
  if (iid == IID_IPlatformSite && offersPlatform) return static_cast<IPlatformSite*>(this);
  if (iid == IID_IPropertyPageSite) return static_cast<IPropertyPageSite*>(this);
  return nullptr;
}

HRESULT ContainerSite::GetTypeInfoCount(UINT* n) {
  *n = 0;
  return S_OK;
}

HRESULT ContainerSite::Invoke(DISPID id, const IID&, LCID, WORD flags, DISPPARAMS*, VARIANT* result,
                              EXCEPINFO*, UINT*) {
  if (!(flags & DISPATCH_PROPERTYGET) || !result) return DISP_E_MEMBERNOTFOUND;
  // User mode is answered only when answersUserMode is set, and the font only when one is
  // assigned; otherwise the ambient reports as not found.
  if (id == DISPID_AMBIENT_USERMODE && answersUserMode) {
    ComVariant v = ComVariant::Bool(userMode);
    return VariantCopy(result, &v);
  }
  if (id == DISPID_AMBIENT_FONT && font) {
    ComVariant v = ComVariant::Dispatch(font.Get());
    return VariantCopy(result, &v);
  }
  return DISP_E_MEMBERNOTFOUND;
}

HRESULT ContainerSite::GetPlatform(host::Platform** platform) {
  *platform = &platform_;
  return S_OK;
}

HRESULT ContainerSite::ShowWindow(HWND window, HWND parent, const RECT* pos) {
  if (!window || !pos) return E_POINTER;
  // Every call is recorded first, so tests can check the window, parent and rectangle they were
  // given.
  shown.push_back({window, parent, *pos});
  auto& surface = *static_cast<host::Surface*>(window);
  // The rectangle is in pixels and the surface is sized in twips; at 15 twips per pixel, the
  // fixture's 216 × 155 rectangle becomes 3240 × 2325.
  sim::SimUser::Resize(surface, (pos->right - pos->left) * TwipsPerPixel,
                       (pos->bottom - pos->top) * TwipsPerPixel);
  sim::SimUser::Show(surface);
  return S_OK;
}

HRESULT ContainerSite::OnStatusChange(DWORD flags) {
  statusChanges.push_back(flags);
  return S_OK;
}

HRESULT ContainerSite::GetLocaleID(LCID* lcid) {
  *lcid = 0x409;
  return S_OK;
}

// ---- ContainerBag

void* ContainerBag::Find(const IID& iid) {
  return iid == IID_IPropertyBag ? static_cast<IPropertyBag*>(this) : nullptr;
}

const ComVariant* ContainerBag::Value(std::string_view name) const {
  // A linear scan by exact, case-sensitive name.
  for (const auto& e : entries)
    if (e.first == name) return &e.second;
  return nullptr;
}

HRESULT ContainerBag::Read(const OLECHAR* name, VARIANT* value, IErrorLog*) {
  const ComVariant* v = Value(Utf8FromOleStr(name));
  // A name never written gives E_INVALIDARG.
  if (!v) return E_INVALIDARG;
  return VariantCopy(value, v);
}

HRESULT ContainerBag::Write(const OLECHAR* name, VARIANT* value) {
  const std::string key = Utf8FromOleStr(name);
  // Writing an existing name replaces its value in place, so names stay unique and keep the order
  // of their first write.
  for (auto& e : entries)
    if (e.first == key) {
      e.second = ComVariant(*value);
      return S_OK;
    }
  entries.emplace_back(key, ComVariant(*value));
  return S_OK;
}

// ---- EventSink

void* EventSink::Find(const IID& iid) {
  return iid == IID_IDispatch ? static_cast<IDispatch*>(this) : nullptr;
}

HRESULT EventSink::GetTypeInfoCount(UINT* n) {
  *n = 0;
  return S_OK;
}

HRESULT EventSink::Invoke(DISPID id, const IID&, LCID, WORD, DISPPARAMS* params, VARIANT*,
                          EXCEPINFO*, UINT*) {
  // Events with a registered name are logged by that name, others by their numeric id.
  std::string entry = names_.count(id) ? names_[id] : std::to_string(id);
  std::string args;
  // rgvarg holds arguments last-first, so counting down restores their declared order.
  for (UINT i = params->cArgs; i-- > 0;) {
    const VARIANT& a = params->rgvarg[i];
    ComVariant plain;
    // A by-reference short is read through its pointer, so the log shows its value; other
    // arguments are taken as they are.
    if (a.vt == (VT_I2 | VT_BYREF))
      plain = ComVariant::I2(*a.piVal);
    else
      plain = ComVariant(a);
    if (!args.empty()) args += ",";
    args += plain.Text();
  }
  // An event without arguments is logged by its bare name, and one with arguments as, for example,
  // Click(3).
  log.push_back(params->cArgs ? entry + "(" + args + ")" : entry);
  // onEvent gets the raw DISPPARAMS, so it can write back through by-reference arguments.
  if (onEvent) onEvent(id, *params);
  return S_OK;
}

}  // namespace kv::test
