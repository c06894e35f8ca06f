#pragma once

#include <cstdint>
#include <string_view>

#include "common/RefCounted.h"
#include "common/host/Dialogs.h"
#include "items/ItemCollection.h"
#include "items/OptionColListener.h"
#include "items/OptionItem.h"

namespace kv {

enum OptionFindConstants : int32_t { ofcCaption = 1, ofcTag = 2, ofcItemData = 3 };

// The ordered collection of an option list's items (its ListItems). Besides the members
// every item collection has (see ItemCollection), it keeps at most one item Selected:
// when one becomes selected it clears all the others and then raises Refresh once, with
// the new item's position.
class OptionCol : public ItemCollection<OptionCol, OptionItem, OptionColListener> {
 public:
  // A new, empty collection; `dialogs` is where its trapping members show their errors.
  static Ref<OptionCol> Create(host::Dialogs& dialogs);

  std::string_view ClassName() const override { return "OptionCol"; }

  // Internal, called by the items: when NewSelect is above 0 clears Selected on every
  // other item, then raises Refresh(NewSelect). A call from inside another (the items it
  // clears call back) does nothing.
  void NotifySelect(int16_t NewSelect);
  // Internal: the position of that very object, 0 when it is not a member.
  int16_t IndexOfItem(const OptionItem* item) const;

 private:
  friend class ItemCollection<OptionCol, OptionItem, OptionColListener>;
  static constexpr std::string_view kTagPrefix = "OptionCol.OptionCol.";
  // Item reports the position asked for and the count along with its tag here.
  static constexpr bool kItemTagCarriesIndexCount = true;

  explicit OptionCol(host::Dialogs& dialogs);

  bool inNotify_ = false;  // re-entry guard of NotifySelect, not a lock
};

extern template class ItemCollection<OptionCol, OptionItem, OptionColListener>;

}  // namespace kv
