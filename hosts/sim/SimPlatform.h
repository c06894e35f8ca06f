#pragma once

#include <set>
#include <string>
#include <vector>

#include "common/VersionInfo.h"
#include "common/host/Platform.h"
#include "model/ScriptedForms.h"
#include "sim/SimClock.h"
#include "sim/SimDialogs.h"
#include "sim/SimRegistry.h"

namespace kv::sim {

class SimForm;

// The deterministic platform: surfaces and controls in plain memory, scripted boxes, a
// fake clock, a fake file system, a recording program starter and an in-memory registry.
// It must outlive the surfaces it creates. User actions are driven through SimUser.
//
// Modal forms are answered as model::ScriptedForms says: ShowModal marks the form shown
// and raises Activate; if the form is still shown then, the next responder scripted with
// ScriptModal runs with it; if there is none, or the form is still shown after it, the
// form is unloaded (the default answer) and the record says so. Nothing ever waits.
class SimPlatform : public host::Platform {
 public:
  using ModalShow = model::ScriptedForms::ModalShow;
  struct ProgramStart {
    std::string commandLine;
    host::WindowMode mode;
    bool started;  // false: it failed with error 53
  };

  SimPlatform();
  ~SimPlatform() override;

  // Message and input boxes, answered and recorded by ModalBoxes().
  host::Answer MsgBox(std::string_view prompt, int32_t style,
                      std::optional<std::string_view> title = std::nullopt) override;
  std::string InputBox(std::string_view prompt, std::string_view title,
                       std::string_view defaultText) override;
  SimDialogs& ModalBoxes() { return dialogs_; }

  std::unique_ptr<host::UserControlSurface> CreateUserControl(host::Twips width,
                                                              host::Twips height) override;
  std::unique_ptr<host::FormWindow> CreateForm(host::Twips clientWidth,
                                               host::Twips clientHeight) override;
  std::unique_ptr<host::PropertyPageSurface> CreatePropertyPage(host::Twips width,
                                                                host::Twips height) override;

  int16_t MousePointer() const override { return mousePointer_; }
  void SetMousePointer(int16_t v) override;  // 380 for an unknown pointer

  // The component's own version information, unless a test sets another.
  const host::AppInfo& App() const override { return app_; }
  void SetApp(host::AppInfo app) { app_ = std::move(app); }

  // The fake clock; ProcessPendingMessages pumps it (see SimClock).
  int64_t NowSeconds() override { return clock_.NowSeconds(); }
  void ProcessPendingMessages(std::chrono::milliseconds maxWait) override;
  SimClock& Clock() { return clock_; }

  // Only the paths a test added exist (matched exactly).
  bool FileExists(std::string_view path) override;
  void AddFile(std::string path) { files_.insert(std::move(path)); }

  // Records every attempt; raises 53 for a blank command line or while FailPrograms is on.
  void StartProgram(std::string_view commandLine, host::WindowMode mode) override;
  void FailPrograms(bool v) { failPrograms_ = v; }
  const std::vector<ProgramStart>& Programs() const { return programs_; }

  SimRegistry& Registry() override { return registry_; }

  // The next modal form that is still shown after its Activate is handed to `responder`.
  void ScriptModal(model::ScriptedForms::Responder responder) {
    forms_.ScriptModal(std::move(responder));
  }
  // Every modal show, in order.
  const std::vector<ModalShow>& ModalForms() const { return forms_.ModalForms(); }
  std::vector<std::string> ModalCaptions() const;

  // Runs a modal show of `form` (SimForm::ShowModal).
  void RunModal(SimForm& form);

 private:
  SimDialogs dialogs_;
  SimClock clock_;
  SimRegistry registry_;
  host::AppInfo app_ = version::MakeAppInfo();
  int16_t mousePointer_ = host::pointer::Default;
  std::set<std::string, std::less<>> files_;
  bool failPrograms_ = false;
  std::vector<ProgramStart> programs_;
  model::ScriptedForms forms_;
};

}  // namespace kv::sim
