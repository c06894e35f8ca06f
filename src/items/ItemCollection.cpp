#include "items/ItemCollection.h"

#include "common/Conversions.h"
#include "common/Error.h"
#include "common/ErrorReporting.h"
#include "common/Text.h"
#include "items/CheckCol.h"
#include "items/OptionCol.h"

namespace kv {

namespace {
// The search kinds of FindItem; both find enumerations use these numbers.
constexpr int32_t kFindCaption = 1;
constexpr int32_t kFindTag = 2;
constexpr int32_t kFindItemData = 3;
static_assert(cfcCaption == kFindCaption && cfcTag == kFindTag && cfcItemData == kFindItemData);
static_assert(ofcCaption == kFindCaption && ofcTag == kFindTag && ofcItemData == kFindItemData);
}  // namespace

template <class Col, class ItemT, class Listener>
ItemCollection<Col, ItemT, Listener>::ItemCollection(host::Dialogs& dialogs) : dialogs_(dialogs) {}

template <class Col, class ItemT, class Listener>
ItemCollection<Col, ItemT, Listener>::~ItemCollection() = default;

template <class Col, class ItemT, class Listener>
std::string ItemCollection<Col, ItemT, Listener>::routineTag(std::string_view routine) const {
  return std::string(Col::kTagPrefix) + std::string(routine);
}

template <class Col, class ItemT, class Listener>
const Ref<ItemT>& ItemCollection<Col, ItemT, Listener>::itemAt(int16_t position) const {
  if (position < 1 || position > Count()) Raise(errc::SubscriptOutOfRange);
  return itemList_[position - 1];
}

// Keys that read as numbers name positions, so only a non-numeric key is matched against
// the captions; an item captioned "3" is therefore not found by caption here.
template <class Col, class ItemT, class Listener>
int16_t ItemCollection<Col, ItemT, Listener>::captionPosition(const Variant& key) const {
  const std::string text = ToText(key);
  const int16_t count = Count();
  for (int32_t i = 1; i <= count; ++i)
    if (TextEquals(itemList_[i - 1]->Caption(), text)) return ToInt16(i);
  return 0;
}

template <class Col, class ItemT, class Listener>
Ref<ItemT> ItemCollection<Col, ItemT, Listener>::Add(std::string_view Caption) {
  const Ref<ItemCollection> keepAlive(this);
  Ref<ItemT> result;
  Trap(dialogs_, routineTag("Add"), [&] {
    // The counter is 16-bit and an index is never handed out twice: once 32,767 is gone
    // the conversion overflows (6), before an item exists, so nothing half-made is left.
    const int16_t controlIndex = ToInt16(nextControlIndex_);
    Ref<ItemT> item(new ItemT());
    item->SetParent(Ref<Col>(static_cast<Col*>(this)));
    item->SetCaption(Caption);
    item->SetControlIndex(controlIndex);
    ++nextControlIndex_;
    itemList_.push_back(item);
    result = item;
    newIndex_ = Count();
    RaiseEvent(&Listener::ItemAdded, *item);
  });
  return result;
}

template <class Col, class ItemT, class Listener>
void ItemCollection<Col, ItemT, Listener>::Clear() {
  const Ref<ItemCollection> keepAlive(this);
  Trap(dialogs_, routineTag("Clear"), [&] {
    // Count is read once: a listener that adds items while they are removed keeps its
    // additions, and one that removes items makes the surplus Remove calls report.
    const int16_t count = Count();
    for (int32_t i = 0; i < count; ++i) Remove(1);
    RaiseEvent(&Listener::Cleared);
  });
}

template <class Col, class ItemT, class Listener>
int16_t ItemCollection<Col, ItemT, Listener>::Count() const {
  return ToInt16(static_cast<int64_t>(itemList_.size()));
}

template <class Col, class ItemT, class Listener>
Ref<ItemT> ItemCollection<Col, ItemT, Listener>::FindItem(const Variant& sSearchValue,
                                                          int32_t SearchValue, int16_t StartIndex) {
  int32_t start = 1;
  if (StartIndex != 0) {
    if (StartIndex < 1 || StartIndex > Count()) Raise(errc::SubscriptOutOfRange);
    start = StartIndex;
  }
  auto firstFrom = [&](auto matches) -> Ref<ItemT> {
    for (int32_t i = start; i <= Count(); ++i)
      if (matches(*itemList_[i - 1])) return itemList_[i - 1];
    return {};
  };
  switch (SearchValue) {
    case kFindCaption: {
      const std::string text = ToText(sSearchValue);
      return firstFrom([&](const ItemT& it) { return TextEquals(it.Caption(), text); });
    }
    case kFindTag: {
      const std::string text = ToText(sSearchValue);
      return firstFrom([&](const ItemT& it) { return TextEquals(it.Tag(), text); });
    }
    case kFindItemData:
      if (!IsNumeric(sSearchValue)) Raise(errc::TypeMismatch);
      // Converted at each comparison: a value beyond 32 bits overflows only when there
      // is an item to compare it with.
      return firstFrom([&](const ItemT& it) { return it.ItemData() == ToInt32(sSearchValue); });
    default:
      Raise(errc::ObjectDefined, "Invalid SearchValue specified");
  }
}

template <class Col, class ItemT, class Listener>
int16_t ItemCollection<Col, ItemT, Listener>::Index(const Variant& Key) {
  if (IsNumeric(Key)) return ToInt16(Key);
  return captionPosition(Key);
}

template <class Col, class ItemT, class Listener>
void ItemCollection<Col, ItemT, Listener>::SetIndex(const Variant& Key, int16_t NewPosition) {
  const Ref<ItemCollection> keepAlive(this);
  int16_t position = 0;
  if (IsNumeric(Key)) {
    position = ToInt16(Key);
  } else {
    position = captionPosition(Key);
    if (position == 0) return;
  }
  const Ref<ItemT> item = Item(position);
  // The new position is checked while the item is still in place, so a refused move
  // changes nothing. A key that names no item skips the check: Remove reports it below
  // and InsertItem then raises 91 for the missing item.
  if (item && NewPosition < 1 && Count() > 1) Raise(errc::SubscriptOutOfRange);
  // The move announces no ItemRemoved: a listening control would unload the button of
  // an item that stays a member. It announces ItemMoved once the item is back.
  removeAt(position, false);
  const int16_t remaining = Count();
  if (remaining == 0)
    InsertItem(item);
  else if (NewPosition <= remaining)
    InsertItem(item, NewPosition);
  else
    InsertItem(item, std::nullopt, remaining);
  RaiseEvent(&Listener::ItemMoved, *item);
}

template <class Col, class ItemT, class Listener>
bool ItemCollection<Col, ItemT, Listener>::Exists(const Variant& Key) {
  bool result = false;
  Trap(dialogs_, routineTag("Exists"), [&] {
    if (IsNumeric(Key)) {
      const int32_t position = ToInt32(Key);
      result = position >= 1 && position <= Count();
    } else {
      result = captionPosition(Key) != 0;
    }
  });
  return result;
}

template <class Col, class ItemT, class Listener>
Ref<ItemT> ItemCollection<Col, ItemT, Listener>::Item(int16_t Index) {
  Ref<ItemT> result;
  const auto tag = [&] {
    std::string t = routineTag("Item");
    if constexpr (Col::kItemTagCarriesIndexCount) t += IndexCountText(Variant(Index));
    return t;
  };
  Trap(dialogs_, tag, [&] { result = itemAt(Index); });
  return result;
}

template <class Col, class ItemT, class Listener>
void ItemCollection<Col, ItemT, Listener>::Remove(int16_t Index) {
  removeAt(Index, true);
}

// The steps of Remove, with its tag; a move takes its item out through them without the
// announcement.
template <class Col, class ItemT, class Listener>
void ItemCollection<Col, ItemT, Listener>::removeAt(int16_t index, bool announce) {
  const Ref<ItemCollection> keepAlive(this);
  Trap(dialogs_, routineTag("Remove"), [&] {
    const Ref<ItemT> item = Item(index);
    const int32_t controlIndex = item->ControlIndex();  // 91 when Item delivered none
    item->SetParent(nullptr);
    itemList_.erase(itemList_.begin() + (index - 1));
    newIndex_ = 0;
    if (announce) RaiseEvent(&Listener::ItemRemoved, controlIndex);
  });
}

template <class Col, class ItemT, class Listener>
int16_t ItemCollection<Col, ItemT, Listener>::IndexFromControlIndex(int16_t ControlIndex) {
  int16_t result = 0;
  const auto tag = [&] {
    return routineTag("IndexFromControlIndex") + IndexCountText(Variant(ControlIndex));
  };
  Trap(dialogs_, tag, [&] {
    const int16_t count = Count();
    for (int32_t i = 1; i <= count; ++i) {
      if (itemList_[i - 1]->ControlIndex() == ControlIndex) {
        result = ToInt16(i);
        return;
      }
    }
  });
  return result;
}

template <class Col, class ItemT, class Listener>
void ItemCollection<Col, ItemT, Listener>::InsertItem(const Ref<ItemT>& item,
                                                      std::optional<int16_t> Before,
                                                      std::optional<int16_t> After) {
  ItemT& inserted = *item;
  if (Before && After) Raise(errc::InvalidProcedureCall);
  const std::optional<int16_t> anchor = Before ? Before : After;
  if (anchor && (*anchor < 1 || *anchor > Count())) Raise(errc::SubscriptOutOfRange);
  const int32_t slot = Before ? *Before - 1 : After ? *After : Count();
  inserted.SetParent(Ref<Col>(static_cast<Col*>(this)));
  itemList_.insert(itemList_.begin() + slot, item);
}

template <class Col, class ItemT, class Listener>
std::string ItemCollection<Col, ItemT, Listener>::IndexCountText(const Variant& value) const {
  return "\rIndex=" + ToText(value) + "\rCount=" + std::to_string(Count());
}

template <class Col, class ItemT, class Listener>
void ItemCollection<Col, ItemT, Listener>::OnOnlyInternalReferencesLeft() {
  const Ref<ItemCollection> keepAlive(this);  // ends the collection on leaving
  const std::vector<Ref<ItemT>> members = std::move(itemList_);
  itemList_.clear();
  for (const Ref<ItemT>& item : members) item->SetParent(nullptr);
}

template class ItemCollection<CheckCol, CheckItem, CheckColListener>;
template class ItemCollection<OptionCol, OptionItem, OptionColListener>;

}  // namespace kv
