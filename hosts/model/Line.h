#pragma once

#include "model/Control.h"

namespace kv::model {

// A straight line from (X1, Y1) to (X2, Y2), drawn in BorderColor; the layout it is
// created with gives the points (left, top) and (left + width, top + height). Left, Top,
// Width and Height read the box around the points; Move raises 438, SetPoints places the
// line.
class Line : public Control, public host::Line {
 public:
  Line(model::Surface& surface, Control& container, host::Surface::Layout l, int16_t index);

  host::Twips X1() const override { return x1_; }
  host::Twips Y1() const override { return y1_; }
  host::Twips X2() const override { return x2_; }
  host::Twips Y2() const override { return y2_; }
  void SetPoints(host::Twips x1, host::Twips y1, host::Twips x2, host::Twips y2) override;
  OleColor BorderColor() const override { return borderColor_; }
  void SetBorderColor(OleColor c) override;

 protected:
  // The points moved (the box around them follows through ShowGeometry first).
  virtual void ShowPoints() {}
  virtual void ShowBorderColor() {}

 private:
  host::Twips x1_, y1_, x2_, y2_;
  OleColor borderColor_ = color::WindowText;
};

}  // namespace kv::model
