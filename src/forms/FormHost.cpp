/*
 * Hosts one form's controls. Load makes each control through Make: create it, give it a FormSite,
 * set its extent, connect its event and property-change sinks, then start it anew or load it from
 * a FormPropertyBag. Only after that does Load release the old controls. Show activates the
 * controls in place, and Save writes each back through a fresh bag. controls_ and
 * document_.controls stay index for index in the same order through Load, Add, Remove and
 * MoveControl. The sites call back through SiteOwner for the platform, the ambient UserMode and
 * font, window placement and change notices.
 */
#include "forms/FormHost.h"

#include <cmath>

#include "common/Error.h"
#include "forms/FontObject.h"
#include "forms/FormError.h"
#include "forms/FormPropertyBag.h"
#include "forms/LateBound.h"

namespace kv::forms {

using namespace com;

namespace {

// There are 2540 HIMETRIC units and 1440 twips to an inch, so 1440 twips give 2540 HIMETRIC and
// 300 twips round to 529.
constexpr double kHimetricPerTwip = 2540.0 / 1440.0;

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// "Type mismatch (error 13)" for a control's failure code.
std::string Refusal(HRESULT hr) {
  // Builds the text through CallResult's ErrorText; a code with no standard description is shown
  // as its hex value.
  CallResult r;
  r.hr = hr;
  r.number = ErrorNumber(hr);
  r.description = StandardDescription(r.number);
  if (r.description.empty()) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "failure 0x%08X", static_cast<uint32_t>(hr));
    r.description = buf;
  }
  return r.ErrorText();
}

// Returns 0 when the source has no connection-point container, has no point for `iid` or refuses
// the sink; 0 is what Unadvise treats as not connected.
DWORD Advise(IUnknown* source, const IID& iid, IUnknown* sink) {
  ComPtr<IConnectionPointContainer> container;
  if (Failed(source->QueryInterface(IID_IConnectionPointContainer, container.PutVoid()))) return 0;
  ComPtr<IConnectionPoint> point;
  if (Failed(container->FindConnectionPoint(iid, point.Put()))) return 0;
  DWORD cookie = 0;
  return Succeeded(point->Advise(sink, &cookie)) ? cookie : 0;
}

// Skips a zero cookie, so a sink that was never connected is left alone.
void Unadvise(IUnknown* source, const IID& iid, DWORD cookie) {
  if (!cookie) return;
  ComPtr<IConnectionPointContainer> container;
  if (Failed(source->QueryInterface(IID_IConnectionPointContainer, container.PutVoid()))) return;
  ComPtr<IConnectionPoint> point;
  if (Succeeded(container->FindConnectionPoint(iid, point.Put()))) point->Unadvise(cookie);
}

}  // namespace

FormHost::FormHost(host::Platform& platform, component::Activator& activator, EventLog& log,
                   Placer place)
    : platform_(platform),
      activator_(activator),
      log_(log),
      place_(std::move(place)),
      font_(FontObject::Create({})) {}

FormHost::~FormHost() {
  Unload();
}

RECT FormHost::Pixels(const FormControl& c) {
  // Each edge is rounded on its own, the right and bottom from left+width and top+height. Controls
  // sharing an edge in twips therefore share it in pixels.
  const auto px = [](int32_t twips) {
    return static_cast<int32_t>(std::lround(twips / static_cast<double>(TwipsPerPixel)));
  };
  return {px(c.left), px(c.top), px(c.left + c.width), px(c.top + c.height)};
}

