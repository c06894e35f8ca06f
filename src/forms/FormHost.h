#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/OleControl.h"
#include "com/Persistence.h"
#include "component/Activator.h"
#include "forms/EventLog.h"
#include "forms/EventSink.h"
#include "forms/FormDocument.h"
#include "forms/FormSite.h"
#include "forms/TypeInfo.h"

namespace kv::forms {

// The container of one form: it creates the form's controls through the registry and
// their class factories, gives each its site, loads and saves them through property
// bags, shows them in place on a parent window, hears their events and property changes,
// and re-creates them when the form switches between design and run mode. It reaches the
// controls only through the component's interfaces.
class FormHost final : private SiteOwner {
 public:
  // Puts a component window (a host::Surface of the component) into `parent` at `pos`
  // (pixels) and shows it; what a parent is belongs to the platform.
  using Placer =
      std::function<com::HRESULT(com::HWND window, com::HWND parent, const com::RECT& pos)>;

  struct Hosted {
    FormControl layout;  // its class, name, place and the entries last loaded or saved
    std::shared_ptr<const ClassInfo> info;  // from the control's type information
    com::ComPtr<com::IOleObject> ole;
    com::ComPtr<com::IDispatch> dispatch;
    com::ComPtr<FormSite> site;
    com::ComPtr<EventSink> sink;
    com::DWORD eventCookie = 0;
    com::DWORD notifyCookie = 0;
  };

  FormHost(host::Platform& platform, component::Activator& activator, EventLog& log, Placer place);
  ~FormHost();
  FormHost(const FormHost&) = delete;
  FormHost& operator=(const FormHost&) = delete;

  // Replaces the form with `form`. Every control is made and loaded before the old ones
  // go; when one fails, the ones made so far are released, the old form stays and a
  // FormError names `fileName`, the control and, for a refused entry, the entry.
  void Load(const FormDocument& form, const std::string& fileName, bool userMode);
  // Shows every control in place in `parent`.
  void Show(com::HWND parent);
  // Saves every control into its entries; FormError when a control fails to save.
  FormDocument Save();
  // Releases every control.
  void Unload();
  // Saves the form, re-creates its controls with the other ambient UserMode and shows
  // them where the form was shown.
  void SetUserMode(bool userMode);

  bool UserMode() const { return userMode_; }
  const FormDocument& Document() const { return document_; }
  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string f) { fileName_ = std::move(f); }
  // Whether a control changed (a property announced, a control added, moved or removed)
  // since the form was loaded or saved.
  bool Dirty() const { return dirty_; }

  const std::vector<Hosted>& Controls() const { return controls_; }
  const Hosted* Find(std::string_view name) const;
  com::IDispatch* Object(std::string_view name) const;

  // Design: places a new control of `className` (initialised anew) and returns its name
  // ("CheckList1", the first free number); FormError when it cannot be made.
  std::string Add(const std::string& className, int32_t left, int32_t top, int32_t width,
                  int32_t height);
  void Remove(std::string_view name);
  void MoveControl(std::string_view name, int32_t left, int32_t top, int32_t width, int32_t height);
  // The class ids of the property pages a control names.
  std::vector<com::CLSID> Pages(std::string_view name) const;
  // The handler of `control`'s `event` answers `value` in its by-reference `param`.
  void Answer(std::string_view control, const std::string& event, const std::string& param,
              int16_t value);

  host::Platform& Platform() { return platform_; }
  component::Activator& Activator() { return activator_; }
  const Placer& Place() const { return place_; }

  // Told of every property a control announces, and of a property page's status.
  std::function<void(const std::string& control, com::DISPID id)> onChanged;
  std::function<void(com::DWORD flags)> onPageStatus;

 private:
  Hosted Make(const FormControl& c, const std::string& fileName);
  void Release(Hosted& h);
  static com::RECT Pixels(const FormControl& c);

  // SiteOwner
  host::Platform& SitePlatform() override { return platform_; }
  bool SiteUserMode() const override { return userMode_; }
  com::IDispatch* SiteFont() override { return font_.Get(); }
  com::HRESULT SitePlace(com::HWND window, com::HWND parent, const com::RECT& pos) override;
  void SiteChanged(const std::string& control, com::DISPID id) override;
  void SitePageStatus(com::DWORD flags) override;

  host::Platform& platform_;
  component::Activator& activator_;
  EventLog& log_;
  Placer place_;
  FormDocument document_;
  std::string fileName_;
  com::ComPtr<com::IDispatch> font_;
  bool userMode_ = true;
  bool dirty_ = false;
  com::HWND parent_ = nullptr;
  std::vector<Hosted> controls_;
};

}  // namespace kv::forms
