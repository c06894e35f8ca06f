/*
 * Splits a line into words by skipping blanks and handing each word to ReadProgram for the first
 * word and ReadArgument for the rest; each reader returns the index where its word ended, and
 * splitting resumes there.
 */
#include "common/CommandLine.h"

namespace kv {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The program word: no backslash rules, a quote only toggles quoting.
size_t ReadProgram(std::string_view line, size_t i, std::string& word) {
  bool quoted = false;
  for (; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (IsBlank(c) && !quoted) {
      break;
    } else {
      word += c;
    }
  }
  return i;
}

size_t ReadArgument(std::string_view line, size_t i, std::string& word) {
  bool quoted = false;
  while (i < line.size()) {
    const char c = line[i];
    // A run of backslashes is counted whole: two backslashes then a quote give one backslash and
    // leave the quote to toggle quoting, three give one backslash and a literal quote, and a run
    // not followed by a quote is kept as it is.
    if (c == '\\') {
      size_t n = 0;
      while (i < line.size() && line[i] == '\\') ++n, ++i;
      if (i < line.size() && line[i] == '"') {
        word.append(n / 2, '\\');
        if (n % 2 == 1) {
          word += '"';
          ++i;
        }
        // With an even count the quote is read by the next turn of the loop.
      } else {
        word.append(n, '\\');
      }
      continue;
    }
    if (c == '"') {
      // Inside quotes a doubled quote becomes one literal quote, and quoting stays on.
      if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
        word += '"';
        i += 2;
        continue;
      }
      quoted = !quoted;
      ++i;
      continue;
    }
    if (IsBlank(c) && !quoted) break;
    word += c;
    ++i;
  }
  return i;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  bool first = true;
  for (;;) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size()) break;
    std::string word;
    i = first ? ReadProgram(line, i, word) : ReadArgument(line, i, word);
    words.push_back(std::move(word));
    first = false;
  }
  return words;
}

}  // namespace kv
