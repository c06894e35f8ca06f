/*
 * Computes the simulated text measure: text is split into lines at CR LF, CR or LF, each line
 * counts its grapheme clusters with an ICU character break iterator, and width and height are
 * scaled from those counts.
 */
#include "sim/SimTextMetrics.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace kv::sim {

namespace {
// A CR LF pair makes one break, and a trailing break adds an empty last line, so "a\r\nb\n" gives
// three lines and "" gives one.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

double Scale(const kv::Font& font) {
  return font.Size() / SimTextMetrics::kDefaultSize;
}
}  // namespace

int SimTextMetrics::Graphemes(std::string_view line) {
  if (line.empty()) return 0;
  const icu::UnicodeString u = icu::UnicodeString::fromUTF8(
      icu::StringPiece(line.data(), static_cast<int32_t>(line.size())));
  UErrorCode status = U_ZERO_ERROR;
  // One iterator is made per thread on first use; if making it failed, code points are counted
  // instead.
  thread_local std::unique_ptr<icu::BreakIterator> it(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  if (!it) return u.countChar32();
  it->setText(u);
  int count = 0;
  // Each boundary after the start ends one cluster.
  for (int32_t p = it->next(); p != icu::BreakIterator::DONE; p = it->next()) ++count;
  return count;
}

float SimTextMetrics::Width(std::string_view text, const kv::Font& font) {
  int widest = 0;
  for (std::string_view line : Lines(text)) widest = std::max(widest, Graphemes(line));
  const double bold = font.Bold() ? kBoldFactor : 1.0;
  // Example: "ab\r\ncde" at 8.25 pt is 3 × 90 = 270 twips wide, or 297 in bold.
  return static_cast<float>(widest * kCharWidth * Scale(font) * bold);
}

float SimTextMetrics::Height(std::string_view text, const kv::Font& font) {
  return static_cast<float>(static_cast<double>(Lines(text).size()) * kLineHeight * Scale(font));
}

}  // namespace kv::sim
