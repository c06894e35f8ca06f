#pragma once

#include <string>

#include "model/Control.h"

namespace kv::model {

// A text label: a caption that takes no focus; a user's click raises Click. It shows its
// own mouse pointer.
class Label : public Control, public host::Label {
 public:
  Label(model::Surface& surface, Control& container, host::Surface::Layout l, int16_t index);

  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view v) override;
  int16_t MousePointer() const override { return mousePointer_; }
  void SetMousePointer(int16_t v) override;  // 380 for an unknown pointer
  std::string Text() const override { return caption_; }

 protected:
  virtual void ShowCaption() {}
  virtual void ShowMousePointer() {}

 private:
  std::string caption_;
  int16_t mousePointer_ = 0;
};

}  // namespace kv::model
