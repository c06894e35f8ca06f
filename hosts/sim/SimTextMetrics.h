#pragma once

#include <string_view>

#include "common/Font.h"

namespace kv::sim {

// The simulated platform's text measurement, exact so that tests can work widths out by
// hand. At the default size of 8.25 pt every user-perceived character (grapheme cluster)
// is 90 twips wide and every line 195 twips high; both scale linearly with the size
// (size / 8.25), and bold makes characters 10 % wider (not taller). Lines are separated
// by CR LF, CR or LF: the width is that of the widest line, the height one line's height
// times the number of lines ("" is one line high and 0 wide).
class SimTextMetrics {
 public:
  static constexpr double kCharWidth = 90;
  static constexpr double kLineHeight = 195;
  static constexpr double kDefaultSize = 8.25;
  static constexpr double kBoldFactor = 1.1;

  static float Width(std::string_view text, const kv::Font& font);
  static float Height(std::string_view text, const kv::Font& font);
  // The number of user-perceived characters of one line.
  static int Graphemes(std::string_view line);
};

}  // namespace kv::sim
