/*
 * Creates check collections and adds what only they have: a count of the checked items, and
 * Refresh, which items raise through NotifyRefresh.
 */
#include "items/CheckCol.h"

#include <algorithm>

#include "common/Conversions.h"

namespace kv {

CheckCol::CheckCol(host::Dialogs& dialogs) : ItemCollection(dialogs) {}

Ref<CheckCol> CheckCol::Create(host::Dialogs& dialogs) {
  return Ref<CheckCol>(new CheckCol(dialogs));
}

int16_t CheckCol::CheckedCount() const {
  // Scans Members, not Item, so no trap or error report runs.
  const auto& members = Members();
  return ToInt16(static_cast<int64_t>(std::count_if(
      members.begin(), members.end(), [](const Ref<CheckItem>& item) { return item->Checked(); })));
}

void CheckCol::NotifyRefresh() {
  RaiseEvent(&CheckColListener::Refresh);
}

}  // namespace kv
