#pragma once

#include <memory>
#include <string>

#include "qt/QtControl.h"

namespace kv::qt {

// A label on a QLabel: plain text from the top left, wrapped at word boundaries, lines
// broken at CR LF; "&x" marks an access key and "&&" is an ampersand. It takes no focus;
// a user's click raises Click; it shows its own mouse pointer.
class QtLabel : public QtControl, public host::Label {
 public:
  QtLabel(std::shared_ptr<QtContext> ctx, QtSurface& surface, QtControl& container,
          host::Surface::Layout l, int16_t index);

  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view v) override;
  int16_t MousePointer() const override { return mousePointer_; }
  void SetMousePointer(int16_t v) override;  // 380 for an unknown pointer

 private:
  std::string caption_;
  int16_t mousePointer_ = 0;
};

}  // namespace kv::qt
