#pragma once

#include <string>

namespace kv::forms {

// What a person does on a form, as a scripted session asks a platform to do it. Each
// returns "" when done, or why it could not be done.
class UserInput {
 public:
  virtual ~UserInput() = default;
  // A click on the box or button of `control` whose caption (in full, as its tooltip
  // shows it) is `caption`.
  virtual std::string Click(const std::string& control, const std::string& caption) = 0;
  // A key pressed and released while `control` has the focus: a key name (Down, Up,
  // Left, Right, Home, End, PageUp, PageDown, Space, Return, Tab, Escape) or one character,
  // with "Shift+" or "Ctrl+" in front when held.
  virtual std::string Key(const std::string& control, const std::string& key) = 0;
  // Opens the property page of `control` in the designer's property frame and closes it
  // again with OK.
  virtual std::string Page(const std::string& control) = 0;
  // Selects `control` in the designer ("": the form), as a click on it in design mode does.
  virtual std::string Select(const std::string& control) = 0;
  // Lets pending window events happen.
  virtual void Settle() = 0;
};

}  // namespace kv::forms
