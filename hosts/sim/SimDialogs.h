#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/host/Dialogs.h"

namespace kv::sim {

// Modal boxes answered from a script. Every box is recorded; a box with no scripted
// answer gets its default button (an input box: its default text), so nothing waits.
class SimDialogs : public host::Dialogs {
 public:
  struct Shown {
    enum class Kind { Message, Input } kind;
    std::string prompt;
    int32_t style = 0;                 // message boxes
    std::optional<std::string> title;  // none: the application's title
    std::string defaultText;           // input boxes
  };

  host::Answer MsgBox(std::string_view prompt, int32_t style,
                      std::optional<std::string_view> title = std::nullopt) override;
  std::string InputBox(std::string_view prompt, std::string_view title,
                       std::string_view defaultText) override;

  // The next message box returns this answer.
  void ScriptAnswer(host::Answer a) { answers_.push_back(a); }
  // The next input box returns this text ("" stands for Cancel).
  void ScriptInput(std::string text) { inputs_.push_back(std::move(text)); }
  // From now on every box fails to show (raises error 5), as when no box can be shown.
  void SetFailing(bool v) { failing_ = v; }

  const std::vector<Shown>& Boxes() const { return shown_; }
  std::vector<std::string> Prompts() const;
  void ClearRecord() { shown_.clear(); }

 private:
  std::deque<host::Answer> answers_;
  std::deque<std::string> inputs_;
  std::vector<Shown> shown_;
  bool failing_ = false;
};

}  // namespace kv::sim
