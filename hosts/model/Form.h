#pragma once

#include <string>

#include "model/Surface.h"

namespace kv::model {

// A top-level dialog window, hidden until shown modally and visible exactly while shown.
// The platform runs the modal show (RunModal; when nobody sits at the screen, see
// ScriptedForms) and sizes the window around its client area; the rest is here: the
// user's close (QueryUnload, then Unload), Escape on a form without a Cancel button
// closing it, and Activate only while shown.
class Form : public model::Surface, public host::FormWindow {
 public:
  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view v) override;
  // Error 400 when the form is already shown.
  void ShowModal() override;
  // Hides the form and forgets the focus, ending a modal show. Harmless when not shown.
  void Unload() override;
  bool IsShown() const override { return Visible(); }

  // The user closes the window (its close button): QueryUnload, then Unload.
  void UserClose();
  // The window became the active one: Activate, when shown.
  void Activated();

 protected:
  // A hidden form of the given outer size. Error 380 for a negative size.
  Form(host::Twips width, host::Twips height);
  void EscapeNotTaken() override { UserClose(); }

  // --- the platform's hooks ---
  // Shows the form modally and returns when it has been unloaded (or ended).
  virtual void RunModal() = 0;
  virtual void ShowCaption() {}
  // The form was unloaded: its window goes.
  virtual void ShowUnloaded() {}

 private:
  std::string caption_;
};

}  // namespace kv::model
