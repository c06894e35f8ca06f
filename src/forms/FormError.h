#pragma once

#include <stdexcept>
#include <string>

#include "forms/JsonDocument.h"

namespace kv::forms {

// Why a form file could not be read, loaded or saved, and where: the file, the line and
// column when the fault has a place in the text, and the control and entry concerned
// when it has one. what() is the whole message, for example
//   shop.kvform:14:7: control "Sizes": entry "ListItems.Count": -1 is negative
class FormError : public std::runtime_error {
 public:
  struct Where {
    std::string file;
    TextPosition at;      // line 0: no place in the text
    std::string control;  // the control's name, or empty
    std::string entry;    // the property-bag entry, or empty
  };

  FormError(Where where, std::string problem)
      : std::runtime_error(Compose(where, problem)),
        where_(std::move(where)),
        problem_(std::move(problem)) {}

  const Where& Location() const { return where_; }
  // The fault without its place.
  const std::string& Problem() const { return problem_; }

 private:
  static std::string Compose(const Where& w, const std::string& problem) {
    std::string s = w.file.empty() ? "<form>" : w.file;
    if (w.at.line > 0) s += ":" + std::to_string(w.at.line) + ":" + std::to_string(w.at.column);
    s += ": ";
    if (!w.control.empty()) s += "control \"" + w.control + "\": ";
    if (!w.entry.empty()) s += "entry \"" + w.entry + "\": ";
    return s + problem;
  }

  Where where_;
  std::string problem_;
};

}  // namespace kv::forms
