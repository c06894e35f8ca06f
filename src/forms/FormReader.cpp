/*
 * Reads a form file. Parse turns text into a JsonDocument and hands it to Checker, which checks
 * the root's members, each control and each property-bag entry against StoredEntries, then builds
 * a FormDocument. Each fault throws a FormError at once, so the first fault stops the read. The
 * error is placed by the JSON Pointer of the offending value and, once known, names the control
 * and the entry. Entries are kept as the file wrote them.
 */
#include "forms/FormReader.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "forms/FontEntry.h"
#include "forms/FormError.h"
#include "forms/JsonDocument.h"
#include "forms/StoredEntries.h"

namespace kv::forms {

namespace {

using Json = nlohmann::ordered_json;

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// One to 40 characters, a letter first, then letters, digits or _: "List_2" passes, while "2List"
// and "_a" fail.
bool IsIdentifier(std::string_view s) {
  if (s.empty() || s.size() > 40 || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

// Escapes a key as a JSON Pointer token: "~" becomes "~0" and "/" becomes "~1", so "a/b" becomes
// "a~1b".
std::string Escape(std::string_view token) {
  std::string out;
  for (char c : token) out += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
  return out;
}

// Checks one parsed document and turns it into a form.
class Checker {
 public:
  Checker(const JsonDocument& doc, const std::string& file) : doc_(doc), file_(file) {}

  FormDocument Run() {
    const Json& root = doc_.Root();
    if (!root.is_object()) Fail("", "a form file holds one JSON object");
    // Unknown members are rejected before the version is read. The version must be a whole number
    // from 1 to 1000 and then equal Version, else it gets the unsupported-version message.
    for (const auto& [key, value] : root.items())
      if (key != "kvform" && key != "caption" && key != "width" && key != "height" &&
          key != "font" && key != "controls")
        Fail("/" + Escape(key), "unknown member \"" + key + "\"");
    if (!root.contains("kvform")) Fail("", "not a form file: the \"kvform\" member is missing");
    if (Int(root["kvform"], "/kvform", 1, 1000) != FormDocument::Version)
      Fail("/kvform", "form files of version " + root["kvform"].dump() +
                          " are not supported (this program reads version 1)");

    FormDocument form;
    if (root.contains("caption")) form.caption = Str(root["caption"], "/caption");
    form.width = Int(Required(root, "", "width"), "/width", 1, 32767);
    form.height = Int(Required(root, "", "height"), "/height", 1, 32767);
    if (root.contains("font"))
      form.font =
          FontEntry::FromJson(root["font"], [&](const std::string& m, const std::string& p) {
            // Font faults point at the font member concerned, or at /font itself.
            Fail(m.empty() ? "/font" : "/font/" + Escape(m), p);
          });
    if (root.contains("controls")) {
      const Json& list = root["controls"];
      if (!list.is_array()) Fail("/controls", "expected an array of controls");
      // Controls are checked in order, each against the ones before it, so a duplicate name is
      // reported at its second occurrence.
      for (size_t i = 0; i < list.size(); ++i)
        form.controls.push_back(Control(list[i], "/controls/" + std::to_string(i), form));
    }
    return form;
  }

 private:
  [[noreturn]] void Fail(const std::string& pointer, const std::string& problem,
                         const std::string& control = {}, const std::string& entry = {}) const {
    TextPosition at = doc_.At(pointer);
    if (at.line == 0) at = {1, 1};
    throw FormError({file_, at, control, entry}, problem);
  }

  const Json& Required(const Json& object, const std::string& pointer, const std::string& key,
                       const std::string& control = {}) const {
    // Fails before indexing, so the member returned exists.
    if (!object.contains(key)) Fail(pointer, "the member \"" + key + "\" is missing", control);
    return object[key];
  }

  int32_t Int(const Json& v, const std::string& pointer, int64_t lo, int64_t hi,
              const std::string& control = {}, const std::string& entry = {}) const {
    if (!v.is_number_integer())
      Fail(pointer, "expected a whole number, found " + v.dump(), control, entry);
    // Unsigned values are compared as unsigned first, because 18446744073709551615 read through
    // int64_t would be -1 and could pass a range.
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(hi))
      Fail(pointer,
           v.dump() + " is out of range (" + std::to_string(lo) + " to " + std::to_string(hi) + ")",
           control, entry);
    const int64_t n = v.get<int64_t>();
    if (n < lo || n > hi)
      Fail(pointer,
           v.dump() + " is out of range (" + std::to_string(lo) + " to " + std::to_string(hi) + ")",
           control, entry);
    // Only colours pass ranges wider than int32, and Value discards the result for them.
    return static_cast<int32_t>(n);
  }

  std::string Str(const Json& v, const std::string& pointer, const std::string& control = {},
                  const std::string& entry = {}) const {
    if (!v.is_string()) Fail(pointer, "expected a string, found " + v.dump(), control, entry);
    return v.get<std::string>();
  }

  FormControl Control(const Json& c, const std::string& at, const FormDocument& form) {
    if (!c.is_object()) Fail(at, "a control is an object with class, name, position and size");
    FormControl out;
    // The name is read first so later faults in this control can name it; duplicates are matched
    // without case against earlier controls.
    if (c.contains("name")) {
      out.name = Str(c["name"], at + "/name");
      if (!IsIdentifier(out.name))
        Fail(at + "/name",
             "\"" + out.name +
                 "\" is not a control name (a letter, then letters, digits or _; at most 40)");
      for (const FormControl& other : form.controls)
        if (SameName(other.name, out.name))
          Fail(at + "/name", "a control named \"" + other.name + "\" is already on the form");
    }
    const std::string& name = out.name;
    for (const auto& [key, value] : c.items())
      if (key != "class" && key != "name" && key != "left" && key != "top" && key != "width" &&
          key != "height" && key != "properties")
        Fail(at + "/" + Escape(key), "unknown member \"" + key + "\"", name);
    out.className = Str(Required(c, at, "class", name), at + "/class", name);
    if (!StoredEntries::IsClass(out.className))
      Fail(at + "/class",
           "unknown control class \"" + out.className +
               "\" (a form holds CheckList and OptionList controls)",
           name);
    // A missing name is reported only after the class, and without a control name since there is
    // none.
    if (!c.contains("name")) Fail(at, "the member \"name\" is missing");
    out.left = Int(Required(c, at, "left", name), at + "/left", -32768, 32767, name);
    out.top = Int(Required(c, at, "top", name), at + "/top", -32768, 32767, name);
    // Width and height may be zero; left and top may be negative.
    out.width = Int(Required(c, at, "width", name), at + "/width", 0, 32767, name);
    out.height = Int(Required(c, at, "height", name), at + "/height", 0, 32767, name);
    if (c.contains("properties"))
      out.properties = Entries(c["properties"], at + "/properties", out);
    return out;
  }

  Json Entries(const Json& p, const std::string& at, const FormControl& c) {
    if (!p.is_object()) Fail(at, "expected an object of property-bag entries", c.name);
    int32_t count = 0;
    // Count is checked before the loop so item entries can be compared with it whatever their
    // order; without Count it is 0.
    if (p.contains(StoredEntries::CountKey)) {
      const std::string key(StoredEntries::CountKey);
      const Json& v = p[key];
      const std::string where = at + "/" + Escape(key);
      if (!v.is_number_integer())
        Fail(where, "expected a whole number, found " + v.dump(), c.name, key);
      // The ternary keeps a huge unsigned value from reading as a negative int64: 40000 exceeds
      // the limit, and -1 is reported as negative.
      if (v.is_number_unsigned() ? v.get<uint64_t>() > 32767 : v.get<int64_t>() > 32767)
        Fail(where, v.dump() + " exceeds 32767, the most items a list holds", c.name, key);
      if (v.get<int64_t>() < 0) Fail(where, v.dump() + " is negative", c.name, key);
      count = v.get<int32_t>();
    }
    for (const auto& [key, v] : p.items()) {
      const std::string where = at + "/" + Escape(key);
      const std::optional<EntryKind> kind = StoredEntries::KindOf(c.className, key);
      if (!kind) Fail(where, "a " + c.className + " stores no such entry", c.name, key);
      // With Count 3, an entry of item 4 fails and one of item 3 passes.
      if (const auto i = StoredEntries::ItemIndex(key); i && *i > count)
        Fail(where,
             "item " + std::to_string(*i) + " is beyond ListItems.Count (" + std::to_string(count) +
                 ")",
             c.name, key);
      Value(*kind, v, where, c.name, key);
    }
    // Returned as written, not normalised, so a later save can keep each entry's spelling.
    return p;
  }

  void Value(EntryKind kind, const Json& v, const std::string& where, const std::string& control,
             const std::string& key) {
    switch (kind) {
      case EntryKind::Int16:
        Int(v, where, -32768, 32767, control, key);
        return;
      case EntryKind::Int32:
        Int(v, where, INT32_MIN, INT32_MAX, control, key);
        return;
      case EntryKind::Color:
        if (v.is_string()) {
          const std::string s = v.get<std::string>();
          // "0x" and one to eight hex digits: "0x8000000F" passes, while "0x" and "0x123456789"
          // fail.
          const bool hex = s.size() > 2 && s.size() <= 10 && s[0] == '0' &&
                           (s[1] == 'x' || s[1] == 'X') &&
                           s.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string::npos;
          if (!hex)
            Fail(where, "expected a colour such as \"0x8000000F\", found " + v.dump(), control,
                 key);
          return;
        }
        // A numeric colour may be negative or above INT32_MAX, up to UINT32_MAX.
        Int(v, where, INT32_MIN, UINT32_MAX, control, key);
        return;
      case EntryKind::Bool:
        if (!v.is_boolean()) Fail(where, "expected true or false, found " + v.dump(), control, key);
        return;
      case EntryKind::String:
        Str(v, where, control, key);
        return;
      case EntryKind::Font:
        FontEntry::FromJson(v, [&](const std::string& m, const std::string& p) {
          // Font faults point at the font's member and are prefixed with its name.
          Fail(m.empty() ? where : where + "/" + Escape(m), m.empty() ? p : m + ": " + p, control,
               key);
        });
        return;
    }
  }

  const JsonDocument& doc_;
  const std::string& file_;
};

}  // namespace

FormDocument FormReader::Parse(std::string_view text, const std::string& fileName) {
  JsonDocument::SyntaxError syntax;
  const JsonDocument doc = JsonDocument::Parse(text, &syntax);
  // A non-empty message marks a syntax error, reported at the place JsonDocument gave.
  if (!syntax.message.empty()) throw FormError({fileName, syntax.at, {}, {}}, syntax.message);
  return Checker(doc, fileName).Run();
}

FormDocument FormReader::ReadFile(const std::string& path) {
  // Binary mode hands the text to the parser without line-ending translation. A failed open
  // reports errno's text, and a failed read reports the bad stream.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FormError({path, {}, {}, {}}, std::string("cannot open: ") + std::strerror(errno));
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw FormError({path, {}, {}, {}}, "cannot read the file");
  return Parse(text.str(), path);
}

}  // namespace kv::forms
