#pragma once

#include <cstdint>
#include <string_view>

#include "common/RefCounted.h"
#include "common/host/Dialogs.h"
#include "items/CheckColListener.h"
#include "items/CheckItem.h"
#include "items/ItemCollection.h"

namespace kv {

enum CheckFindConstants : int32_t { cfcCaption = 1, cfcTag = 2, cfcItemData = 3 };

// The ordered collection of a check list's items (its ListItems). Besides the members
// every item collection has (see ItemCollection), it counts the checked items and raises
// Refresh for its items whenever one's Checked or Enabled is assigned.
class CheckCol : public ItemCollection<CheckCol, CheckItem, CheckColListener> {
 public:
  // A new, empty collection; `dialogs` is where its trapping members show their errors.
  static Ref<CheckCol> Create(host::Dialogs& dialogs);

  std::string_view ClassName() const override { return "CheckCol"; }

  // The number of checked items.
  int16_t CheckedCount() const;

  // Internal: raises Refresh. Called by the items.
  void NotifyRefresh();

 private:
  friend class ItemCollection<CheckCol, CheckItem, CheckColListener>;
  static constexpr std::string_view kTagPrefix = "CheckCol.CheckCol.";
  // Only IndexFromControlIndex appends IndexCountText to its tag here; Item does not.
  static constexpr bool kItemTagCarriesIndexCount = false;

  explicit CheckCol(host::Dialogs& dialogs);
};

extern template class ItemCollection<CheckCol, CheckItem, CheckColListener>;

}  // namespace kv
