/*
 * Entries are held in a vector and the selection as an index, -1 for none; every positional access
 * goes through At, which raises for a position with no entry, and each change calls its platform
 * hook.
 */
#include "model/ListBox.h"

#include "common/Conversions.h"
#include "common/Error.h"

namespace kv::model {

ListBox::ListBox(model::Surface& surface, Control& container, host::Surface::Layout l,
                 int16_t index)
    : Control(Kind::ListBox, &surface, &container, l, index) {}

size_t ListBox::At(int16_t i) const {
  if (i < 0 || static_cast<size_t>(i) >= entries_.size()) Raise(errc::InvalidProcedureCall);
  return static_cast<size_t>(i);
}

void ListBox::AddItem(std::string_view text) {
  // Raises before the insertion, so the vector never grows past 32,767 entries.
  ToInt16(static_cast<int64_t>(entries_.size()) + 1);  // error 6 beyond 32,767 entries
  entries_.emplace_back(text);
  ShowAdded(static_cast<int16_t>(entries_.size() - 1));
}

void ListBox::RemoveItem(int16_t i) {
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(At(i)));
  // Keeps the same entry selected: with entry 3 selected, removing entry 1 moves listIndex_ to 2.
  if (i == listIndex_)
    listIndex_ = -1;
  else if (i < listIndex_)
    --listIndex_;
  ShowRemoved(i);
  ShowSelection();
}

void ListBox::Clear() {
  entries_.clear();
  listIndex_ = -1;
  ShowCleared();
}

std::string ListBox::List(int16_t i) const {
  return entries_[At(i)];
}

void ListBox::SetList(int16_t i, std::string_view text) {
  std::string& entry = entries_[At(i)];
  if (entry == text) return;
  entry = std::string(text);
  ShowEntry(i);
}

int16_t ListBox::ListCount() const {
  return static_cast<int16_t>(entries_.size());
}

void ListBox::SetListIndex(int16_t i) {
  // At is called only to validate; -1 skips the check.
  if (i != -1) At(i);
  if (i == listIndex_) return;
  listIndex_ = i;
  ShowSelection();
  RaiseClick();
}

bool ListBox::UserKeyDown(int16_t keyCode, int16_t /*shift*/) {
  const int count = ListCount();
  if (count == 0 || (keyCode != host::key::Up && keyCode != host::key::Down)) return false;
  int next = keyCode == host::key::Down ? listIndex_ + 1 : listIndex_ - 1;
  // With nothing selected either arrow picks the first entry; otherwise the step stops at the
  // ends, so Up at 0 stays 0 and SetListIndex then raises no Click.
  if (listIndex_ < 0) next = 0;
  if (next < 0) next = 0;
  if (next >= count) next = count - 1;
  SetListIndex(static_cast<int16_t>(next));
  return true;
}

}  // namespace kv::model
