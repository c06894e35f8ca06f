#pragma once

#include "common/Object.h"

namespace kv {

// What a property frame asks of the page it shows.
class PropertyPage : public Object {
 public:
  // The designer's selection changed: load from the first selected control.
  virtual void SelectionChanged() = 0;
  // Write the page's edits into the first selected control.
  virtual void ApplyChanges() = 0;
};

}  // namespace kv
