#pragma once

#include <string>
#include <vector>

#include "model/Control.h"

namespace kv::model {

// A single-selection, unsorted list box. A position that holds no entry raises error 5
// (ListIndex accepts -1 for none). Removing the selected entry leaves none selected and
// removing one above it keeps the same entry selected, both without Click; Clear selects
// none. The user selects with a click on an entry or the Up and Down keys; a changed
// selection raises Click.
class ListBox : public Control, public host::ListBox {
 public:
  ListBox(model::Surface& surface, Control& container, host::Surface::Layout l, int16_t index);

  void AddItem(std::string_view text) override;  // 6 beyond 32,767 entries
  void RemoveItem(int16_t i) override;           // 5
  void Clear() override;
  std::string List(int16_t i) const override;               // 5
  void SetList(int16_t i, std::string_view text) override;  // 5
  int16_t ListCount() const override;
  int16_t ListIndex() const override { return listIndex_; }
  void SetListIndex(int16_t i) override;  // 5 outside -1…ListCount-1
  int16_t SelCount() const override { return listIndex_ >= 0 ? 1 : 0; }

  // A click on the list itself selects nothing; the user picks an entry (SetListIndex).
  void UserClick() override {}
  bool UserKeyDown(int16_t keyCode, int16_t shift) override;

 protected:
  // Entry `i` was added at the end, removed, or given new text; all entries went.
  virtual void ShowAdded(int16_t /*i*/) {}
  virtual void ShowRemoved(int16_t /*i*/) {}
  virtual void ShowEntry(int16_t /*i*/) {}
  virtual void ShowCleared() {}
  virtual void ShowSelection() {}

 private:
  size_t At(int16_t i) const;
  std::vector<std::string> entries_;
  int16_t listIndex_ = -1;
};

}  // namespace kv::model
