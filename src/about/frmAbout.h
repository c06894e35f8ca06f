#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "common/host/Platform.h"

namespace kv {

// The About dialog: product title and version, a feedback line, the maker's web address
// as a link, the legal notice, OK and "System Info...". Written once against the
// platform seam. Normal mode stays until the user closes it; quick mode (QuickUnload)
// closes itself once the clock's whole-second reading has moved on.
//
// Loading builds the form and lays it out from the height of the feedback text; unloading
// discards it, so the next use starts from a fresh dialog with QuickUnload false.
class frmAbout {
 public:
  explicit frmAbout(host::Platform& platform);
  ~frmAbout();
  frmAbout(const frmAbout&) = delete;
  frmAbout& operator=(const frmAbout&) = delete;

  bool QuickUnload() const { return quickUnload_; }
  // Stores the flag; unless the dialog is visible, shows it modally and returns when it
  // has closed (the flag counts from its activation). Never fails: a dialog that cannot
  // be shown is unloaded and the error dropped.
  void SetQuickUnload(bool v);

  // Shows the dialog modally in the mode QuickUnload says; returns when it has closed.
  // Raises whatever error the platform raises creating or showing the form.
  void Show();
  // Builds and lays out the form unless it is loaded. Raises the platform's errors.
  void Load();
  // Closes and discards the dialog. Harmless when it is not loaded.
  void Unload();
  bool IsLoaded() const { return form_ != nullptr; }

  // Starts the system information program; when there is none or it cannot be started,
  // shows "System Information Is Unavailable At This Time". Raises only when that
  // message box cannot be shown.
  void StartSysInfo();
  // Opens the web address with the registered browser; on any failure shows the
  // browser error message. Raises only when that message box cannot be shown.
  void OpenWebAddress();

  // Reads one registry value (the key opened for reading only): true and the value's text
  // for a text or 32-bit number (as decimal), true and KeyVal untouched for another type;
  // false and KeyVal "" when the key or value is missing or holds more than 1024 bytes.
  // Never raises.
  bool GetKeyValue(host::reg::Key KeyRoot, std::string_view KeyName, std::string_view SubKeyRef,
                   std::string& KeyVal);

  // The dialog that is visible right now (one at a time: it is modal), or none.
  static frmAbout* Visible();

  // The form and its controls while loaded; error 91 when not loaded.
  host::FormWindow& Form() const;
  host::PictureBox& picIcon() const;
  host::Label& lblTitle() const;
  host::Label& lblVersion() const;
  host::Label& lblComments() const;
  host::Label& lblWebAddress() const;
  host::Label& lblDisclaimer() const;
  // 1: the grey line of the etched separator; 0: the white line just below it.
  host::Line& Line1(int16_t index) const;
  host::CommandButton& cmdOK() const;
  host::CommandButton& cmdSysInfo() const;

 private:
  struct Controls;
  // Hears the form's activation and the clicks on OK, System Info and the link. Apart
  // from the dialog, so that none of its members can override a listener's by name.
  class Events : public host::SurfaceListener, public host::ControlListener {
   public:
    explicit Events(frmAbout& dialog) : dialog_(dialog) {}
    void Activate() override { dialog_.Activated(); }
    void Click(host::Control& sender) override { dialog_.Clicked(sender); }

   private:
    frmAbout& dialog_;
  };

  void Activated();
  void Clicked(host::Control& sender);

  void ShowModalAndDiscard();
  void Discard();
  const Controls& Loaded() const;

  host::Platform& platform_;
  bool quickUnload_ = false;
  std::unique_ptr<host::FormWindow> form_;
  std::unique_ptr<Controls> controls_;
  Events events_{*this};
};

}  // namespace kv
