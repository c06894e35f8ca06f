/*
 * Implements the members both item kinds share: the position found by scanning the parent, and
 * Enabled's notification.
 */
#include "items/ListItem.h"

#include "common/Conversions.h"
#include "items/CheckCol.h"
#include "items/OptionCol.h"

namespace kv {

template <class Col>
ListItem<Col>::ListItem() = default;

template <class Col>
ListItem<Col>::~ListItem() = default;

template <class Col>
int16_t ListItem<Col>::Index() const {
  // A detached item has no parent, so the next line raises 91.
  const Ref<Col> parent = Parent();
  const int16_t count = parent->Count();
  for (int32_t i = 1; i <= count; ++i)
    if (parent->Item(ToInt16(i)).Get() == this) return ToInt16(i);
  return 0;
}

template <class Col>
void ListItem<Col>::SetEnabled(bool v) {
  enabled_ = v;
  NotifyParent();
}

template <class Col>
Ref<Col> ListItem<Col>::Parent() const {
  // Converts the internal reference into a counted one for the caller.
  return parent_.Strong();
}

template <class Col>
void ListItem<Col>::SetParent(const Ref<Col>& p) {
  parent_.Set(p.Get());
}

template class ListItem<CheckCol>;
template class ListItem<OptionCol>;

}  // namespace kv
