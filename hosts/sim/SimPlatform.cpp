/*
 * Runs the deterministic platform: boxes go to the scripted dialogs, time comes from the fake
 * clock, file checks read a set of added paths, and program starts are recorded instead of run.
 * Each created form holds this platform and routes its modal shows back here to the scripted
 * forms. Surfaces are plain objects returned to the caller.
 */
#include "sim/SimPlatform.h"

#include "common/Error.h"
#include "model/Control.h"
#include "sim/SimForm.h"
#include "sim/SimPropertyPage.h"
#include "sim/SimUserControl.h"

namespace kv::sim {

SimPlatform::SimPlatform() = default;
SimPlatform::~SimPlatform() = default;

host::Answer SimPlatform::MsgBox(std::string_view prompt, int32_t style,
                                 std::optional<std::string_view> title) {
  return dialogs_.MsgBox(prompt, style, title);
}

std::string SimPlatform::InputBox(std::string_view prompt, std::string_view title,
                                  std::string_view defaultText) {
  return dialogs_.InputBox(prompt, title, defaultText);
}

std::unique_ptr<host::UserControlSurface> SimPlatform::CreateUserControl(host::Twips width,
                                                                         host::Twips height) {
  return std::make_unique<SimUserControl>(width, height);
}

std::unique_ptr<host::FormWindow> SimPlatform::CreateForm(host::Twips clientWidth,
                                                          host::Twips clientHeight) {
  return std::make_unique<SimForm>(*this, clientWidth, clientHeight);
}

std::unique_ptr<host::PropertyPageSurface> SimPlatform::CreatePropertyPage(host::Twips width,
                                                                           host::Twips height) {
  return std::make_unique<SimPropertyPage>(width, height);
}

void SimPlatform::SetMousePointer(int16_t v) {
  // Uses the control's own validation, so the platform accepts the same pointer values as controls
  // do.
  model::Control::CheckMousePointer(v);
  mousePointer_ = v;
}

void SimPlatform::ProcessPendingMessages(std::chrono::milliseconds maxWait) {
  // Nothing waits in real time; the fake clock's pump decides what runs within maxWait.
  clock_.Pump(maxWait);
}

bool SimPlatform::FileExists(std::string_view path) {
  // The transparent comparator lets a string_view be looked up directly; the match is exact and
  // case-sensitive.
  return files_.find(path) != files_.end();
}

void SimPlatform::StartProgram(std::string_view commandLine, host::WindowMode mode) {
  // A command line that is empty or contains only spaces and tabs counts as blank.
  const bool blank = commandLine.find_first_not_of(" \t") == std::string_view::npos;
  const bool started = !blank && !failPrograms_;
  // The attempt is recorded before raising, so a failed start still appears in Programs with
  // started false.
  programs_.push_back({std::string(commandLine), mode, started});
  if (!started) Raise(errc::FileNotFound);
}

std::vector<std::string> SimPlatform::ModalCaptions() const {
  std::vector<std::string> out;
  for (const auto& m : forms_.ModalForms()) out.push_back(m.caption);
  return out;
}

void SimPlatform::RunModal(SimForm& form) {
  // ScriptedForms decides the rest of the modal flow; the callable it gets only marks the form
  // visible.
  forms_.Answer(form, [&form] { form.SetVisible(true); });
}

}  // namespace kv::sim
