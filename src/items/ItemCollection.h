#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/EventSource.h"
#include "common/Object.h"
#include "common/RefCounted.h"
#include "common/Variant.h"
#include "common/host/Dialogs.h"

namespace kv {

// The ordered, 1-based collection that the check and the option collection share:
// positions, control indices, key resolution, search, moves, and the events that tell a
// listening control what changed. `Col` is the collection class itself (it names the
// tags), `ItemT` its item class and `Listener` its event interface.
//
// Every event is raised synchronously while the collection holds a reference to itself,
// and no routine keeps a position or an iterator across an event, so a listener may add,
// remove, move or select from inside any event.
//
// Trapping members report their failures with `ShowError` on the dialogs given at
// creation, tagged "<Class>.<Class>.<Routine>", and return their default.
template <class Col, class ItemT, class Listener>
class ItemCollection : public Object {
 public:
  ~ItemCollection() override;

  // Appends a new item with the next control index and raises ItemAdded. Traps
  // "<Class>.<Class>.Add" (overflow 6 once control index 32,767 has been handed out: then
  // nothing is added) and returns none when the item was not yet appended.
  Ref<ItemT> Add(std::string_view Caption);
  // Removes every item front to back, each with its ItemRemoved, then raises Cleared.
  // Traps "<Class>.<Class>.Clear".
  void Clear();
  int16_t Count() const;
  // The first item from StartIndex (0: from 1) whose caption, tag or item data equals
  // sSearchValue; none when nothing matches. Raises 9 for a StartIndex outside 1 to
  // Count, 0x80040000 "Invalid SearchValue specified" for a SearchValue other than
  // 1 (caption), 2 (tag), 3 (item data), 13 for a non-numeric value with item data, and
  // 6 for a value outside the 32-bit range.
  Ref<ItemT> FindItem(const Variant& sSearchValue, int32_t SearchValue = 1, int16_t StartIndex = 0);
  // A numeric Key is returned as a position, unchecked; other keys give the position of
  // the first caption match, 0 when none. Raises 6 for a numeric Key outside 16 bits, 13
  // for a Key without a text form.
  int16_t Index(const Variant& Key);
  // Moves the item that Key names to NewPosition (after the last item when beyond it).
  // Raises 6 for a numeric Key outside 16 bits before anything changes, 9 for a
  // NewPosition below 1 while other items remain (nothing changes), and 91 when a numeric
  // Key names no item (after Item and Remove have reported it). A caption that matches
  // nothing changes nothing.
  void SetIndex(const Variant& Key, int16_t NewPosition);
  int16_t NewIndex() const { return newIndex_; }
  // Whether Key names a member. Traps "<Class>.<Class>.Exists" and then returns false.
  bool Exists(const Variant& Key);
  // The item at a position. Traps "<Class>.<Class>.Item" (the option collection adds the
  // index and count) and returns none for a position that holds no item (error 9).
  Ref<ItemT> Item(int16_t Index);
  // Takes out the item at a position and raises ItemRemoved with its control index.
  // Traps "<Class>.<Class>.Remove": a position that holds no item is reported by Item
  // (9) and then by Remove (91), and nothing changes.
  void Remove(int16_t Index);

  // Internal routines of the controls and the property pages.

  // The position of the item with that control index, 0 when none has it. Traps
  // "<Class>.<Class>.IndexFromControlIndex" followed by IndexCountText of ControlIndex.
  int16_t IndexFromControlIndex(int16_t ControlIndex);
  // Makes `item` a member again: before position Before, after position After, or at
  // the end when neither is given. Raises 91 for no item, 9 for a position outside 1 to
  // Count and 5 when both positions are given; a refused item is left untouched.
  void InsertItem(const Ref<ItemT>& item, std::optional<int16_t> Before = std::nullopt,
                  std::optional<int16_t> After = std::nullopt);
  // CR "Index=" value CR "Count=" count: the suffix of some tags.
  std::string IndexCountText(const Variant& value) const;
  void SetNewIndex(int16_t v) { newIndex_ = v; }
  void AddListener(Listener* l) { events_.Add(l); }
  void RemoveListener(Listener* l) { events_.Remove(l); }

 protected:
  explicit ItemCollection(host::Dialogs& dialogs);

  // Nobody outside holds the collection any more: detach every member silently, which
  // drops the items' references to the collection and so ends it.
  void OnOnlyInternalReferencesLeft() override;

  template <class... Params, class... Args>
  void RaiseEvent(void (Listener::*handler)(Params...), Args&&... args) {
    const Ref<ItemCollection> keepAlive(this);  // a listener may drop the last reference
    events_.Raise(handler, std::forward<Args>(args)...);
  }

  // The members in position order, for scans that raise nothing.
  const std::vector<Ref<ItemT>>& Members() const { return itemList_; }

 private:
  const Ref<ItemT>& itemAt(int16_t position) const;
  int16_t captionPosition(const Variant& key) const;
  void removeAt(int16_t index, bool announce);
  std::string routineTag(std::string_view routine) const;

  host::Dialogs& dialogs_;
  std::vector<Ref<ItemT>> itemList_;
  // Kept wider than 16 bits so that "every index handed out" (32,768) can be told apart.
  int32_t nextControlIndex_ = 1;
  int16_t newIndex_ = 0;
  EventSource<Listener> events_;
};

}  // namespace kv
