#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kv::forms {

// The command line of the container program.
struct Options {
  std::string form;       // the form file to open; none: an empty form
  bool design = false;    // start in design mode (ambient UserMode false)
  bool headless = false;  // render off screen, run the script, print the log and end
  std::string script;     // steps of a scripted session (ScriptRunner)
  std::string png;        // where to write the form as a picture
  std::string windowPng;  // where to write the whole container window as a picture
  std::string pagePng;    // where to write the property frame when a script opens a page
  std::string component;  // the component file to register when the registry lacks it
  bool quit = false;      // end after the script even with a display
  bool help = false;

  // Parses argv; an error message when the line is wrong.
  static std::optional<std::string> Parse(int argc, char** argv, Options& out);
  static const char* Usage();
};

}  // namespace kv::forms
