/*
 * Gives locale-aware, case-blind equality and grapheme-safe trimming of UTF-8 text through ICU;
 * the collator and break iterator are created once per thread and then reused.
 */
#include "common/Text.h"

#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>
#include <string_view>

namespace kv {

namespace {

icu::Collator* CaseBlindCollator() {
  // Built on first use in each thread; secondary strength makes case irrelevant but keeps accents
  // distinct, and if the default locale fails the root collation is tried.
  thread_local std::unique_ptr<icu::Collator> collator = [] {
    // The POSIX locale's collation orders by code point, which would make case count;
    // a user without a real locale gets the root collation instead.
    icu::Locale locale = icu::Locale::getDefault();
    if (std::string_view(locale.getName()).starts_with("en_US_POSIX"))
      locale = icu::Locale::getRoot();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(locale, status));
    if (U_FAILURE(status) || !c) {
      status = U_ZERO_ERROR;
      c.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
    if (c) c->setStrength(icu::Collator::SECONDARY);
    return c;
  }();
  return collator.get();
}

}  // namespace

bool TextEquals(std::string_view a, std::string_view b) {
  // Byte-equal strings skip the collator; a comparison that reports an error counts as not equal.
  if (a == b) return true;
  icu::Collator* c = CaseBlindCollator();
  UErrorCode status = U_ZERO_ERROR;
  const auto r = c->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
  return U_SUCCESS(status) && r == UCOL_EQUAL;
}

std::string DropLastCharacter(std::string_view text) {
  if (text.empty()) return {};
  const icu::UnicodeString u = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  UErrorCode status = U_ZERO_ERROR;
  thread_local std::unique_ptr<icu::BreakIterator> it(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  // Example: "Cafe" followed by a combining acute accent is five UTF-16 units; preceding(5)
  // returns 3, so "Caf" remains and the accent goes with its letter.
  int32_t cut = u.length() - 1;
  if (it) {
    it->setText(u);
    const int32_t prev = it->preceding(u.length());
    if (prev != icu::BreakIterator::DONE) cut = prev;
  }
  // Without a break iterator the cut is one unit back; this step keeps it off the middle of a
  // surrogate pair.
  if (cut > 0 && U16_IS_TRAIL(u.charAt(cut)) && U16_IS_LEAD(u.charAt(cut - 1))) --cut;
  std::string out;
  u.tempSubString(0, cut).toUTF8String(out);
  return out;
}

}  // namespace kv
