#pragma once

#include "items/ListItem.h"

namespace kv {

class CheckCol;
class CheckColListener;
template <class Col, class ItemT, class Listener>
class ItemCollection;

// One entry of a check list: a caption with a check state. Only CheckCol::Add creates
// items; an item taken out of its collection lives on, detached, while a client holds it.
class CheckItem : public ListItem<CheckCol> {
 public:
  std::string_view ClassName() const override { return "CheckItem"; }

  bool Checked() const { return checked_; }
  // Stores the value, then the collection raises Refresh, on every assignment (an
  // unchanged value too). Raises 91, after storing, when the item is detached.
  void SetChecked(bool v);

 private:
  friend class ItemCollection<CheckCol, CheckItem, CheckColListener>;
  CheckItem() = default;
  void NotifyParent() override;

  bool checked_ = false;
};

extern template class ListItem<CheckCol>;

}  // namespace kv
