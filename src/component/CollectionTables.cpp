// The default interfaces of the collections and items, bound to CheckCol, OptionCol,
// CheckItem and OptionItem.
#include "component/Guids.h"
#include "component/TypeLibrary.h"
#include "items/CheckCol.h"
#include "items/OptionCol.h"

namespace kv::component {

namespace {

using K = MemberKind;
namespace t = types;

// Flags shared by all four interface tables below; a change here alters every collection and item
// interface at once.
constexpr uint32_t kDefaultInterfaceFlags =
    flags::Hidden | flags::Dual | flags::NonExtensible | flags::OleAutomation;

// The empty Variant returned by each member that yields no value: Clear, Remove and every Let row.
Variant Nothing() {
  return {};
}
// The one value parameter of every Let row built by these helpers, named NewValue and carrying the
// property's own type, placed last in the parameter list.
ParamDesc Value(TypeRef type) {
  return {"NewValue", type};
}
// The lookup parameter of Index and Exists, typed Var so whatever Variant the caller gives is
// passed through to the collection.
ParamDesc Key() {
  return {"Key", t::Var};
}
// The positional parameter of Item and Remove, a 16-bit integer named Index, unlike the Variant
// key used by Index and Exists.
ParamDesc Position() {
  return {"Index", t::I2};
}

// The members both collections have; `Col` is the collection class, `item` its item
// interface and `find` its search enumeration. Identifiers differ and are given per row.
template <class Col>
struct CollectionRows {
  // Add reads its one argument as a string caption and reports the new item typed as the interface
  // named by `item`, such as _CheckItem.
  static MemberDesc Add(DISPID id, std::string_view item) {
    return {.name = "Add",
            .kind = K::Method,
            .dispid = id,
            .params = {{"Caption", t::Bstr}},
            .result = t::Object(item),
            .invoke = [](Object& o, const Args& a) { return Variant(Self<Col>(o).Add(a.Str(0))); }};
  }
  // Clear declares no parameters and leaves the result unset.
  static MemberDesc Clear(DISPID id) {
    return {.name = "Clear", .kind = K::Method, .dispid = id, .invoke = [](Object& o, const Args&) {
              Self<Col>(o).Clear();
              return Nothing();
            }};
  }
  // Count is a read-only property: only a Get row exists, with a 16-bit result.
  static MemberDesc Count(DISPID id) {
    return {.name = "Count",
            .kind = K::Get,
            .dispid = id,
            .result = t::I2,
            .invoke = [](Object& o, const Args&) { return Variant(Self<Col>(o).Count()); }};
  }
  // SearchValue is typed as the enumeration named by `find` and defaults to 1; StartIndex is
  // optional with no default given here.
  static MemberDesc FindItem(DISPID id, std::string_view item, std::string_view find) {
    return {.name = "FindItem",
            .kind = K::Method,
            .dispid = id,
            .params = {{"sSearchValue", t::Var},
                       {.name = "SearchValue",
                        .type = t::Enum(find),
                        .optional = true,
                        .defaultValue = 1},
                       {.name = "StartIndex", .type = t::I2, .optional = true}},
            .result = t::Object(item),
            .invoke = [](Object& o, const Args& a) {
              // Arguments are read by position: the search value as a Variant, the enumeration as
              // a 32-bit integer, and the start index as 16-bit.
              return Variant(Self<Col>(o).FindItem(a.Var(0), a.I4(1), a.I2(2)));
            }};
  }
  // The Get and Let rows of Index take the same dispid from the caller so the two form one
  // property; both tables pass one value twice.
  static MemberDesc IndexGet(DISPID id) {
    return {
        .name = "Index",
        .kind = K::Get,
        .dispid = id,
        .params = {Key()},
        .result = t::I2,
        .invoke = [](Object& o, const Args& a) { return Variant(Self<Col>(o).Index(a.Var(0))); }};
  }
  // The key comes first and NewValue last, so a.Var(0) is the key and a.I2(1) is the new index.
  static MemberDesc IndexLet(DISPID id) {
    return {.name = "Index",
            .kind = K::Let,
            .dispid = id,
            .params = {Key(), Value(t::I2)},
            .invoke = [](Object& o, const Args& a) {
              Self<Col>(o).SetIndex(a.Var(0), a.I2(1));
              return Nothing();
            }};
  }
  // NewIndex has no Let row anywhere in this file, so it stays read-only.
  static MemberDesc NewIndex(DISPID id) {
    return {.name = "NewIndex",
            .kind = K::Get,
            .dispid = id,
            .result = t::I2,
            .invoke = [](Object& o, const Args&) { return Variant(Self<Col>(o).NewIndex()); }};
  }
  // Exists looks up by the same Variant key as Index and answers with a Boolean.
  static MemberDesc Exists(DISPID id) {
    return {
        .name = "Exists",
        .kind = K::Method,
        .dispid = id,
        .params = {Key()},
        .result = t::Bool,
        .invoke = [](Object& o, const Args& a) { return Variant(Self<Col>(o).Exists(a.Var(0))); }};
  }
  // Item takes no dispid argument: it always uses DISPID_VALUE and the DefaultMember flag, so it
  // is the default member of both collections.
  static MemberDesc Item(std::string_view item) {
    return {.name = "Item",
            .kind = K::Method,
            .dispid = com::DISPID_VALUE,
            .params = {Position()},
            .result = t::Object(item),
            .flags = flags::DefaultMember,
            .invoke = [](Object& o, const Args& a) { return Variant(Self<Col>(o).Item(a.I2(0))); }};
  }
  // Remove goes by 16-bit position, not by key, and returns nothing.
  static MemberDesc Remove(DISPID id) {
    return {.name = "Remove",
            .kind = K::Method,
            .dispid = id,
            .params = {Position()},
            .invoke = [](Object& o, const Args& a) {
              Self<Col>(o).Remove(a.I2(0));
              return Nothing();
            }};
  }
};

// The members both items have, as property pairs.
template <class Item>
struct ItemRows {
  // Items expose Index read-only; only the collection's Index has a Let row.
  static MemberDesc Index(DISPID id) {
    return {.name = "Index",
            .kind = K::Get,
            .dispid = id,
            .result = t::I2,
            .invoke = [](Object& o, const Args&) { return Variant(Self<Item>(o).Index()); }};
  }
  // Each Get helper here has a Let twin; callers pass the same dispid to both, as the tables below
  // do, to keep them one property.
  static MemberDesc CaptionGet(DISPID id) {
    return {.name = "Caption",
            .kind = K::Get,
            .dispid = id,
            .result = t::Bstr,
            .invoke = [](Object& o, const Args&) { return Variant(Self<Item>(o).Caption()); }};
  }
  static MemberDesc CaptionLet(DISPID id) {
    return {.name = "Caption",
            .kind = K::Let,
            .dispid = id,
            .params = {Value(t::Bstr)},
            .invoke = [](Object& o, const Args& a) {
              Self<Item>(o).SetCaption(a.Str(0));
              return Nothing();
            }};
  }
  static MemberDesc EnabledGet(DISPID id) {
    return {.name = "Enabled",
            .kind = K::Get,
            .dispid = id,
            .result = t::Bool,
            .invoke = [](Object& o, const Args&) { return Variant(Self<Item>(o).Enabled()); }};
  }
  static MemberDesc EnabledLet(DISPID id) {
    return {.name = "Enabled",
            .kind = K::Let,
            .dispid = id,
            .params = {Value(t::Bool)},
            .invoke = [](Object& o, const Args& a) {
              Self<Item>(o).SetEnabled(a.Bool(0));
              return Nothing();
            }};
  }
  // ItemData is a 32-bit integer in both directions, read with I4.
  static MemberDesc ItemDataGet(DISPID id) {
    return {.name = "ItemData",
            .kind = K::Get,
            .dispid = id,
            .result = t::I4,
            .invoke = [](Object& o, const Args&) { return Variant(Self<Item>(o).ItemData()); }};
  }
  static MemberDesc ItemDataLet(DISPID id) {
    return {.name = "ItemData",
            .kind = K::Let,
            .dispid = id,
            .params = {Value(t::I4)},
            .invoke = [](Object& o, const Args& a) {
              Self<Item>(o).SetItemData(a.I4(0));
              return Nothing();
            }};
  }
  static MemberDesc TagGet(DISPID id) {
    return {.name = "Tag",
            .kind = K::Get,
            .dispid = id,
            .result = t::Bstr,
            .invoke = [](Object& o, const Args&) { return Variant(Self<Item>(o).Tag()); }};
  }
  static MemberDesc TagLet(DISPID id) {
    return {.name = "Tag",
            .kind = K::Let,
            .dispid = id,
            .params = {Value(t::Bstr)},
            .invoke = [](Object& o, const Args& a) {
              Self<Item>(o).SetTag(a.Str(0));
              return Nothing();
            }};
  }
};

using CC = CollectionRows<CheckCol>;
using OC = CollectionRows<OptionCol>;
using CI = ItemRows<CheckItem>;
using OI = ItemRows<OptionItem>;

}  // namespace

// Built once on the first call as a function-local static and returned by reference, so every
// caller shares one table.
const InterfaceDesc& CheckColInterface() {
  // CheckedCount is written inline because only this collection has it; it is a method with no
  // parameters and a 16-bit result.
  static const InterfaceDesc table{
      "_CheckCol",
      guid::ICheckCol,
      InterfaceKind::Dual,
      kDefaultInterfaceFlags,
      {
          CC::Add(0x60030003, "_CheckItem"),
          CC::Clear(0x60030005),
          CC::Count(0x68030002),
          CC::FindItem(0x60030008, "_CheckItem", "CheckFindConstants"),
          CC::IndexGet(0x68030001),
          CC::IndexLet(0x68030001),
          CC::NewIndex(0x68030000),
          CC::Exists(0x6003000a),
          CC::Item("_CheckItem"),
          CC::Remove(0x6003000d),
          {.name = "CheckedCount",
           .kind = K::Method,
           .dispid = 0x6003000e,
           .result = t::I2,
           .invoke = [](Object& o,
                        const Args&) { return Variant(Self<CheckCol>(o).CheckedCount()); }},
      }};
  return table;
}

// Same shared rows as _CheckCol but with their own dispids; for example, Count is 0x68030003 here
// and 0x68030002 there, so ids must not be copied between tables.
const InterfaceDesc& OptionColInterface() {
  static const InterfaceDesc table{
      "_OptionCol",
      guid::IOptionCol,
      InterfaceKind::Dual,
      kDefaultInterfaceFlags,
      {
          OC::FindItem(0x60030004, "_OptionItem", "OptionFindConstants"),
          OC::Add(0x60030007, "_OptionItem"),
          OC::Clear(0x60030009),
          OC::Count(0x68030003),
          OC::IndexGet(0x68030002),
          OC::IndexLet(0x68030002),
          OC::NewIndex(0x68030001),
          OC::Exists(0x6003000b),
          OC::Item("_OptionItem"),
          OC::Remove(0x6003000f),
      }};
  return table;
}

// The Checked pair is written inline since only check items have it; its Get and Let share
// 0x68030001.
const InterfaceDesc& CheckItemInterface() {
  static const InterfaceDesc table{
      "_CheckItem",
      guid::ICheckItem,
      InterfaceKind::Dual,
      kDefaultInterfaceFlags,
      {
          CI::Index(0x68030007),
          CI::CaptionGet(0x68030006),
          CI::CaptionLet(0x68030006),
          CI::EnabledGet(0x68030004),
          CI::EnabledLet(0x68030004),
          CI::ItemDataGet(0x68030003),
          CI::ItemDataLet(0x68030003),
          {.name = "Checked",
           .kind = K::Get,
           .dispid = 0x68030001,
           .result = t::Bool,
           .invoke = [](Object& o, const Args&) { return Variant(Self<CheckItem>(o).Checked()); }},
          {.name = "Checked",
           .kind = K::Let,
           .dispid = 0x68030001,
           .params = {Value(t::Bool)},
           .invoke =
               [](Object& o, const Args& a) {
                 Self<CheckItem>(o).SetChecked(a.Bool(0));
                 return Nothing();
               }},
          CI::TagGet(0x68030000),
          CI::TagLet(0x68030000),
      }};
  return table;
}

// Option items carry the shared rows only; Enabled and Index trade ids with _CheckItem, 0x68030007
// and 0x68030004 here against 0x68030004 and 0x68030007 there.
const InterfaceDesc& OptionItemInterface() {
  static const InterfaceDesc table{"_OptionItem",
                                   guid::IOptionItem,
                                   InterfaceKind::Dual,
                                   kDefaultInterfaceFlags,
                                   {
                                       OI::EnabledGet(0x68030007),
                                       OI::EnabledLet(0x68030007),
                                       OI::CaptionGet(0x68030006),
                                       OI::CaptionLet(0x68030006),
                                       OI::Index(0x68030004),
                                       OI::ItemDataGet(0x68030003),
                                       OI::ItemDataLet(0x68030003),
                                       OI::TagGet(0x68030000),
                                       OI::TagLet(0x68030000),
                                   }};
  return table;
}

}  // namespace kv::component
