#pragma once

#include <optional>
#include <string>

#include "common/host/Dialogs.h"
#include "model/ScriptedBoxes.h"

namespace kv::sim {

// Modal boxes answered from a script (see model::ScriptedBoxes): every box is recorded; a
// box with no scripted answer gets its default button (an input box: its default text),
// so nothing waits.
class SimDialogs : public host::Dialogs, public model::ScriptedBoxes {
 public:
  using Shown = Box;

  // Raise 5 while SetFailing is on.
  host::Answer MsgBox(std::string_view prompt, int32_t style,
                      std::optional<std::string_view> title = std::nullopt) override;
  std::string InputBox(std::string_view prompt, std::string_view title,
                       std::string_view defaultText) override;

  // From now on every box fails to show (raises error 5), as when no box can be shown.
  void SetFailing(bool v) { failing_ = v; }

 private:
  bool failing_ = false;
};

}  // namespace kv::sim
