#pragma once

#include <cstdint>

namespace kv {

class OptionItem;

// The events of an option collection (see OptionCol), raised synchronously; a listener
// may call back into the collection, and change the selection, from any of them.
class OptionColListener {
 public:
  virtual ~OptionColListener() = default;
  virtual void ItemAdded(OptionItem& /*NewEl*/) {}
  virtual void ItemRemoved(int32_t /*ControlIndex*/) {}
  // After a change of selection: the position of the item just selected, or 0 when the
  // change selected nothing (an item's Enabled was assigned, or Selected set to false).
  virtual void Refresh(int16_t /*NewSelect*/) {}
  virtual void Cleared() {}
  // After a move has put the item back at its new position. Not a published event: the
  // item stays a member, so a listening control keeps its button (see CheckColListener).
  virtual void ItemMoved(OptionItem& /*item*/) {}
};

}  // namespace kv
