#pragma once

#include <string>

#include "model/Control.h"

namespace kv::model {

// A frame: a captioned border that holds controls; BorderStyle 1 at creation.
class Frame : public Control, public host::Frame {
 public:
  Frame(model::Surface& surface, Control& container, host::Surface::Layout l, int16_t index);

  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view v) override;
  int16_t BorderStyle() const override { return borderStyle_; }
  void SetBorderStyle(int16_t v) override;  // 380 outside 0…1
  std::string Text() const override { return caption_; }

 protected:
  virtual void ShowCaption() {}
  virtual void ShowBorderStyle() {}

 private:
  std::string caption_;
  int16_t borderStyle_ = 1;
};

}  // namespace kv::model