FormHost::Hosted FormHost::Make(const FormControl& c, const std::string& fileName) {
  Hosted h;
  h.layout = c;
  // Every failure after creation goes through here. Release undoes what was made so far, then the
  // FormError names the control and, for a refused load, the entry, with no place in the text.
  const auto fail = [&](std::string problem, std::string entry = {}) {
    Release(h);
    throw FormError({fileName, {}, c.name, std::move(entry)}, std::move(problem));
  };
  HRESULT hr =
      activator_.CreateInstance(TypeInfo::ProgId(c.className), IID_IOleObject, h.ole.PutVoid());
  if (Failed(hr)) {
    std::string why = hr == REGDB_E_CLASSNOTREG ? "the class is not registered"
                      : hr == CO_E_DLLNOTFOUND
                          ? "the component file cannot be loaded (" + activator_.LastError() + ")"
                          : Refusal(hr);
    fail("cannot create a " + c.className + ": " + why);
  }
  h.info = TypeInfo::Of(h.ole.Get());
  if (!h.info) fail("the " + c.className + " offers no type information");
  // The site is set before loading so the control can ask for its ambient properties, which are
  // answered from userMode_ and font_, while it loads.
  h.site = FormSite::Create(*this, c.name);
  if (Failed(hr = h.ole->SetClientSite(h.site.Get())))
    fail("the control refused its site: " + Refusal(hr));
  h.dispatch = h.ole.As<IDispatch>(IID_IDispatch);
  SIZEL extent{static_cast<int32_t>(std::lround(c.width * kHimetricPerTwip)),
               static_cast<int32_t>(std::lround(c.height * kHimetricPerTwip))};
  h.ole->SetExtent(DVASPECT_CONTENT, &extent);
  // Advised before loading: a control raises ItemAdded for every item it reads.
  h.sink = EventSink::Create(c.name, h.info, log_);
  h.eventCookie = Advise(h.ole.Get(), h.info->eventInterface, h.sink.Get());
  h.notifyCookie =
      Advise(h.ole.Get(), IID_IPropertyNotifySink, static_cast<IPropertyNotifySink*>(h.site.Get()));
  const auto persist = h.ole.As<IPersistPropertyBag>(IID_IPersistPropertyBag);
  if (!persist) fail("the control cannot be loaded from a property bag");
  // A control without entries starts through InitNew. Otherwise it reads a bag over its entries,
  // and LastRead names the entry a refused load stumbled over.
  if (!c.properties) {
    if (Failed(hr = persist->InitNew())) fail("the control failed to start: " + Refusal(hr));
  } else {
    const auto bag = FormPropertyBag::Create(c.className, &*c.properties);
    if (Failed(hr = persist->Load(bag.Get(), nullptr)))
      fail("the control refused its entries: " + Refusal(hr), bag->LastRead());
  }
  return h;
}

void FormHost::Release(Hosted& h) {
  // Works on a partly made Hosted because each part is checked first. The connections are undone
  // while ole is still held, before Close.
  if (h.ole) {
    if (h.info) Unadvise(h.ole.Get(), h.info->eventInterface, h.eventCookie);
    Unadvise(h.ole.Get(), IID_IPropertyNotifySink, h.notifyCookie);
    h.ole->Close(OLECLOSE_NOSAVE);
  }
  // Detaching site and sink keeps calls the control makes later from reaching this host or the
  // event log.
  if (h.site) h.site->Detach();
  if (h.sink) h.sink->Detach();
  h.dispatch.Reset();
  h.ole.Reset();
  h.site.Reset();
  h.sink.Reset();
}

void FormHost::Load(const FormDocument& form, const std::string& fileName, bool userMode) {
  // The new controls ask for the new form's ambient properties while they load.
  const bool oldMode = userMode_;
  ComPtr<IDispatch> oldFont = font_;
  userMode_ = userMode;
  font_ = FontObject::Create(form.font);
  std::vector<Hosted> made;
  try {
    for (const FormControl& c : form.controls) made.push_back(Make(c, fileName));
  } catch (...) {
    for (Hosted& h : made) Release(h);
    userMode_ = oldMode;
    font_ = oldFont;
    throw;
  }
  // parent_ is cleared here, so the new controls stay hidden until Show is called.
  for (Hosted& h : controls_) Release(h);
  controls_ = std::move(made);
  document_ = form;
  fileName_ = fileName;
  parent_ = nullptr;
  dirty_ = false;
}

void FormHost::Show(HWND parent) {
  parent_ = parent;
  for (Hosted& h : controls_) {
    const RECT pos = Pixels(h.layout);
    h.ole->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, h.site.Get(), 0, parent, &pos);
  }
}

FormDocument FormHost::Save() {
  // Each bag is seeded with the control's last entries so unchanged values keep their spelling.
  // The entries become exactly what the control wrote. document_ is rebuilt only after every
  // control has saved.
  for (Hosted& h : controls_) {
    const auto persist = h.ole.As<IPersistPropertyBag>(IID_IPersistPropertyBag);
    const auto bag = FormPropertyBag::Create(h.layout.className,
                                             h.layout.properties ? &*h.layout.properties : nullptr);
    if (const HRESULT hr = persist->Save(bag.Get(), 1, 1); Failed(hr))
      throw FormError({fileName_, {}, h.layout.name, {}},
                      "the control failed to save: " + Refusal(hr));
    h.layout.properties = bag->Written();
  }
  document_.controls.clear();
  for (const Hosted& h : controls_) document_.controls.push_back(h.layout);
  dirty_ = false;
  return document_;
}

void FormHost::Unload() {
  for (Hosted& h : controls_) Release(h);
  controls_.clear();
  document_.controls.clear();
}

