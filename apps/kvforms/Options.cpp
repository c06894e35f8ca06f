/*
 * Walks argv once and fills an Options. Flags set booleans, and value options take the next
 * argument. The first argument without a leading dash becomes the form file. The first problem
 * found ends parsing and is returned as a message; nullopt means the whole line was accepted.
 * Usage holds the matching help text.
 */
#include "Options.h"

#include <fstream>
#include <sstream>
#include <string_view>

namespace kv::forms {

const char* Options::Usage() {
  return "usage: kvforms [options] [FORM.kvform]\n"
         "Opens a form of CheckList and OptionList controls in a container window.\n"
         "\n"
         "  --design            start in design mode (select, edit properties, Items page)\n"
         "  --script STEPS      run a scripted session, steps separated by ';', e.g.\n"
         "                      \"click Toppings Basil; key Slot Down; set Toppings.Columns 0\"\n"
         "  --script-file FILE  read the steps from FILE, one per line\n"
         "  --png FILE          write the form as a PNG picture after the script\n"
         "  --window-png FILE   write the whole container window as a PNG picture\n"
         "  --page-png FILE     write the property frame as a PNG when a script opens a page\n"
         "  --headless          render off screen, print the event log and end (the default\n"
         "                      without a display)\n"
         "  --quit              end after the script also with a display\n"
         "  --component FILE    the component file to register when the registry lacks it\n"
         "  --help              this text\n"
         "\n"
         "Exit status: 0 done; 1 a wrong command line; 2 a form that cannot be read, loaded\n"
         "or saved (the message names the file, line and column or the control and entry);\n"
         "3 script steps that could not run.\n";
}

std::optional<std::string> Options::Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    // Consumes the following argument by advancing i, so the loop skips it. At the end of the line
    // it yields a message such as "--png needs a value".
    const auto value = [&](std::string& into) -> std::optional<std::string> {
      if (i + 1 >= argc) return std::string(a) + " needs a value";
      into = argv[++i];
      return std::nullopt;
    };
    std::optional<std::string> error;
    if (a == "--design") {
      o.design = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--quit") {
      o.quit = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--script") {
      std::string s;
      error = value(s);
      // Repeated --script and --script-file values are joined with ';': --script "a" --script "b"
      // gives "a;b".
      if (!o.script.empty()) o.script += ";";
      o.script += s;
    } else if (a == "--script-file") {
      std::string path;
      error = value(path);
      if (!error) {
        std::ifstream in(path);
        if (!in) return "cannot read the script file " + path;
        std::ostringstream text;
        // The file is read whole, with its line breaks kept, and appended as one piece.
        text << in.rdbuf();
        if (!o.script.empty()) o.script += ";";
        o.script += text.str();
      }
    } else if (a == "--png") {
      error = value(o.png);
    } else if (a == "--window-png") {
      error = value(o.windowPng);
    } else if (a == "--page-png") {
      error = value(o.pagePng);
    } else if (a == "--component") {
      error = value(o.component);
    } else if (a.starts_with("-")) {
      return "unknown option " + std::string(a);
    } else if (o.form.empty()) {
      o.form = a;
    } else {
      // A second bare argument is an error instead of replacing the first form.
      return "only one form file, please";
    }
    if (error) return error;
  }
  return std::nullopt;
}

}  // namespace kv::forms
