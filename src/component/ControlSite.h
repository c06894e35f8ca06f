#pragma once

#include <functional>

#include "com/OleControl.h"
#include "common/host/ClientSite.h"

namespace kv::component {

// A container's client site as a control sees it: the ambient properties read through
// the site's dispatch interface, and PropertyChanged handed on by name.
class ControlSite : public host::ClientSite {
 public:
  // `changed` hears every PropertyChanged.
  explicit ControlSite(std::function<void(std::string_view)> changed)
      : changed_(std::move(changed)) {}

  void SetSite(com::IOleClientSite* site) { site_ = com::ComPtr<com::IOleClientSite>(site); }
  com::IOleClientSite* Site() const { return site_.Get(); }

  // The ambient UserMode. Error 438 without a site or when the site cannot tell.
  bool UserMode() override;
  // The ambient font: the container's own font object when it is one of the library's,
  // else a copy of it (the same copy while the container keeps giving the same object);
  // a new default font without a site or when the site has none.
  Ref<kv::Font> AmbientFont() override;
  void PropertyChanged(std::string_view name) override { changed_(name); }

 private:
  bool Ambient(com::DISPID id, com::VARIANT* out);

  com::ComPtr<com::IOleClientSite> site_;
  std::function<void(std::string_view)> changed_;
  com::ComPtr<com::IUnknown> lastAmbientFont_;
  Ref<kv::Font> lastFontCopy_;
};

}  // namespace kv::component
