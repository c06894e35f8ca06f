#pragma once

#include "model/Control.h"

namespace kv::model {

// A vertical scroll bar: Min 0, Max 32,767, Value 0, SmallChange and LargeChange 1 at
// creation. Min may exceed Max (a reversed bar); Value stays between them. Change comes
// after every change of Value: an assignment, the user (the thumb, or Up/Down by
// SmallChange and Page Up/Page Down by LargeChange when focused), or a new Min or Max
// that brings Value into range; never for an assignment of the same value.
class ScrollBar : public Control, public host::ScrollBar {
 public:
  ScrollBar(model::Surface& surface, Control& container, host::Surface::Layout l, int16_t index);

  int16_t Min() const override { return min_; }
  void SetMin(int16_t v) override;
  int16_t Max() const override { return max_; }
  void SetMax(int16_t v) override;
  int16_t Value() const override { return value_; }
  void SetValue(int16_t v) override;  // 380 outside Min…Max
  int16_t SmallChange() const override { return smallChange_; }
  void SetSmallChange(int16_t v) override;  // 380 below 1
  int16_t LargeChange() const override { return largeChange_; }
  void SetLargeChange(int16_t v) override;  // 380 below 1

  // The lower and the higher of Min and Max.
  int Low() const { return min_ < max_ ? min_ : max_; }
  int High() const { return min_ < max_ ? max_ : min_; }

  // The user moves the thumb towards `v`; it stops at the ends.
  void UserScroll(int v);
  bool UserKeyDown(int16_t keyCode, int16_t shift) override;

 protected:
  // Min or Max changed (Value follows with its own hook when it moved).
  virtual void ShowRange() {}
  virtual void ShowValue() {}
  virtual void ShowSmallChange() {}
  virtual void ShowLargeChange() {}

 private:
  int16_t min_ = 0;
  int16_t max_ = 32767;
  int16_t value_ = 0;
  int16_t smallChange_ = 1;
  int16_t largeChange_ = 1;
};

}  // namespace kv::model
