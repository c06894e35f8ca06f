// The component's side of the dual interfaces, written from its tables by kvidl; do
// not edit. A test writes it again and compares. Every slot hands its arguments to
// the one generic forwarding of DualFacetOf with its row in the interface's table.
// clang-format off
#pragma once

#include <memory>

#include "component/DualFacet.h"
#include "component/KvListsInterfaces.h"

namespace kv::component::dual {

// Slot classes bind each typed vtable entry to one row of the interface's table. The first
// argument of Forward is that row's index into iface.members, so the slot order and the table
// order must agree exactly.
class OptionListSlots final : public DualFacetOf<IOptionList> {
 public:
  using DualFacetOf::DualFacetOf;
  // An object result passes through the void** overload of ToSlot, which queries the object for
  // its class's interface. A none result leaves the out pointer null.
  HRESULT get_ListItems(IOptionCol** pRetVal) override { return Forward(0, pRetVal); }
  // nullptr as Out marks a row with no result, and Forward then skips the out-parameter checks.
  // The object argument is unwrapped through the IUnknown overload of FromSlot.
  HRESULT putref_ListItems(IOptionCol* NewValue) override { return Forward(1, nullptr, NewValue); }
  HRESULT get_SelectedItem(IOptionItem** pRetVal) override { return Forward(2, pRetVal); }
  HRESULT putref_SelectedItem(IOptionItem* NewValue) override { return Forward(3, nullptr, NewValue); }
  // An enum result is converted as an int32 and then cast to the enum type.
  HRESULT get_BorderStyle(BorderStyleConstants* pRetVal) override { return Forward(4, pRetVal); }
  HRESULT put_BorderStyle(BorderStyleConstants NewValue) override { return Forward(5, nullptr, NewValue); }
  // Only a get slot exists for ItemsPerCol in this interface.
  HRESULT get_ItemsPerCol(int16_t* pRetVal) override { return Forward(6, pRetVal); }
  HRESULT get_Caption(BSTR* pRetVal) override { return Forward(7, pRetVal); }
  HRESULT put_Caption(BSTR NewValue) override { return Forward(8, nullptr, NewValue); }
  // Here the put row (9) comes before the get row (10), the reverse of most pairs, and the indices
  // follow the table.
  HRESULT put_TopRow(int16_t NewValue) override { return Forward(9, nullptr, NewValue); }
  HRESULT get_TopRow(int16_t* pRetVal) override { return Forward(10, pRetVal); }
  HRESULT get_VisibleRows(int16_t* pRetVal) override { return Forward(11, pRetVal); }
  // A row with neither arguments nor result gets an empty argument list.
  HRESULT Refresh() override { return Forward(12, nullptr); }
  // The Str argument goes in as row 13's only parameter, and its float result is written to
  // pRetVal.
  HRESULT TextWidth(BSTR Str, float* pRetVal) override { return Forward(13, pRetVal, Str); }
  HRESULT TextHeight(BSTR Str, float* pRetVal) override { return Forward(14, pRetVal, Str); }
  // In this interface MousePointer is an int32; CheckList's is an int16.
  HRESULT get_MousePointer(int32_t* pRetVal) override { return Forward(15, pRetVal); }
  HRESULT put_MousePointer(int32_t NewValue) override { return Forward(16, nullptr, NewValue); }
  // VARIANT_BOOL reaches FromSlot as int16_t, so the row's Bool type decides whether it becomes
  // true/false.
  HRESULT get_Enabled(VARIANT_BOOL* pRetVal) override { return Forward(17, pRetVal); }
  HRESULT put_Enabled(VARIANT_BOOL NewValue) override { return Forward(18, nullptr, NewValue); }
  // In this interface Spacing is an int32; CheckList's is an int16.
  HRESULT get_Spacing(int32_t* pRetVal) override { return Forward(19, pRetVal); }
  HRESULT put_Spacing(int32_t NewValue) override { return Forward(20, nullptr, NewValue); }
  HRESULT AboutBox() override { return Forward(21, nullptr); }
  // A font result is handed out through the font interface, not a library class interface.
  HRESULT get_Font(IFontDisp** pRetVal) override { return Forward(22, pRetVal); }
  HRESULT putref_Font(IFontDisp* NewValue) override { return Forward(23, nullptr, NewValue); }
  // OLE_COLOR travels as uint32_t and keeps its bits in an int32 value.
  HRESULT get_BackColor(OLE_COLOR* pRetVal) override { return Forward(24, pRetVal); }
  HRESULT put_BackColor(OLE_COLOR NewValue) override { return Forward(25, nullptr, NewValue); }
  HRESULT get_ForeColor(OLE_COLOR* pRetVal) override { return Forward(26, pRetVal); }
  HRESULT put_ForeColor(OLE_COLOR NewValue) override { return Forward(27, nullptr, NewValue); }
  HRESULT get_Columns(int16_t* pRetVal) override { return Forward(28, pRetVal); }
  HRESULT put_Columns(int16_t NewValue) override { return Forward(29, nullptr, NewValue); }
  HRESULT get_ScrollBars(VARIANT_BOOL* pRetVal) override { return Forward(30, pRetVal); }
  HRESULT put_ScrollBars(VARIANT_BOOL NewValue) override { return Forward(31, nullptr, NewValue); }
};

// In this collection, Add is row 0; in OptionColSlots, FindItem takes row 0.
class CheckColSlots final : public DualFacetOf<ICheckCol> {
 public:
  using DualFacetOf::DualFacetOf;
  // Caption is the single argument, and the new item comes back as ICheckItem.
  HRESULT Add(BSTR Caption, ICheckItem** pRetVal) override { return Forward(0, pRetVal, Caption); }
  HRESULT Clear() override { return Forward(1, nullptr); }
  HRESULT get_Count(int16_t* pRetVal) override { return Forward(2, pRetVal); }
  // The three arguments are pushed in slot order: the VARIANT by FromCom, the enum as an int32,
  // and StartIndex as an int16.
  HRESULT FindItem(VARIANT sSearchValue, CheckFindConstants SearchValue, int16_t StartIndex, ICheckItem** pRetVal) override { return Forward(3, pRetVal, sSearchValue, SearchValue, StartIndex); }
  // The VARIANT key lets a client pass either kind of value that Coerce accepts for the row's
  // parameter.
  HRESULT get_Index(VARIANT Key, int16_t* pRetVal) override { return Forward(4, pRetVal, Key); }
  // The key is parameter 0 and the new value is parameter 1, both coerced to those rows' types.
  HRESULT put_Index(VARIANT Key, int16_t NewValue) override { return Forward(5, nullptr, Key, NewValue); }
  HRESULT get_NewIndex(int16_t* pRetVal) override { return Forward(6, pRetVal); }
  // The Bool result is written as VARIANT_TRUE or VARIANT_FALSE.
  HRESULT Exists(VARIANT Key, VARIANT_BOOL* pRetVal) override { return Forward(7, pRetVal, Key); }
  HRESULT Item(int16_t Index, ICheckItem** pRetVal) override { return Forward(8, pRetVal, Index); }
  HRESULT Remove(int16_t Index) override { return Forward(9, nullptr, Index); }
  // A method with only an out parameter, forwarded like a get.
  HRESULT CheckedCount(int16_t* pRetVal) override { return Forward(10, pRetVal); }
};

// Row order here starts with Index, so the same names have different row numbers than in
// OptionItemSlots.
class CheckItemSlots final : public DualFacetOf<ICheckItem> {
 public:
  using DualFacetOf::DualFacetOf;
  HRESULT get_Index(int16_t* pRetVal) override { return Forward(0, pRetVal); }
  HRESULT get_Caption(BSTR* pRetVal) override { return Forward(1, pRetVal); }
  HRESULT put_Caption(BSTR NewValue) override { return Forward(2, nullptr, NewValue); }
  HRESULT get_Enabled(VARIANT_BOOL* pRetVal) override { return Forward(3, pRetVal); }
  HRESULT put_Enabled(VARIANT_BOOL NewValue) override { return Forward(4, nullptr, NewValue); }
  HRESULT get_ItemData(int32_t* pRetVal) override { return Forward(5, pRetVal); }
  HRESULT put_ItemData(int32_t NewValue) override { return Forward(6, nullptr, NewValue); }
  HRESULT get_Checked(VARIANT_BOOL* pRetVal) override { return Forward(7, pRetVal); }
  HRESULT put_Checked(VARIANT_BOOL NewValue) override { return Forward(8, nullptr, NewValue); }
  HRESULT get_Tag(BSTR* pRetVal) override { return Forward(9, pRetVal); }
  HRESULT put_Tag(BSTR NewValue) override { return Forward(10, nullptr, NewValue); }
};

// FindItem comes before Add here, so every row index is shifted from the matching CheckColSlots
// slot.
class OptionColSlots final : public DualFacetOf<IOptionCol> {
 public:
  using DualFacetOf::DualFacetOf;
  HRESULT FindItem(VARIANT sSearchValue, OptionFindConstants SearchValue, int16_t StartIndex, IOptionItem** pRetVal) override { return Forward(0, pRetVal, sSearchValue, SearchValue, StartIndex); }
  HRESULT Add(BSTR Caption, IOptionItem** pRetVal) override { return Forward(1, pRetVal, Caption); }
  HRESULT Clear() override { return Forward(2, nullptr); }
  HRESULT get_Count(int16_t* pRetVal) override { return Forward(3, pRetVal); }
  HRESULT get_Index(VARIANT Key, int16_t* pRetVal) override { return Forward(4, pRetVal, Key); }
  HRESULT put_Index(VARIANT Key, int16_t NewValue) override { return Forward(5, nullptr, Key, NewValue); }
  HRESULT get_NewIndex(int16_t* pRetVal) override { return Forward(6, pRetVal); }
  HRESULT Exists(VARIANT Key, VARIANT_BOOL* pRetVal) override { return Forward(7, pRetVal, Key); }
  HRESULT Item(int16_t Index, IOptionItem** pRetVal) override { return Forward(8, pRetVal, Index); }
  HRESULT Remove(int16_t Index) override { return Forward(9, nullptr, Index); }
};

// Enabled takes rows 0 and 1 here, ahead of Caption and Index.
class OptionItemSlots final : public DualFacetOf<IOptionItem> {
 public:
  using DualFacetOf::DualFacetOf;
  HRESULT get_Enabled(VARIANT_BOOL* pRetVal) override { return Forward(0, pRetVal); }
  HRESULT put_Enabled(VARIANT_BOOL NewValue) override { return Forward(1, nullptr, NewValue); }
  HRESULT get_Caption(BSTR* pRetVal) override { return Forward(2, pRetVal); }
  HRESULT put_Caption(BSTR NewValue) override { return Forward(3, nullptr, NewValue); }
  HRESULT get_Index(int16_t* pRetVal) override { return Forward(4, pRetVal); }
  HRESULT get_ItemData(int32_t* pRetVal) override { return Forward(5, pRetVal); }
  HRESULT put_ItemData(int32_t NewValue) override { return Forward(6, nullptr, NewValue); }
  HRESULT get_Tag(BSTR* pRetVal) override { return Forward(7, pRetVal); }
  HRESULT put_Tag(BSTR NewValue) override { return Forward(8, nullptr, NewValue); }
};

// Rows for shared names differ from OptionListSlots; for example, get_Caption is row 3 here and
// row 7 there.
class CheckListSlots final : public DualFacetOf<ICheckList> {
 public:
  using DualFacetOf::DualFacetOf;
  HRESULT get_ListItems(ICheckCol** pRetVal) override { return Forward(0, pRetVal); }
  HRESULT putref_ListItems(ICheckCol* NewValue) override { return Forward(1, nullptr, NewValue); }
  HRESULT get_ItemsPerCol(int16_t* pRetVal) override { return Forward(2, pRetVal); }
  HRESULT get_Caption(BSTR* pRetVal) override { return Forward(3, pRetVal); }
  HRESULT put_Caption(BSTR NewValue) override { return Forward(4, nullptr, NewValue); }
  HRESULT TextWidth(BSTR Str, float* pRetVal) override { return Forward(5, pRetVal, Str); }
  HRESULT TextHeight(BSTR Str, float* pRetVal) override { return Forward(6, pRetVal, Str); }
  HRESULT Refresh() override { return Forward(7, nullptr); }
  HRESULT get_Columns(int16_t* pRetVal) override { return Forward(8, pRetVal); }
  HRESULT put_Columns(int16_t NewValue) override { return Forward(9, nullptr, NewValue); }
  // This interface's MousePointer is an int16, so the int16 overloads convert it.
  HRESULT get_MousePointer(int16_t* pRetVal) override { return Forward(10, pRetVal); }
  HRESULT put_MousePointer(int16_t NewValue) override { return Forward(11, nullptr, NewValue); }
  HRESULT get_BorderStyle(BorderStyleConstants* pRetVal) override { return Forward(12, pRetVal); }
  HRESULT put_BorderStyle(BorderStyleConstants NewValue) override { return Forward(13, nullptr, NewValue); }
  HRESULT get_BackColor(OLE_COLOR* pRetVal) override { return Forward(14, pRetVal); }
  HRESULT put_BackColor(OLE_COLOR NewValue) override { return Forward(15, nullptr, NewValue); }
  HRESULT get_ForeColor(OLE_COLOR* pRetVal) override { return Forward(16, pRetVal); }
  HRESULT put_ForeColor(OLE_COLOR NewValue) override { return Forward(17, nullptr, NewValue); }
  HRESULT get_Enabled(VARIANT_BOOL* pRetVal) override { return Forward(18, pRetVal); }
  HRESULT put_Enabled(VARIANT_BOOL NewValue) override { return Forward(19, nullptr, NewValue); }
  // This interface's Spacing is an int16.
  HRESULT get_Spacing(int16_t* pRetVal) override { return Forward(20, pRetVal); }
  HRESULT put_Spacing(int16_t NewValue) override { return Forward(21, nullptr, NewValue); }
  HRESULT AboutBox() override { return Forward(22, nullptr); }
  HRESULT get_Font(IFontDisp** pRetVal) override { return Forward(23, pRetVal); }
  // putref takes the font object by reference through the IUnknown overload of FromSlot.
  HRESULT putref_Font(IFontDisp* NewValue) override { return Forward(24, nullptr, NewValue); }
};

// The facet answering `iface` for an object, or none when the interface has no slots
// beyond those of IDispatch.
inline std::unique_ptr<DualFacet> MakeDualFacet(const InterfaceDesc& iface, com::IDispatch& outer, IObjectAccess& access) {
  // The IID chooses the slot class, tried in this fixed order.
  if (iface.iid == IID_IOptionList) return std::make_unique<OptionListSlots>(outer, access, iface);
  if (iface.iid == IID_ICheckCol) return std::make_unique<CheckColSlots>(outer, access, iface);
  if (iface.iid == IID_ICheckItem) return std::make_unique<CheckItemSlots>(outer, access, iface);
  if (iface.iid == IID_IOptionCol) return std::make_unique<OptionColSlots>(outer, access, iface);
  if (iface.iid == IID_IOptionItem) return std::make_unique<OptionItemSlots>(outer, access, iface);
  if (iface.iid == IID_ICheckList) return std::make_unique<CheckListSlots>(outer, access, iface);
  // An IID not listed here gives no facet.
  return nullptr;
}

}  // namespace kv::component::dual
