#pragma once

#include <string>

#include "model/Surface.h"

namespace kv::model {

// The surface of a property page, shown by a property frame; visible and enabled from the
// start.
class PropertyPage : public model::Surface, public host::PropertyPageSurface {
 public:
  // Error 380 for a negative size.
  PropertyPage(host::Twips width, host::Twips height);

  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view v) override;

 protected:
  virtual void ShowCaption() {}

 private:
  std::string caption_;
};

}  // namespace kv::model
