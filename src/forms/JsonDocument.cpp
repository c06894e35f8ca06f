#include "forms/JsonDocument.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <vector>

namespace kv::forms {

namespace {

using Json = nlohmann::ordered_json;
// The members of an object in order: what nlohmann's ordered map keeps them in.
using Members = std::vector<std::pair<const std::string, Json>>;

// Walks the text for the parser and keeps count of the bytes it has taken, so that each
// parse event knows how far the parser has read.
class CountingIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator() = default;
  CountingIterator(const char* p, const char* base, size_t* consumed)
      : p_(p), base_(base), consumed_(consumed) {}
  reference operator*() const { return *p_; }
  CountingIterator& operator++() {
    ++p_;
    if (consumed_) *consumed_ = static_cast<size_t>(p_ - base_);
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator old = *this;
    ++*this;
    return old;
  }
  bool operator==(const CountingIterator& o) const { return p_ == o.p_; }

 private:
  const char* p_ = nullptr;
  const char* base_ = nullptr;
  size_t* consumed_ = nullptr;
};

std::string EscapeToken(std::string_view token) {
  std::string out;
  for (char c : token) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

}  // namespace

// Builds the document from the parser's events (as nlohmann's own DOM builder does) and
// notes the position of every key and every array element.
class JsonDocument::Builder : public nlohmann::json_sax<Json> {
 public:
  Builder(std::string_view text, const size_t& consumed, JsonDocument& doc, SyntaxError& error)
      : text_(text), consumed_(consumed), doc_(doc), error_(error) {}

  bool null() override { return Value(nullptr); }
  bool boolean(bool v) override { return Value(v); }
  bool number_integer(number_integer_t v) override { return Value(v); }
  bool number_unsigned(number_unsigned_t v) override { return Value(v); }
  bool number_float(number_float_t v, const string_t&) override { return Value(v); }
  bool string(string_t& v) override { return Value(v); }
  bool binary(binary_t& v) override { return Value(Json::binary(v)); }

  bool start_object(size_t) override { return Open(Json::object()); }
  bool key(string_t& k) override {
    pendingKey_ = k;
    // The parser has just read the closing quote; the key starts at its opening quote.
    size_t start = consumed_ >= 2 ? consumed_ - 2 : 0;
    while (start > 0 && !(text_[start] == '"' && !Escaped(start))) --start;
    keyOffset_ = start;
    return true;
  }
  bool end_object() override {
    Pop();
    return true;
  }
  bool start_array(size_t) override { return Open(Json::array()); }
  bool end_array() override {
    Pop();
    return true;
  }
  bool parse_error(size_t position, const std::string& lastToken,
                   const nlohmann::detail::exception& e) override {
    std::string message = e.what();
    // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..."
    if (const size_t colon = message.find(": "); colon != std::string::npos)
      message.erase(0, colon + 2);
    error_.message = message;
    // `position` counts the bytes read, the offending token included: point at its start
    // (at the end of the text when the text ends too early).
    error_.at = position >= text_.size()
                    ? PositionOf(text_, text_.size())
                    : PositionOf(text_, position - std::min(lastToken.size(), position));
    return false;
  }

 private:
  // Whether the quote at `i` is escaped by an odd number of backslashes.
  bool Escaped(size_t i) const {
    size_t n = 0;
    while (i > n && text_[i - n - 1] == '\\') ++n;
    return n % 2 == 1;
  }

  bool Value(Json v) { return Place(std::move(v), consumed_ > 0 ? consumed_ - 1 : 0) != nullptr; }
  // The parser has just read the opening bracket.
  bool Open(Json empty) {
    Json* made = Place(std::move(empty), consumed_ > 0 ? consumed_ - 1 : 0);
    if (!made) return false;
    stack_.push_back(made);
    return true;
  }

  // Puts a value where the parser stands: the root, the next element of an array or the
  // member named by the last key. Returns where it now lives, or none for a key that the
  // object already has (the error says so).
  Json* Place(Json v, size_t offset) {
    if (stack_.empty()) {
      doc_.root_ = std::move(v);
      paths_.push_back("");
      keys_.emplace_back();
      return &doc_.root_;
    }
    Json& parent = *stack_.back();
    std::string path;
    Json* placed;
    if (parent.is_array()) {
      path = paths_.back() + "/" + std::to_string(parent.size());
      parent.push_back(std::move(v));
      placed = &parent.back();
      doc_.positions_[path] = At(offset);
    } else {
      path = paths_.back() + "/" + EscapeToken(pendingKey_);
      if (!keys_.back().insert(pendingKey_).second) {
        error_.message = "duplicate key \"" + pendingKey_ + "\"";
        error_.at = At(keyOffset_);
        return nullptr;
      }
      // Appended without the object's own lookup, which would make a large object cost
      // quadratic time; the key set above keeps the keys unique.
      auto& members = static_cast<Members&>(parent.get_ref<Json::object_t&>());
      members.emplace_back(pendingKey_, std::move(v));
      placed = &members.back().second;
      doc_.positions_[path] = At(keyOffset_);
    }
    if (placed->is_object() || placed->is_array()) {
      paths_.push_back(path);
      keys_.emplace_back();
    }
    return placed;
  }

  // The position of `offset`, counted on from the last one asked for: the parser asks
  // in rising order, so the whole text is walked once.
  TextPosition At(size_t offset) {
    if (offset < cursorOffset_) {
      cursorOffset_ = 0;
      cursor_ = {1, 1};
    }
    for (; cursorOffset_ < offset && cursorOffset_ < text_.size(); ++cursorOffset_) {
      const auto c = static_cast<unsigned char>(text_[cursorOffset_]);
      if (c == '\n') {
        ++cursor_.line;
        cursor_.column = 1;
      } else if ((c & 0xC0) != 0x80) {
        ++cursor_.column;
      }
    }
    return cursor_;
  }

  void Pop() {
    stack_.pop_back();
    paths_.pop_back();
    keys_.pop_back();
  }

  std::string_view text_;
  const size_t& consumed_;
  JsonDocument& doc_;
  SyntaxError& error_;
  std::vector<Json*> stack_;
  std::vector<std::string> paths_;                     // the pointer of each open container
  std::vector<std::unordered_set<std::string>> keys_;  // the keys of each open container
  size_t cursorOffset_ = 0;
  TextPosition cursor_{1, 1};
  std::string pendingKey_;
  size_t keyOffset_ = 0;
};

JsonDocument JsonDocument::Parse(std::string_view text, SyntaxError* error) {
  JsonDocument doc;
  SyntaxError found;
  size_t consumed = 0;
  Builder builder(text, consumed, doc, found);
  const CountingIterator first(text.data(), text.data(), &consumed);
  const CountingIterator last(text.data() + text.size(), text.data(), nullptr);
  if (!Json::sax_parse(first, last, &builder)) {
    if (error) *error = found;
    return JsonDocument();
  }
  return doc;
}

TextPosition JsonDocument::At(const std::string& pointer) const {
  const auto it = positions_.find(pointer);
  return it == positions_.end() ? TextPosition{} : it->second;
}

TextPosition JsonDocument::PositionOf(std::string_view text, size_t offset) {
  if (offset > text.size()) offset = text.size();
  TextPosition p{1, 1};
  for (size_t i = 0; i < offset; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++p.line;
      p.column = 1;
    } else if ((c & 0xC0) != 0x80) {  // count the first byte of each UTF-8 character
      ++p.column;
    }
  }
  return p;
}

}  // namespace kv::forms
