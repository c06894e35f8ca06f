#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/Object.h"
#include "common/RefCounted.h"

namespace kv {

// What a check item and an option item have in common: the caption, the enabled state,
// the two values that belong to the host program, the hidden control index and the
// counted reference to the collection that holds the item. `Col` is the collection type;
// include its header to use `Parent()`.
//
// A member's `Parent` belongs to the collection–item reference cycle and is held as an
// internal reference, so the collection can break the cycle when nobody else holds it.
template <class Col>
class ListItem : public Object {
 public:
  ~ListItem() override;

  // The item's position, found by scanning the collection. Raises 91 when detached.
  int16_t Index() const;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view v) { caption_ = v; }

  bool Enabled() const { return enabled_; }
  // Stores the value, then tells the collection, on every assignment (an unchanged value
  // too). Raises 91, after storing, when the item is detached.
  void SetEnabled(bool v);

  int32_t ItemData() const { return itemData_; }
  void SetItemData(int32_t v) { itemData_ = v; }

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string_view v) { tag_ = v; }

  // Hidden: the index of the item's button in the control's button array.
  int16_t ControlIndex() const { return controlIndex_; }
  void SetControlIndex(int16_t v) { controlIndex_ = v; }

  // Hidden: the collection that holds the item; none once the item was taken out.
  Ref<Col> Parent() const;
  void SetParent(const Ref<Col>& p);

 protected:
  ListItem();
  // Tells the collection that a state its listener shows was assigned. Raises 91 when
  // the item is detached.
  virtual void NotifyParent() = 0;

 private:
  std::string caption_;
  bool enabled_ = true;
  int32_t itemData_ = 0;
  std::string tag_;
  int16_t controlIndex_ = 0;
  InternalRef<Col> parent_;
};

}  // namespace kv
