#pragma once

#include <memory>

#include "qt/QtControl.h"

namespace kv::qt {

// A line from (X1, Y1) to (X2, Y2), drawn one pixel wide in BorderColor; the layout it
// is created with gives the points (left, top) and (left + width, top + height). Left,
// Top, Width and Height read the box around the points; Move raises 438, SetPoints
// places the line. It lets the mouse through to what lies below.
class QtLine : public QtControl, public host::Line {
 public:
  QtLine(std::shared_ptr<QtContext> ctx, QtSurface& surface, QtControl& container,
         host::Surface::Layout l, int16_t index);

  host::Twips X1() const override { return x1_; }
  host::Twips Y1() const override { return y1_; }
  host::Twips X2() const override { return x2_; }
  host::Twips Y2() const override { return y2_; }
  void SetPoints(host::Twips x1, host::Twips y1, host::Twips x2, host::Twips y2) override;
  OleColor BorderColor() const override { return borderColor_; }
  void SetBorderColor(OleColor c) override;

 protected:
  // The box around the points, one pixel more to the right and below for the pen.
  QRect PixelRect() const override;

 private:
  void ShowPoints();
  host::Twips x1_, y1_, x2_, y2_;
  OleColor borderColor_ = color::WindowText;
};

}  // namespace kv::qt
