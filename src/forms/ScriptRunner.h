#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/FormHost.h"
#include "forms/UserInput.h"

namespace kv::forms {

// Runs a scripted session on a form: steps separated by ";" or new lines, each a command
// and its words (a word in double quotes may hold blanks):
//   click <control> <caption>        a click on an item's box or button
//   key <control> <key>              a key press while the control has the focus
//   set <control>.<path> <value>     an assignment through dispatch ("Toppings.Columns 3")
//   get <control>.<path>             a property read ("Slot.ListItems(2).Caption")
//   call <control>.<path> [args]     a method call ("Slot.ListItems.Add Kiwi")
//   answer <control>.<event> <param>=<n>   the event's handler answers n by reference
//   design | run                     switches the form's mode
//   add <class> [left top width height]  /  remove <control>    design changes
//   save <file>                      saves the form (atomically) to the file
//   select <control>                 selects the control in the designer
//   page <control>                   opens the control's property page and applies it
// Every step is echoed ("> step") and its outcome told to `say`; the events the step made
// the controls raise go to the form's event log meanwhile.
class ScriptRunner {
 public:
  using Say = std::function<void(const std::string&)>;
  ScriptRunner(FormHost& form, UserInput* input, Say say)
      : form_(form), input_(input), say_(std::move(say)) {}

  // Runs every step; returns how many could not be run (an unknown command or control,
  // a click on a caption no item has). An automation error a step provokes is its outcome,
  // not a failure.
  int Run(std::string_view script);

  // The words of one step.
  static std::vector<std::string> Words(std::string_view step);
  static std::vector<std::string> Steps(std::string_view script);

 private:
  // "" when done, else why not.
  std::string Step(const std::vector<std::string>& words);
  com::IDispatch* Target(const std::string& dotted, std::string& path, std::string& why);

  FormHost& form_;
  UserInput* input_;
  Say say_;
};

}  // namespace kv::forms
