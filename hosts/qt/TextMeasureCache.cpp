/*
 * Measures text with QFontMetricsF one line at a time. Widths are cached by font and text in a
 * map, together with a list ordered by recent use. Each entry holds its list position, so a hit
 * moves to the front in constant time.
 */
#include "qt/TextMeasureCache.h"

#include <QFontMetricsF>

#include <algorithm>

namespace kv::qt {

namespace {
template <class F>
void ForEachLine(std::string_view text, F&& f) {
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    f(text.substr(start, i - start));
    // CR LF counts as one break, so "a\r\nb" gives the lines "a" and "b" with no empty line
    // between them.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // The text after the last break is always a line, so "" has one line and "a\n" has two.
  f(text.substr(start));
}
}  // namespace

double TextMeasureCache::Width(const QFont& font, const std::string& fontKey,
                               std::string_view text) {
  std::string key;
  key.reserve(fontKey.size() + 1 + text.size());
  key += fontKey;
  // The NUL keeps the font key and the text apart in the combined key.
  key += '\0';
  key += text;
  if (auto it = entries_.find(key); it != entries_.end()) {
    order_.splice(order_.begin(), order_, it->second.position);
    return it->second.width;
  }
  ++measurements_;
  const QFontMetricsF metrics(font);
  double width = 0;
  ForEachLine(text, [&](std::string_view line) {
    width = std::max(width, metrics.horizontalAdvance(QString::fromUtf8(
                                line.data(), static_cast<qsizetype>(line.size()))));
  });
  // When the cache is full, the least recently used entry is evicted before the new one is
  // inserted.
  if (entries_.size() >= capacity_ && !order_.empty()) {
    entries_.erase(entries_.find(*order_.back()));
    order_.pop_back();
  }
  auto [it, added] = entries_.emplace(std::move(key), Entry{width, {}});
  // The list keeps pointers to the map's own keys; these stay valid when the map rehashes.
  order_.push_front(&it->first);
  it->second.position = order_.begin();
  return width;
}

double TextMeasureCache::Height(const QFont& font, std::string_view text) {
  const QFontMetricsF metrics(font);
  int lines = 0;
  ForEachLine(text, [&](std::string_view) { ++lines; });
  // Three lines give one line height plus two line spacings.
  return metrics.height() + (lines - 1) * metrics.lineSpacing();
}

}  // namespace kv::qt
