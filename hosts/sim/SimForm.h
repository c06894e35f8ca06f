#pragma once

#include "sim/SimSurface.h"

namespace kv::sim {

class SimPlatform;

// A simulated dialog window. Its outer size adds a kBorder frame on every side and a
// kTitleBar above the client area. It is visible exactly while shown; ShowModal never
// waits (SimPlatform answers it, see there) and Unload hides it.
class SimForm : public SimSurface, public host::FormWindow {
 public:
  static constexpr host::Twips kBorder = 60;
  static constexpr host::Twips kTitleBar = 300;

  SimForm(SimPlatform& platform, host::Twips clientWidth, host::Twips clientHeight);

  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view v) override { caption_ = std::string(v); }
  host::Twips ClientWidth() const override;
  host::Twips ClientHeight() const override;
  void SetClientSize(host::Twips width, host::Twips height) override;  // 380 below 0
  // Error 400 when the form is already shown.
  void ShowModal() override;
  void Unload() override;
  bool IsShown() const override { return Visible(); }

  // The user closes the window (its close button): QueryUnload, then Unload.
  void UserClose();

 protected:
  void EscapeNotTaken() override { UserClose(); }

 private:
  SimPlatform& platform_;
  std::string caption_;
};

}  // namespace kv::sim
