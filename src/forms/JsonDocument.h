#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kv::forms {

// A line and a column in a text, both counted from 1; the column counts characters, not
// bytes.
struct TextPosition {
  int line = 0;
  int column = 0;
};

// A JSON text parsed with its members in the order written, and where each member's key
// and each array element begins, so that a check of the content can say where in the
// file a value stands.
class JsonDocument {
 public:
  // A syntax error: the message of the parser and where it stopped.
  struct SyntaxError {
    std::string message;
    TextPosition at;
  };

  // Parses `text`; on a syntax error `error` is filled and the result is empty.
  static JsonDocument Parse(std::string_view text, SyntaxError* error);

  const nlohmann::ordered_json& Root() const { return root_; }
  // Where the member or element at `pointer` (for example "/controls/0/name") begins:
  // a member at its key, an element at its first character. Line 0 when unknown.
  TextPosition At(const std::string& pointer) const;

  // The position of byte `offset` in `text`.
  static TextPosition PositionOf(std::string_view text, size_t offset);

 private:
  class Builder;
  nlohmann::ordered_json root_;
  std::map<std::string, TextPosition> positions_;
};

}  // namespace kv::forms
