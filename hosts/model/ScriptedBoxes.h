#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/host/Dialogs.h"

namespace kv::model {

// Modal message and input boxes when nobody sits at the screen: each is answered from a
// script, or by its default button (an input box: its default text) when the script has
// no answer left, and recorded; nothing waits.
class ScriptedBoxes {
 public:
  struct Box {
    enum class Kind { Message, Input } kind;
    std::string prompt;
    int32_t style = 0;                 // message boxes
    std::optional<std::string> title;  // none: the application's title
    std::string defaultText;           // input boxes
  };

  // The next message box returns this answer.
  void ScriptAnswer(host::Answer a) { answers_.push_back(a); }
  // The next input box returns this text ("" stands for Cancel).
  void ScriptInput(std::string text) { inputs_.push_back(std::move(text)); }

  const std::vector<Box>& Boxes() const { return boxes_; }
  std::vector<std::string> Prompts() const;
  void ClearRecord() { boxes_.clear(); }

  // A box is shown: records it and returns its answer.
  host::Answer AnswerMessage(std::string_view prompt, int32_t style,
                             std::optional<std::string_view> title);
  std::string AnswerInput(std::string_view prompt, std::string_view title,
                          std::string_view defaultText);

 private:
  std::deque<host::Answer> answers_;
  std::deque<std::string> inputs_;
  std::vector<Box> boxes_;
};

}  // namespace kv::model
