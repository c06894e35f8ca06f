/*
 * Forwards message and input boxes to the scripted answers inherited from ScriptedBoxes; while
 * failing is set, each call raises InvalidProcedureCall before the script is consulted.
 */
#include "sim/SimDialogs.h"

#include "common/Error.h"

namespace kv::sim {

host::Answer SimDialogs::MsgBox(std::string_view prompt, int32_t style,
                                std::optional<std::string_view> title) {
  if (failing_) Raise(errc::InvalidProcedureCall);
  return AnswerMessage(prompt, style, title);
}

std::string SimDialogs::InputBox(std::string_view prompt, std::string_view title,
                                 std::string_view defaultText) {
  if (failing_) Raise(errc::InvalidProcedureCall);
  return AnswerInput(prompt, title, defaultText);
}

}  // namespace kv::sim
