/*
 * Keeps a line's end points and its control box in step: the constructor derives the points from
 * the layout, and SetPoints derives the box back from the points.
 */
#include "sim/SimLine.h"

#include <algorithm>
#include <cmath>

namespace kv::sim {

SimLine::SimLine(SimSurface& surface, SimControl& container, host::Surface::Layout l)
    : SimControl(Kind::Line, &surface, &container, l, -1),
      x1_(l.left),
      y1_(l.top),
      x2_(l.left + l.width),
      y2_(l.top + l.height) {}

void SimLine::SetPoints(host::Twips x1, host::Twips y1, host::Twips x2, host::Twips y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  // Points (500, 100) and (200, 300) give a box at left 200, top 100, width 300, height 200.
  Place(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}

}  // namespace kv::sim
