#pragma once

#include <QFont>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kv::qt {

// Text widths in pixels, measured with Qt's font metrics and kept per font and string
// in a bounded least-recently-used map: a layout that fits the same captions in the
// same font on every pass measures each of them once. The bound holds the captions of
// the largest list (32,767 items, the most a 16-bit index counts) with room to spare. Lines are
// separated by CR LF, LF or CR; the width of a text is that of its widest line.
class TextMeasureCache {
 public:
  explicit TextMeasureCache(size_t capacity = 65536) : capacity_(capacity) {}

  // `fontKey` identifies the font (QFont::key()).
  double Width(const QFont& font, const std::string& fontKey, std::string_view text);
  // The height of the text's lines in pixels: one line for "".
  static double Height(const QFont& font, std::string_view text);

  // How many measurements reached Qt (cache misses) since the start.
  uint64_t Measurements() const { return measurements_; }
  size_t Size() const { return entries_.size(); }

 private:
  using Order = std::list<const std::string*>;  // keys of `entries_`
  struct Entry {
    double width;
    Order::iterator position;
  };
  size_t capacity_;
  Order order_;  // most recent first
  std::unordered_map<std::string, Entry> entries_;
  uint64_t measurements_ = 0;
};

}  // namespace kv::qt
