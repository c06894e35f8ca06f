/*
 * Caches one fitted caption per button slot: Fit compares the stored caption, width, font object
 * and font description with the request, and calls FitCaption only when one of them differs.
 */
#include "common/CaptionFitter.h"

#include "common/FitCaption.h"

namespace kv {

const std::string& CaptionFitter::Fit(int16_t box, std::string_view caption, int16_t width,
                                      const Ref<Font>& font) {
  // Negative box numbers share slot 0.
  const size_t slot = static_cast<size_t>(box < 0 ? 0 : box);
  if (slot >= fittings_.size()) fittings_.resize(slot + 1);
  Fitting& f = fittings_[slot];
  const bool same = f.valid && font && f.font == font.Get() && f.description == font->Get() &&
                    f.width == width && f.caption == caption;
  if (!same) {
    // Marked invalid first, so a throw from FitCaption leaves the slot unmatched for the next
    // call.
    f.valid = false;
    f.fitted = FitCaption(caption, width, measure_);
    f.caption = caption;
    f.width = width;
    f.font = font.Get();
    if (font) f.description = font->Get();
    f.valid = font != nullptr;
  }
  return f.fitted;
}

}  // namespace kv
