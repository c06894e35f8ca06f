#pragma once

#include <cstdint>
#include <string>

#include "common/EventSource.h"
#include "common/Object.h"

namespace kv {

class Font;

// Told when a shared font object changes, so that every control showing it follows.
class FontListener {
 public:
  virtual ~FontListener() = default;
  virtual void FontChanged(Font& font) = 0;
};

// What a font object describes.
struct FontDescription {
  std::string name = "Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  int16_t weight = 400;
  int16_t charset = 0;
  bool operator==(const FontDescription&) const = default;
};

// A shared font object: a control hands the same object to its frame and every button,
// and a change of the object reaches all of them.
class Font : public Object {
 public:
  using Description = FontDescription;

  static Ref<Font> Create(Description d = {});
  std::string_view ClassName() const override { return "Font"; }

  const Description& Get() const { return d_; }
  const std::string& Name() const { return d_.name; }
  double Size() const { return d_.size; }
  bool Bold() const { return d_.bold; }
  bool Italic() const { return d_.italic; }
  bool Underline() const { return d_.underline; }
  bool Strikethrough() const { return d_.strikethrough; }
  int16_t Weight() const { return d_.weight; }
  int16_t Charset() const { return d_.charset; }

  void SetName(std::string v);
  void SetSize(double v);  // error 380 for a size not above 0
  void SetBold(bool v);    // keeps Weight in step (700 / 400)
  void SetItalic(bool v);
  void SetUnderline(bool v);
  void SetStrikethrough(bool v);
  void SetWeight(int16_t v);  // keeps Bold in step (bold from 600)
  void SetCharset(int16_t v);
  void Set(const Description& d);

  // A new font object with the same description (a container's "Font" entry is a copy).
  Ref<Font> Clone() const { return Create(d_); }

  void AddListener(FontListener* l) { listeners_.Add(l); }
  void RemoveListener(FontListener* l) { listeners_.Remove(l); }

 private:
  explicit Font(Description d) : d_(std::move(d)) {}
  void Changed(Description next);
  Description d_;
  EventSource<FontListener> listeners_;
};

}  // namespace kv
