/*
 * Parses a text script and carries it out against a FormHost. Steps splits the script into trimmed
 * steps and Words splits each step into words. Step dispatches on the first word: to the form for
 * mode, design and answer changes, to LateBound for dispatch reads, writes and calls, or to the
 * optional UserInput for clicks, keys, selection and pages. Run echoes each step through say_,
 * lets the input settle, and counts the steps for which Step returned a reason.
 */
#include "forms/ScriptRunner.h"

#include <cstdlib>

#include "forms/FormError.h"
#include "forms/FormWriter.h"
#include "forms/LateBound.h"

namespace kv::forms {

using namespace com;

std::vector<std::string> ScriptRunner::Steps(std::string_view script) {
  std::vector<std::string> steps;
  std::string current;
  bool quoted = false;
  for (char c : script) {
    if (c == '"') quoted = !quoted;
    if (!quoted && (c == ';' || c == '\n')) {
      steps.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  // The last step needs no trailing separator. Empty or all-blank steps are dropped by the
  // trimming loop below.
  steps.push_back(current);
  std::vector<std::string> out;
  for (std::string& s : steps) {
    const size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
    if (b != std::string::npos) out.push_back(s.substr(b, e - b + 1));
  }
  return out;
}

// Quotes stay in the word, and `any` keeps runs of blanks from making empty words: `click List
// "Extra cheese"` gives `click`, `List` and `"Extra cheese"` with its quotes.
std::vector<std::string> ScriptRunner::Words(std::string_view step) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (char c : step) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
      word += c;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) words.push_back(word);
  return words;
}

namespace {
// A word without the quotes around it.
std::string Unquote(const std::string& w) {
  // Only a word that begins and ends with a quote is stripped. A lone `"` is returned unchanged.
  if (w.size() >= 2 && w.front() == '"' && w.back() == '"') return w.substr(1, w.size() - 2);
  return w;
}
}  // namespace

// Splits at the first dot. "Slot.ListItems(2).Caption" gives the control Slot and the path
// "ListItems(2).Caption". An unknown control or an empty path gives null with the reason in `why`.
IDispatch* ScriptRunner::Target(const std::string& dotted, std::string& path, std::string& why) {
  const size_t dot = dotted.find('.');
  const std::string name = dotted.substr(0, dot);
  IDispatch* object = form_.Object(name);
  if (!object) {
    why = "no control named \"" + name + "\" on the form";
    return nullptr;
  }
  path = dot == std::string::npos ? "" : dotted.substr(dot + 1);
  if (path.empty()) why = "a member of " + name + " is missing (" + name + ".<member>)";
  return path.empty() ? nullptr : object;
}

// From Run, w is never empty: Steps drops blank steps, and each step it keeps starts with a
// non-blank character, which opens a word.
std::string ScriptRunner::Step(const std::vector<std::string>& w) {
  const std::string& command = w[0];
  // needs(n) is true when at least n words follow the command.
  const auto needs = [&](size_t n) { return w.size() >= n + 1; };
  // An automation error is reported as the step's outcome, not returned as a failure. A value is
  // printed only when `what` names it.
  const auto tell = [&](const CallResult& r, const std::string& what) {
    if (!r.Ok())
      say_("  " + r.ErrorText());
    else if (!what.empty())
      say_("  " + what + " = " + LateBound::Text(r.value));
  };
  std::string path, why;
  if (command == "click" || command == "key") {
    if (!needs(2))
      return command + " needs a control and " + (command == "click" ? "a caption" : "a key");
    if (!form_.Find(w[1])) return "no control named \"" + w[1] + "\" on the form";
    if (!input_) return "this platform cannot " + command;
    // The words after the control are unquoted and joined with single blanks, so `click List Extra
    // cheese` and `click List "Extra cheese"` give the same caption.
    std::string target = Unquote(w[2]);
    for (size_t i = 3; i < w.size(); ++i) target += " " + Unquote(w[i]);
    return command == "click" ? input_->Click(w[1], target) : input_->Key(w[1], target);
  }
  if (command == "set") {
    if (!needs(2)) return "set needs <control>.<property> and a value";
    IDispatch* object = Target(w[1], path, why);
    if (!object) return why;
    tell(LateBound::Assign(object, path, LateBound::Literal(w[2])), "");
    return {};
  }
  if (command == "get") {
    if (!needs(1)) return "get needs <control>.<property>";
    IDispatch* object = Target(w[1], path, why);
    if (!object) return why;
    tell(LateBound::Evaluate(object, path), w[1]);
    return {};
  }
  if (command == "call") {
    if (!needs(1)) return "call needs <control>.<method>";
    IDispatch* object = Target(w[1], path, why);
    if (!object) return why;
    // The extra words become a parenthesised argument list. `call Slot.ListItems.Add Kiwi`
    // evaluates "ListItems.Add(Kiwi)". Words keep their quotes, so quoted text stays a string
    // literal.
    std::string call = path;
    if (w.size() > 2) {
      call += "(";
      for (size_t i = 2; i < w.size(); ++i) call += (i > 2 ? ", " : "") + w[i];
      call += ")";
    }
    CallResult r = LateBound::Evaluate(object, call);
    // A successful call that returns VT_EMPTY is treated as a call without a result.
    if (r.Ok() && r.value.vt == VT_EMPTY) {
      say_("  done");
      return {};
    }
    tell(r, w[1]);
    return {};
  }
  if (command == "answer") {
    // `answer A.Ev P=1` gives control A, event Ev, parameter P and answer 1. atoi yields 0 for
    // text that is not a number, and the value is narrowed to 16 bits.
    const size_t dot = needs(2) ? w[1].find('.') : std::string::npos;
    const size_t eq = needs(2) ? w[2].find('=') : std::string::npos;
    if (dot == std::string::npos || eq == std::string::npos)
      return "answer needs <control>.<event> <param>=<number>";
    if (!form_.Find(w[1].substr(0, dot))) return "no control named \"" + w[1].substr(0, dot) + "\"";
    form_.Answer(w[1].substr(0, dot), w[1].substr(dot + 1), w[2].substr(0, eq),
                 static_cast<int16_t>(std::atoi(w[2].c_str() + eq + 1)));
    return {};
  }
  if (command == "design" || command == "run") {
    form_.SetUserMode(command == "run");
    say_(std::string("  now in ") + (command == "run" ? "run" : "design") + " mode");
    return {};
  }
  if (command == "add") {
    if (!needs(1)) return "add needs a class";
    // The default placement is 120, 120, 2400, 1800. Up to four numbers after the class replace
    // left, top, width and height in order, so `add CheckList 0 0` gives 0, 0, 2400, 1800.
    int32_t place[4] = {120, 120, 2400, 1800};
    for (size_t i = 2; i < w.size() && i < 6; ++i) place[i - 2] = std::atoi(w[i].c_str());
    try {
      say_("  added " + form_.Add(w[1], place[0], place[1], place[2], place[3]));
    } catch (const FormError& e) {
      return e.Problem();
    }
    return {};
  }
  if (command == "remove") {
    if (!needs(1) || !form_.Find(w[1])) return "remove needs a control of the form";
    form_.Remove(w[1]);
    return {};
  }
  if (command == "save") {
    if (!needs(1)) return "save needs a file";
    try {
      // The file name is unquoted, so a quoted name may contain blanks.
      FormWriter::Save(form_.Save(), Unquote(w[1]));
      say_("  saved " + Unquote(w[1]));
    } catch (const FormError& e) {
      return e.what();
    }
    return {};
  }
  if (command == "select") {
    if (!needs(1) || !form_.Find(w[1])) return "select needs a control of the form";
    if (form_.UserMode()) return "controls are selected in design mode";
    if (!input_) return "this platform cannot select";
    return input_->Select(w[1]);
  }
  if (command == "page") {
    if (!needs(1) || !form_.Find(w[1])) return "page needs a control of the form";
    if (!input_) return "this platform cannot show pages";
    return input_->Page(w[1]);
  }
  return "unknown command \"" + command + "\"";
}

int ScriptRunner::Run(std::string_view script) {
  int failures = 0;
  for (const std::string& step : Steps(script)) {
    say_("> " + step);
    const std::string why = Step(Words(step));
    // Settle runs after every step, failed or not, before the outcome is reported.
    if (input_) input_->Settle();
    if (!why.empty()) {
      say_("  ! " + why);
      ++failures;
    }
  }
  return failures;
}

}  // namespace kv::forms
