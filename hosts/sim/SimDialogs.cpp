#include "sim/SimDialogs.h"

#include "common/Error.h"

namespace kv::sim {

host::Answer SimDialogs::MsgBox(std::string_view prompt, int32_t style,
                                std::optional<std::string_view> title) {
  if (failing_) Raise(errc::InvalidProcedureCall);
  shown_.push_back({Shown::Kind::Message,
                    std::string(prompt),
                    style,
                    title ? std::optional<std::string>(std::string(*title)) : std::nullopt,
                    {}});
  if (answers_.empty()) return host::DefaultAnswer(style);
  const host::Answer a = answers_.front();
  answers_.pop_front();
  return a;
}

std::string SimDialogs::InputBox(std::string_view prompt, std::string_view title,
                                 std::string_view defaultText) {
  if (failing_) Raise(errc::InvalidProcedureCall);
  shown_.push_back(
      {Shown::Kind::Input, std::string(prompt), 0, std::string(title), std::string(defaultText)});
  if (inputs_.empty()) return std::string(defaultText);
  std::string s = std::move(inputs_.front());
  inputs_.pop_front();
  return s;
}

std::vector<std::string> SimDialogs::Prompts() const {
  std::vector<std::string> out;
  for (const auto& b : shown_) out.push_back(b.prompt);
  return out;
}

}  // namespace kv::sim
