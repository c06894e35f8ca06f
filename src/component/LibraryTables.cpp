// The library itself: its attributes, classes, aliases, enumerations and the stored order
// of its entries, plus the pages' empty interfaces and the font interface.
#include <algorithm>
#include <cctype>

#include "common/Font.h"
#include "component/Guids.h"
#include "component/TypeLibrary.h"

namespace kv::component {

namespace {

constexpr uint32_t kDefaultInterfaceFlags =
    flags::Hidden | flags::Dual | flags::NonExtensible | flags::OleAutomation;

// Compares two names letter by letter, ignoring case. The four-iterator std::equal returns false
// when the lengths differ, so "Nam" never matches "Name".
bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // Each char is cast to unsigned char first, because std::tolower is undefined for negative
    // values other than EOF.
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// A control class row, given as a positional aggregate, so arguments must stay in the order of
// CoClassDesc's fields. ClassOfInterface finds this row by its default interface name, which must
// match the InterfaceDesc name exactly, case included.
const CoClassDesc kCheckList{"CheckList",
                             guid::CheckList,
                             ClassKind::Control,
                             flags::Control | flags::NonCreatable,
                             "_CheckList",
                             "__CheckList",
                             {},
                             30000,
                             true};
const CoClassDesc kOptionList{"OptionList",
                              guid::OptionList,
                              ClassKind::Control,
                              flags::Control | flags::NonCreatable,
                              "_OptionList",
                              "__OptionList",
                              {},
                              30001,
                              true};
// Property page classes name no event interface, and their interfaces come from CheckPageInterface
// and OptionPageInterface, which have no members.
const CoClassDesc kPagCheck{"pagCheck",
                            guid::pagCheck,
                            ClassKind::PropertyPage,
                            flags::NonCreatable,
                            "_pagCheck",
                            {},
                            {},
                            0,
                            true};
const CoClassDesc kPagOption{"pagOption",
                             guid::pagOption,
                             ClassKind::PropertyPage,
                             flags::NonCreatable,
                             "_pagOption",
                             {},
                             {},
                             0,
                             true};
// Rows with fewer initializers leave the remaining CoClassDesc fields at their default member
// initializers.
const CoClassDesc kCheckCol{"CheckCol",          guid::CheckCol, ClassKind::Collection,
                            flags::NonCreatable, "_CheckCol",    "__CheckCol"};
// The last argument names the alias kCheckItemV0 by its exact string. Lookup compares names
// case-sensitively, so a change to either spelling breaks the link.
const CoClassDesc kCheckItem{"CheckItem",         guid::CheckItem, ClassKind::Item,
                             flags::NonCreatable, "_CheckItem",    {},
                             "CheckItem___v0"};
const CoClassDesc kOptionCol{"OptionCol",         guid::OptionCol, ClassKind::Collection,
                             flags::NonCreatable, "_OptionCol",    "__OptionCol"};
const CoClassDesc kOptionItem{"OptionItem",        guid::OptionItem, ClassKind::Item,
                              flags::NonCreatable, "_OptionItem",    {},
                              "OptionItem___v0"};

// Hidden alias naming "_CheckItem" as its target; like every entry it is found by exact name.
const AliasDesc kCheckItemV0{"CheckItem___v0", guid::CheckItemV0, "_CheckItem", flags::Hidden};
const AliasDesc kOptionItemV0{"OptionItem___v0", guid::OptionItemV0, "_OptionItem", flags::Hidden};

// The values must agree with the enumerations written into KvListsInterfaces.h, which lists the
// same names and numbers.
const EnumDesc kBorderStyle{
    "BorderStyleConstants", guid::BorderStyleConstants, {{"bdrNone", 0}, {"bdrFixedSingle", 1}}};
const EnumDesc kCheckFind{"CheckFindConstants",
                          guid::CheckFindConstants,
                          {{"cfcCaption", 1}, {"cfcTag", 2}, {"cfcItemData", 3}}};
const EnumDesc kOptionFind{"OptionFindConstants",
                           guid::OptionFindConstants,
                           {{"ofcCaption", 1}, {"ofcTag", 2}, {"ofcItemData", 3}}};

// Returns the first entry whose alternative is const T* and whose name matches exactly.
// std::get_if yields null for other alternatives, so an interface and a class may share a name
// without clashing. Returns nullptr when nothing matches.
template <class T>
const T* Lookup(const std::vector<Entry>& entries, std::string_view name) {
  for (const Entry& e : entries)
    if (auto* p = std::get_if<const T*>(&e); p && (*p)->name == name) return *p;
  return nullptr;
}

}  // namespace

std::string_view EntryName(const Entry& e) {
  // std::visit hands the generic lambda whichever pointer the variant holds, so every Entry
  // alternative needs a name member or this fails to compile.
  return std::visit([](auto* d) { return d->name; }, e);
}

// Both kind and dispid are needed because a property's Get and Let rows share one dispid. In
// FontInterface, dispid 2 with MemberKind::Let selects the SetSize row, not the Size getter.
const MemberDesc* InterfaceDesc::Find(DISPID id, MemberKind kind) const {
  for (const MemberDesc& m : members)
    if (m.dispid == id && m.kind == kind) return &m;
  return nullptr;
}

// Returns the first member whose name matches ignoring case. For "name" on FontInterface that is
// the Get row, because it is listed before the Let row of the same name.
const MemberDesc* InterfaceDesc::FindByName(std::string_view n) const {
  for (const MemberDesc& m : members)
    if (SameName(m.name, n)) return &m;
  return nullptr;
}

// These four lookups scan entries linearly. FontInterface is not in entries, so
// Interface("IFontDisp") returns nullptr.
const InterfaceDesc* LibraryDesc::Interface(std::string_view n) const {
  return Lookup<InterfaceDesc>(entries, n);
}
const CoClassDesc* LibraryDesc::Class(std::string_view n) const {
  return Lookup<CoClassDesc>(entries, n);
}
const AliasDesc* LibraryDesc::Alias(std::string_view n) const {
  return Lookup<AliasDesc>(entries, n);
}
const EnumDesc* LibraryDesc::Enum(std::string_view n) const {
  return Lookup<EnumDesc>(entries, n);
}
// Classes() builds a new vector on each call, then the first class in entry order with an equal
// clsid wins.
const CoClassDesc* LibraryDesc::ClassById(const Guid& clsid) const {
  for (const CoClassDesc* c : Classes())
    if (c->clsid == clsid) return c;
  return nullptr;
}
// Exact, case-sensitive match against each class's default interface name. For "_pagCheck" this
// returns kPagCheck.
const CoClassDesc* LibraryDesc::ClassOfInterface(std::string_view n) const {
  for (const CoClassDesc* c : Classes())
    if (c->defaultInterface == n) return c;
  return nullptr;
}
// Preserves the order of entries, so callers that write output from this list follow the library's
// stored order.
std::vector<const CoClassDesc*> LibraryDesc::Classes() const {
  std::vector<const CoClassDesc*> out;
  for (const Entry& e : entries)
    if (auto* p = std::get_if<const CoClassDesc*>(&e)) out.push_back(*p);
  return out;
}
std::vector<const InterfaceDesc*> LibraryDesc::Interfaces() const {
  std::vector<const InterfaceDesc*> out;
  for (const Entry& e : entries)
    if (auto* p = std::get_if<const InterfaceDesc*>(&e)) out.push_back(*p);
  return out;
}

// A function-local static is built on first call and then lives for the whole program, so
// Library() can keep its address. This also avoids depending on the order in which statics in
// other files are initialized.
const InterfaceDesc& CheckPageInterface() {
  static const InterfaceDesc table{
      "_pagCheck", guid::IpagCheck, InterfaceKind::Dual, kDefaultInterfaceFlags, {}};
  return table;
}

const InterfaceDesc& OptionPageInterface() {
  static const InterfaceDesc table{
      "_pagOption", guid::IpagOption, InterfaceKind::Dual, kDefaultInterfaceFlags, {}};
  return table;
}

const InterfaceDesc& FontInterface() {
  using K = MemberKind;
  namespace t = types;
  // Dispatch-only with flags 0, so it is never written as a dual interface. Each property has a
  // Get and a Let row sharing one dispid, and the Get row is listed first.
  static const InterfaceDesc table{
      "IFontDisp",
      com::IID_IFontDisp,
      InterfaceKind::DispatchOnly,
      0,
      {
          {.name = "Name",
           .kind = K::Get,
           .dispid = 0,
           .result = t::Bstr,
           .invoke = [](Object& o, const Args&) { return Variant(Self<Font>(o).Name()); }},
          {.name = "Name",
           .kind = K::Let,
           .dispid = 0,
           .params = {{"NewValue", t::Bstr}},
           .invoke =
               [](Object& o, const Args& a) {
                 // The Let row reads argument 0 as a string, stores it through the Font, and
                 // returns an empty Variant because a property put has no result.
                 Self<Font>(o).SetName(a.Str(0));
                 return Variant();
               }},
          {.name = "Size",
           .kind = K::Get,
           .dispid = 2,
           .result = t::R8,
           .invoke = [](Object& o, const Args&) { return Variant(Self<Font>(o).Size()); }},
          {.name = "Size",
           .kind = K::Let,
           .dispid = 2,
           .params = {{"NewValue", t::R8}},
           .invoke =
               [](Object& o, const Args& a) {
                 // Size is carried as an 8-byte real both ways, while Weight and Charset use I2.
                 Self<Font>(o).SetSize(a.R8(0));
                 return Variant();
               }},
          {.name = "Bold",
           .kind = K::Get,
           .dispid = 3,
           .result = t::Bool,
           .invoke = [](Object& o, const Args&) { return Variant(Self<Font>(o).Bold()); }},
          {.name = "Bold",
           .kind = K::Let,
           .dispid = 3,
           .params = {{"NewValue", t::Bool}},
           .invoke =
               [](Object& o, const Args& a) {
                 Self<Font>(o).SetBold(a.Bool(0));
                 return Variant();
               }},
          {.name = "Italic",
           .kind = K::Get,
           .dispid = 4,
           .result = t::Bool,
           .invoke = [](Object& o, const Args&) { return Variant(Self<Font>(o).Italic()); }},
          {.name = "Italic",
           .kind = K::Let,
           .dispid = 4,
           .params = {{"NewValue", t::Bool}},
           .invoke =
               [](Object& o, const Args& a) {
                 Self<Font>(o).SetItalic(a.Bool(0));
                 return Variant();
               }},
          {.name = "Underline",
           .kind = K::Get,
           .dispid = 5,
           .result = t::Bool,
           .invoke = [](Object& o, const Args&) { return Variant(Self<Font>(o).Underline()); }},
          {.name = "Underline",
           .kind = K::Let,
           .dispid = 5,
           .params = {{"NewValue", t::Bool}},
           .invoke =
               [](Object& o, const Args& a) {
                 Self<Font>(o).SetUnderline(a.Bool(0));
                 return Variant();
               }},
          {.name = "Strikethrough",
           .kind = K::Get,
           .dispid = 6,
           .result = t::Bool,
           .invoke = [](Object& o, const Args&) { return Variant(Self<Font>(o).Strikethrough()); }},
          {.name = "Strikethrough",
           .kind = K::Let,
           .dispid = 6,
           .params = {{"NewValue", t::Bool}},
           .invoke =
               [](Object& o, const Args& a) {
                 Self<Font>(o).SetStrikethrough(a.Bool(0));
                 return Variant();
               }},
          {.name = "Weight",
           .kind = K::Get,
           .dispid = 7,
           .result = t::I2,
           .invoke = [](Object& o, const Args&) { return Variant(Self<Font>(o).Weight()); }},
          {.name = "Weight",
           .kind = K::Let,
           .dispid = 7,
           .params = {{"NewValue", t::I2}},
           .invoke =
               [](Object& o, const Args& a) {
                 Self<Font>(o).SetWeight(a.I2(0));
                 return Variant();
               }},
          {.name = "Charset",
           .kind = K::Get,
           .dispid = 8,
           .result = t::I2,
           .invoke = [](Object& o, const Args&) { return Variant(Self<Font>(o).Charset()); }},
          {.name = "Charset",
           .kind = K::Let,
           .dispid = 8,
           .params = {{"NewValue", t::I2}},
           .invoke =
               [](Object& o, const Args& a) {
                 Self<Font>(o).SetCharset(a.I2(0));
                 return Variant();
               }},
      }};
  return table;
}

// Every entry is the address of a static table, so the pointers stay valid as long as the library
// does. Each interface is followed by its class, and each item class by its alias, then the event
// interfaces and the enumerations. KvListsInterfaces.h declares its interfaces in this order.
// Reordering changes the written header, so the test that writes it again and compares would no
// longer match.
const LibraryDesc& Library() {
  static const LibraryDesc library{"KvLists",
                                   guid::Library,
                                   "Korvane Lists",
                                   "kvlist.hlp",
                                   0,
                                   6,
                                   1,
                                   0x409,
                                   0,
                                   0x2,
                                   {
                                       &OptionListInterface(),
                                       &kOptionList,
                                       &OptionPageInterface(),
                                       &kPagOption,
                                       &CheckColInterface(),
                                       &kCheckCol,
                                       &CheckItemInterface(),
                                       &kCheckItem,
                                       &kCheckItemV0,
                                       &OptionColInterface(),
                                       &kOptionCol,
                                       &OptionItemInterface(),
                                       &kOptionItem,
                                       &kOptionItemV0,
                                       &CheckListInterface(),
                                       &kCheckList,
                                       &CheckPageInterface(),
                                       &kPagCheck,
                                       &OptionListEvents(),
                                       &CheckColEvents(),
                                       &OptionColEvents(),
                                       &CheckListEvents(),
                                       &kBorderStyle,
                                       &kCheckFind,
                                       &kOptionFind,
                                   }};
  // Lookups return the first match in this list, so a duplicate name further down would never be
  // found by name.
  return library;
}

}  // namespace kv::component
