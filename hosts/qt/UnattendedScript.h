#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/host/Dialogs.h"

namespace kv::host {
class FormWindow;
}

namespace kv::qt {

// How modal boxes and forms behave when nobody sits at the screen (tests, CI, the
// offscreen platform): they are answered from a script or by their default and
// recorded, and never wait.
//
// Modal forms: the form is shown and hears Activate; if it is still shown then, the next
// responder scripted with ScriptModal runs with it; if there is none, or the form is
// still shown after it, the form is unloaded (the default answer) and the record says so.
class UnattendedScript {
 public:
  struct Box {
    enum class Kind { Message, Input } kind;
    std::string prompt;
    int32_t style = 0;                 // message boxes
    std::optional<std::string> title;  // none: the application's title
    std::string defaultText;           // input boxes
  };
  struct ModalShow {
    std::string caption;           // as the form read when it was shown
    bool closedByDefault = false;  // nobody closed it: the platform unloaded it
  };
  using Responder = std::function<void(host::FormWindow&)>;

  // The next message box returns this answer; without one a box returns its default.
  void ScriptAnswer(host::Answer a) { answers_.push_back(a); }
  // The next input box returns this text ("" stands for Cancel); without one, its default.
  void ScriptInput(std::string text) { inputs_.push_back(std::move(text)); }
  // The next modal form that is still shown after its Activate is handed to `responder`.
  void ScriptModal(Responder responder) { responders_.push_back(std::move(responder)); }

  const std::vector<Box>& Boxes() const { return boxes_; }
  std::vector<std::string> Prompts() const;
  const std::vector<ModalShow>& ModalForms() const { return modal_; }
  void ClearRecord() {
    boxes_.clear();
    modal_.clear();
  }

  // --- used by the platform ---
  host::Answer MessageBox(std::string_view prompt, int32_t style,
                          std::optional<std::string_view> title);
  std::string InputBox(std::string_view prompt, std::string_view title,
                       std::string_view defaultText);
  // Records a modal show and returns its place in the record.
  size_t BeginModal(std::string caption);
  void EndModalByDefault(size_t record) { modal_[record].closedByDefault = true; }
  // The next scripted responder, or none.
  Responder NextResponder();

 private:
  std::deque<host::Answer> answers_;
  std::deque<std::string> inputs_;
  std::deque<Responder> responders_;
  std::vector<Box> boxes_;
  std::vector<ModalShow> modal_;
};

}  // namespace kv::qt
