/*
 * Keeps a list box's entries and its selected index, where -1 means nothing is selected. Every
 * item index passes through At, which raises InvalidProcedureCall outside 0 to count − 1. Changing
 * the selection raises Click, and the Up and Down keys move it within the list.
 */
#include "sim/SimListBox.h"

#include "common/Conversions.h"
#include "common/Error.h"

namespace kv::sim {

size_t SimListBox::At(int16_t i) const {
  if (i < 0 || static_cast<size_t>(i) >= entries_.size()) Raise(errc::InvalidProcedureCall);
  return static_cast<size_t>(i);
}

void SimListBox::AddItem(std::string_view text) {
  // ToInt16 is called only for its range check, so adding an entry that would push the count past
  // the int16 range raises before anything is stored.
  ToInt16(static_cast<int64_t>(entries_.size()) + 1);
  entries_.emplace_back(text);
}

void SimListBox::RemoveItem(int16_t i) {
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(At(i)));
  // Removing the selected entry clears the selection without a Click; removing an entry above it
  // shifts the index down so the same entry stays selected.
  if (i == listIndex_)
    listIndex_ = -1;
  else if (i < listIndex_)
    --listIndex_;
}

void SimListBox::Clear() {
  entries_.clear();
  listIndex_ = -1;
}

std::string SimListBox::List(int16_t i) const {
  return entries_[At(i)];
}

void SimListBox::SetList(int16_t i, std::string_view text) {
  entries_[At(i)] = std::string(text);
}

int16_t SimListBox::ListCount() const {
  return static_cast<int16_t>(entries_.size());
}

void SimListBox::SetListIndex(int16_t i) {
  // -1 is always accepted. Re-selecting the current index returns before Click.
  if (i != -1) At(i);
  if (i == listIndex_) return;
  listIndex_ = i;
  RaiseClick();
}

bool SimListBox::UserKeyDown(int16_t keyCode, int16_t /*shift*/) {
  const int count = ListCount();
  if (count == 0 || (keyCode != host::key::Up && keyCode != host::key::Down)) return false;
  int next = keyCode == host::key::Down ? listIndex_ + 1 : listIndex_ - 1;
  // With nothing selected, either arrow selects the first entry. With 3 entries and index 2, Down
  // gives 3, which is clamped to 2, so SetListIndex returns without a Click.
  if (listIndex_ < 0) next = 0;
  if (next < 0) next = 0;
  if (next >= count) next = count - 1;
  SetListIndex(static_cast<int16_t>(next));
  return true;
}

}  // namespace kv::sim
