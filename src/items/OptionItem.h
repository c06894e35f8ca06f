#pragma once

#include "items/ListItem.h"

namespace kv {

class OptionCol;
class OptionColListener;
template <class Col, class ItemT, class Listener>
class ItemCollection;

// One entry of an option list. Instead of a check state it has the hidden Selected flag,
// which its collection keeps set on at most one member. Only OptionCol::Add creates items.
class OptionItem : public ListItem<OptionCol> {
 public:
  std::string_view ClassName() const override { return "OptionItem"; }

  // Hidden: whether the item is the chosen one.
  bool Selected() const { return selected_; }
  // Does nothing for the value the item already has. Otherwise stores it and lets the
  // collection clear the other items (when true) and raise Refresh once. Raises 91, after
  // storing, when the item is detached.
  void SetSelected(bool v);

 private:
  friend class ItemCollection<OptionCol, OptionItem, OptionColListener>;
  OptionItem() = default;
  // An assignment of Enabled selects nothing: Refresh(0).
  void NotifyParent() override;

  bool selected_ = false;
};

extern template class ListItem<OptionCol>;

}  // namespace kv
