#pragma once

#include "sim/SimControl.h"

namespace kv::sim {

// A simulated line from (X1, Y1) to (X2, Y2); the layout it is created with gives the
// points (left, top) and (left + width, top + height). Left, Top, Width and Height read
// the box around the points; Move raises 438, SetPoints places the line.
class SimLine : public SimControl, public host::Line {
 public:
  SimLine(SimSurface& surface, SimControl& container, host::Surface::Layout l);

  host::Twips X1() const override { return x1_; }
  host::Twips Y1() const override { return y1_; }
  host::Twips X2() const override { return x2_; }
  host::Twips Y2() const override { return y2_; }
  void SetPoints(host::Twips x1, host::Twips y1, host::Twips x2, host::Twips y2) override;
  OleColor BorderColor() const override { return borderColor_; }
  void SetBorderColor(OleColor c) override { borderColor_ = c; }

 private:
  host::Twips x1_, y1_, x2_, y2_;
  OleColor borderColor_ = color::WindowText;
};

}  // namespace kv::sim
