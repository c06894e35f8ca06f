/*
 * Stores the check state and then has the collection raise Refresh on each assignment.
 */
#include "items/CheckItem.h"

#include "items/CheckCol.h"

namespace kv {

void CheckItem::SetChecked(bool v) {
  checked_ = v;
  NotifyParent();
}

void CheckItem::NotifyParent() {
  Parent()->NotifyRefresh();
}

}  // namespace kv
