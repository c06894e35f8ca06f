/*
 * Reads and writes a font as a JSON object. FromJson checks each member, reports faults through
 * `fault` (which doesn't return), keeps the description's defaults for absent members and then
 * reconciles bold with weight; ToJson writes all eight members.
 */
#include "forms/FontEntry.h"

namespace kv::forms {

using Json = nlohmann::ordered_json;

FontDescription FontEntry::FromJson(const Json& value, const Fault& fault) {
  if (!value.is_object()) fault("", "a font is an object with Name, Size, Bold, ...");
  FontDescription d;
  bool boldGiven = false, weightGiven = false;
  for (const auto& entry : value.items()) {
    // Named copies rather than structured bindings: lambdas below capture them.
    const std::string& member = entry.key();
    const Json& v = entry.value();
    const auto wantBool = [&] {
      if (!v.is_boolean()) fault(member, "expected true or false");
      return v.get<bool>();
    };
    const auto wantInt = [&](int64_t lo, int64_t hi) {
      if (!v.is_number_integer()) fault(member, "expected a whole number");
      const int64_t n = v.get<int64_t>();
      // A huge unsigned number would wrap when read as int64_t, so it is reported here as written.
      if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(hi))
        fault(member, std::to_string(v.get<uint64_t>()) + " is out of range");
      if (n < lo || n > hi) fault(member, std::to_string(n) + " is out of range");
      return static_cast<int16_t>(n);
    };
    if (member == "Name") {
      if (!v.is_string() || v.get<std::string>().empty()) fault(member, "expected a font name");
      d.name = v.get<std::string>();
    } else if (member == "Size") {
      // Any number counts, fractions included, so 10.5 is kept as it is.
      if (!v.is_number() || v.get<double>() <= 0 || v.get<double>() > 2048)
        fault(member, "expected a size in points, above 0 and at most 2048");
      d.size = v.get<double>();
    } else if (member == "Bold") {
      d.bold = wantBool();
      boldGiven = true;
    } else if (member == "Italic") {
      d.italic = wantBool();
    } else if (member == "Underline") {
      d.underline = wantBool();
    } else if (member == "Strikethrough") {
      d.strikethrough = wantBool();
    } else if (member == "Weight") {
      d.weight = wantInt(0, 1000);
      weightGiven = true;
    } else if (member == "Charset") {
      d.charset = wantInt(0, 255);
    } else {
      fault(member, "unknown font member");
    }
  }
  // Weight decides when it is given: 600 makes bold true and 599 false. Bold alone gives weight
  // 700 or 400.
  if (weightGiven)
    d.bold = d.weight >= 600;
  else if (boldGiven)
    d.weight = d.bold ? 700 : 400;
  return d;
}

Json FontEntry::ToJson(const FontDescription& f) {
  // ordered_json keeps this insertion order in the written file.
  Json j = Json::object();
  j["Name"] = f.name;
  j["Size"] = f.size;
  j["Bold"] = f.bold;
  j["Italic"] = f.italic;
  j["Underline"] = f.underline;
  j["Strikethrough"] = f.strikethrough;
  j["Weight"] = f.weight;
  j["Charset"] = f.charset;
  return j;
}

}  // namespace kv::forms
