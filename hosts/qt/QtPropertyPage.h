#pragma once

#include <memory>

#include "model/PropertyPage.h"
#include "qt/QtSurfaceControl.h"

namespace kv::qt {

// The surface of a property page: a window of its own until a property frame puts it
// somewhere; its caption is the window's title.
class QtPropertyPage : public QtSurfaceControl<model::PropertyPage> {
 public:
  // Error 380 for a negative size.
  QtPropertyPage(std::shared_ptr<QtContext> ctx, host::Twips width, host::Twips height);

 protected:
  void ShowCaption() override;
};

}  // namespace kv::qt
