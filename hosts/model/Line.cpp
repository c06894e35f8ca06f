/*
 * The two end points are kept apart from the control's box: setting them stores them, places the
 * box around them, then calls the points hook.
 */
#include "model/Line.h"

#include <algorithm>
#include <cmath>

namespace kv::model {

Line::Line(model::Surface& surface, Control& container, host::Surface::Layout l, int16_t index)
    : Control(Kind::Line, &surface, &container, l, index),
      x1_(l.left),
      y1_(l.top),
      x2_(l.left + l.width),
      y2_(l.top + l.height) {}

void Line::SetPoints(host::Twips x1, host::Twips y1, host::Twips x2, host::Twips y2) {
  if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_) return;
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  // Example: (100, 50) to (20, 80) places left 20, top 50, width 80, height 30.
  Place(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
  ShowPoints();
}

void Line::SetBorderColor(OleColor c) {
  if (c == borderColor_) return;
  borderColor_ = c;
  ShowBorderColor();
}

}  // namespace kv::model
