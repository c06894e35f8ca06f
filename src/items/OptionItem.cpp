/*
 * Passes Selected and Enabled changes on to the collection's NotifySelect.
 */
#include "items/OptionItem.h"

#include "items/OptionCol.h"

namespace kv {

void OptionItem::SetSelected(bool v) {
  if (v == selected_) return;
  selected_ = v;
  // A cleared item reports 0, so Refresh selects nothing.
  Parent()->NotifySelect(v ? Index() : int16_t{0});
}

void OptionItem::NotifyParent() {
  Parent()->NotifySelect(0);
}

}  // namespace kv
