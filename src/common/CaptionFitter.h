#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Font.h"

namespace kv {

// Fits the captions of a control's buttons (see FitCaption) and remembers each button's
// last fitting. Fitting measures a caption character by character, but its result
// depends only on the caption, the width and the font the control measures in: a button
// whose three are as at its last fitting takes the same result without measuring again,
// so a layout pass over unchanged buttons measures nothing.
class CaptionFitter {
 public:
  using Measure = std::function<float(std::string_view)>;
  explicit CaptionFitter(Measure measure) : measure_(std::move(measure)) {}

  // The caption of button `box` fitted to `width`, measured in `font` (the font `measure`
  // uses; none means it cannot be compared, so nothing is reused). Errors of the
  // measuring and of the width arithmetic reach the caller, and nothing is remembered.
  const std::string& Fit(int16_t box, std::string_view caption, int16_t width,
                         const Ref<Font>& font);
  // Measures every caption again from now on.
  void ForgetAll() { fittings_.clear(); }

 private:
  struct Fitting {
    bool valid = false;
    const Font* font = nullptr;
    FontDescription description;
    std::string caption;
    int16_t width = 0;
    std::string fitted;
  };
  Measure measure_;
  std::vector<Fitting> fittings_;  // by button index
};

}  // namespace kv
