#pragma once

#include <memory>
#include <string>

#include "qt/QtSurface.h"

namespace kv::qt {

// The surface of a property page: a window of its own until a property frame puts it
// somewhere; visible and enabled from the start.
class QtPropertyPage : public QtSurface, public host::PropertyPageSurface {
 public:
  QtPropertyPage(std::shared_ptr<QtContext> ctx, host::Twips width, host::Twips height);

  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view v) override;

 private:
  std::string caption_;
};

}  // namespace kv::qt
