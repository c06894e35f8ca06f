/*
 * Each message and input box is appended to the record before its answer is taken from the
 * matching queue, so the record keeps every box in order even after a queue runs dry.
 */
#include "model/ScriptedBoxes.h"

namespace kv::model {

host::Answer ScriptedBoxes::AnswerMessage(std::string_view prompt, int32_t style,
                                          std::optional<std::string_view> title) {
  boxes_.push_back({Box::Kind::Message,
                    std::string(prompt),
                    style,
                    title ? std::optional<std::string>(std::string(*title)) : std::nullopt,
                    {}});
  // An empty queue falls back to the default answer for this style.
  if (answers_.empty()) return host::DefaultAnswer(style);
  const host::Answer a = answers_.front();
  answers_.pop_front();
  return a;
}

std::string ScriptedBoxes::AnswerInput(std::string_view prompt, std::string_view title,
                                       std::string_view defaultText) {
  boxes_.push_back(
      {Box::Kind::Input, std::string(prompt), 0, std::string(title), std::string(defaultText)});
  // With no scripted text, the box returns its default text.
  if (inputs_.empty()) return std::string(defaultText);
  std::string s = std::move(inputs_.front());
  inputs_.pop_front();
  return s;
}

std::vector<std::string> ScriptedBoxes::Prompts() const {
  std::vector<std::string> out;
  for (const auto& b : boxes_) out.push_back(b.prompt);
  return out;
}

}  // namespace kv::model