void FormHost::SetUserMode(bool userMode) {
  // Load clears parent_ and dirty_, so both are kept first: the switch is not an edit, and the
  // controls reappear where they were. If Save throws, nothing is re-created.
  const HWND parent = parent_;
  const bool dirty = dirty_;
  const FormDocument saved = Save();
  Load(saved, fileName_, userMode);
  dirty_ = dirty;
  if (parent) Show(parent);
}

const FormHost::Hosted* FormHost::Find(std::string_view name) const {
  for (const Hosted& h : controls_)
    if (SameName(h.layout.name, name)) return &h;
  return nullptr;
}

IDispatch* FormHost::Object(std::string_view name) const {
  const Hosted* h = Find(name);
  return h ? h->dispatch.Get() : nullptr;
}

std::string FormHost::Add(const std::string& className, int32_t left, int32_t top, int32_t width,
                          int32_t height) {
  std::string name;
  // Takes the first free number: with CheckList1 and CheckList2 on the form, in any case, a new
  // CheckList is named CheckList3.
  for (int n = 1;; ++n) {
    name = className + std::to_string(n);
    if (!Find(name)) break;
  }
  // Make throws before anything is pushed, so a failed Add leaves both lists unchanged. On a shown
  // form the control is activated at once.
  FormControl c{className, name, left, top, width, height, std::nullopt};
  controls_.push_back(Make(c, fileName_));
  document_.controls.push_back(c);
  if (parent_) {
    const RECT pos = Pixels(c);
    Hosted& h = controls_.back();
    h.ole->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, h.site.Get(), 0, parent_, &pos);
  }
  dirty_ = true;
  return name;
}

void FormHost::Remove(std::string_view name) {
  for (size_t i = 0; i < controls_.size(); ++i)
    if (SameName(controls_[i].layout.name, name)) {
      // Moved out so both lists can be erased at index i before the control is released; an
      // unknown name changes nothing.
      Hosted gone = std::move(controls_[i]);
      controls_.erase(controls_.begin() + static_cast<std::ptrdiff_t>(i));
      document_.controls.erase(document_.controls.begin() + static_cast<std::ptrdiff_t>(i));
      Release(gone);
      dirty_ = true;
      return;
    }
}

void FormHost::MoveControl(std::string_view name, int32_t left, int32_t top, int32_t width,
                           int32_t height) {
  for (size_t i = 0; i < controls_.size(); ++i) {
    Hosted& h = controls_[i];
    if (!SameName(h.layout.name, name)) continue;
    h.layout.left = left;
    h.layout.top = top;
    h.layout.width = width;
    h.layout.height = height;
    document_.controls[i] = h.layout;
    const RECT pos = Pixels(h.layout);
    // The control hears its new rectangle; where its window stands on the form is the
    // container's to say, as it said it when it placed the window.
    const auto inPlace = h.ole.As<IOleInPlaceObject>(IID_IOleInPlaceObject);
    if (!inPlace) continue;
    // The same rectangle serves as position and clip. The window is moved through the placer only
    // when the form is shown and a placer exists.
    inPlace->SetObjectRects(&pos, &pos);
    HWND window = nullptr;
    if (parent_ && place_ && Succeeded(inPlace->GetWindow(&window)) && window)
      place_(window, parent_, pos);
    dirty_ = true;
  }
}

std::vector<CLSID> FormHost::Pages(std::string_view name) const {
  const Hosted* h = Find(name);
  if (!h) return {};
  // The array GetPages returns is copied and then freed. No control, no ISpecifyPropertyPages or a
  // failed call all give an empty list.
  const auto specify = h->ole.As<ISpecifyPropertyPages>(IID_ISpecifyPropertyPages);
  CAUUID pages{0, nullptr};
  if (!specify || Failed(specify->GetPages(&pages))) return {};
  std::vector<CLSID> out(pages.pElems, pages.pElems + pages.cElems);
  CoTaskMemFree(pages.pElems);
  return out;
}

void FormHost::Answer(std::string_view control, const std::string& event, const std::string& param,
                      int16_t value) {
  if (const Hosted* h = Find(control)) h->sink->Answer(event, param, value);
}

HRESULT FormHost::SitePlace(HWND window, HWND parent, const RECT& pos) {
  return place_ ? place_(window, parent, pos) : E_NOTIMPL;
}

void FormHost::SiteChanged(const std::string& control, DISPID id) {
  // Any announced property marks the form changed before the listener hears of it.
  dirty_ = true;
  if (onChanged) onChanged(control, id);
}

void FormHost::SitePageStatus(DWORD flags) {
  if (onPageStatus) onPageStatus(flags);
}

}  // namespace kv::forms
