#pragma once

#include <cstdint>

namespace kv {

class CheckItem;

// The events of a check collection (see CheckCol), raised synchronously; a listener may
// call back into the collection from any of them.
class CheckColListener {
 public:
  virtual ~CheckColListener() = default;
  // After Add: the new item is a member at the last position and NewIndex names it.
  virtual void ItemAdded(CheckItem& /*NewEl*/) {}
  // After Remove: the item is no longer a member and Count is already one less.
  virtual void ItemRemoved(int32_t /*ControlIndex*/) {}
  // After an item's Checked or Enabled was assigned.
  virtual void Refresh() {}
  // After Clear has removed every item.
  virtual void Cleared() {}
  // After a move has put the item back at its new position (NewIndex is 0 by then).
  // This is not one of the published events that automation clients see: the item stays
  // a member throughout, so a listening control keeps its box and only lays the boxes out
  // again. Announcing ItemRemoved instead would make it drop the box of a member item.
  virtual void ItemMoved(CheckItem& /*item*/) {}
};

}  // namespace kv
