#pragma once

#include <vector>

#include "common/Object.h"

namespace kv::host {

// The property frame that shows a property page, as the page sees it.
class PropertyPageSite {
 public:
  virtual ~PropertyPageSite() = default;
  // The controls selected in the designer, the first one first.
  virtual std::vector<Ref<Object>> SelectedControls() = 0;
  // The page's Changed flag: set after every completed edit, it makes the frame offer
  // Apply and later ask the page to apply its changes.
  virtual bool Changed() const = 0;
  virtual void SetChanged(bool v) = 0;
};

}  // namespace kv::host
