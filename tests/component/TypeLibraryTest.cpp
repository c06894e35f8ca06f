// The type library tables: the index of the component's boundary.
#include <gtest/gtest.h>

#include <set>

#include "component/TypeLibrary.h"

namespace kv::component {
namespace {

// Collects each entry's name in stored order, so one comparison against a list checks both the
// count of entries and their order.
std::vector<std::string_view> Names(const LibraryDesc& lib) {
  std::vector<std::string_view> out;
  for (const Entry& e : lib.entries) out.push_back(EntryName(e));
  return out;
}

// Returns the first member of the named interface that matches both name and kind. Kind is needed
// because a property's Get, Let and Set rows share one name. A missing row throws, which fails the
// calling test.
const MemberDesc& Row(std::string_view iface, std::string_view name, MemberKind kind) {
  const InterfaceDesc& i = *Library().Interface(iface);
  for (const MemberDesc& m : i.members)
    if (m.name == name && m.kind == kind) return m;
  throw std::runtime_error("no row " + std::string(name));
}

// Checks the library header attributes, then compares the full name list; an extra, missing or
// reordered entry fails the single EXPECT_EQ below.
TEST(TypeLibraryTest, LibraryAttributesAndTheTwentyFiveEntriesInStoredOrder) {
  const LibraryDesc& lib = Library();
  EXPECT_EQ(lib.name, "KvLists");
  EXPECT_EQ(lib.helpString, "Korvane Lists");
  EXPECT_EQ(lib.helpFile, "kvlist.hlp");
  EXPECT_EQ(lib.helpContext, 0);
  EXPECT_EQ(lib.major, 6);
  EXPECT_EQ(lib.minor, 1);
  EXPECT_EQ(lib.lcid, 0x409u);
  EXPECT_EQ(lib.registeredLcid, 0u);
  EXPECT_EQ(lib.libFlags, 0x2u);
  const std::vector<std::string_view> expected{"_OptionList",
                                               "OptionList",
                                               "_pagOption",
                                               "pagOption",
                                               "_CheckCol",
                                               "CheckCol",
                                               "_CheckItem",
                                               "CheckItem",
                                               "CheckItem___v0",
                                               "_OptionCol",
                                               "OptionCol",
                                               "_OptionItem",
                                               "OptionItem",
                                               "OptionItem___v0",
                                               "_CheckList",
                                               "CheckList",
                                               "_pagCheck",
                                               "pagCheck",
                                               "__OptionList",
                                               "__CheckCol",
                                               "__OptionCol",
                                               "__CheckList",
                                               "BorderStyleConstants",
                                               "CheckFindConstants",
                                               "OptionFindConstants"};
  EXPECT_EQ(Names(lib), expected);
}

TEST(TypeLibraryTest, EveryIdentifierIsDistinct) {
  // Seeded with the library's own id, so an entry that reuses the libid also counts as a
  // duplicate.
  std::set<Guid> seen{Library().libid};
  for (const Entry& e : Library().entries) {
    // The requires-expressions pick a field per variant alternative at compile time: iid where the
    // pointee has one, else clsid, else uuid.
    const Guid g = std::visit(
        [](auto* d) {
          if constexpr (requires { d->iid; })
            return d->iid;
          else if constexpr (requires { d->clsid; })
            return d->clsid;
          else
            return d->uuid;
        },
        e);
    // insert's second is false when the id was already seen; the entry's name is streamed so the
    // failure names the clashing entry.
    EXPECT_TRUE(seen.insert(g).second) << EntryName(e);
  }
}

TEST(TypeLibraryTest, ClassesKindsFlagsAndServedOnes) {
  struct Case {
    std::string_view name;
    bool control;
    bool served;
    std::string_view events;
    std::string_view alias;
  };
  const Case cases[] = {
      {"CheckList", true, true, "__CheckList", ""},
      {"OptionList", true, true, "__OptionList", ""},
      {"pagCheck", false, true, "", ""},
      {"pagOption", false, true, "", ""},
      {"CheckCol", false, false, "__CheckCol", ""},
      {"OptionCol", false, false, "__OptionCol", ""},
      {"CheckItem", false, false, "", "CheckItem___v0"},
      {"OptionItem", false, false, "", "OptionItem___v0"},
  };
  // The count check makes the table exhaustive: a ninth class would fail here even though every
  // listed case passes.
  EXPECT_EQ(Library().Classes().size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CoClassDesc* d = Library().Class(c.name);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ((d->flags & flags::Control) != 0, c.control);
    EXPECT_NE(d->flags & flags::NonCreatable, 0u);  // no class carries the can-create flag
    EXPECT_EQ(d->served, c.served);
    EXPECT_EQ(d->eventInterface, c.events);
    EXPECT_EQ(d->alias, c.alias);
    // The default interface is the class name with an underscore prefix, e.g. "CheckList" gives
    // "_CheckList".
    EXPECT_EQ(d->defaultInterface, "_" + std::string(c.name));
    // Only the two item classes have an alias; it must point at the class's default interface and
    // be hidden.
    if (!c.alias.empty()) {
      EXPECT_EQ(Library().Alias(c.alias)->target, d->defaultInterface);
      EXPECT_NE(Library().Alias(c.alias)->flags & flags::Hidden, 0u);
    }
  }
  EXPECT_EQ(Library().Class("CheckList")->toolboxBitmap, 30000);
  EXPECT_EQ(Library().Class("OptionList")->toolboxBitmap, 30001);
}

TEST(TypeLibraryTest, InterfacesHaveTheirMemberCountsFlagsAndBindings) {
  struct Case {
    std::string_view name;
    size_t members;
    bool dual;
  };
  // Member counts per interface; dual ones are the underscore interfaces, the double-underscore
  // event interfaces are not dual.
  const Case cases[] = {
      {"_CheckList", 25, true},   {"_OptionList", 32, true}, {"_CheckCol", 11, true},
      {"_OptionCol", 10, true},   {"_CheckItem", 11, true},  {"_OptionItem", 9, true},
      {"_pagCheck", 0, true},     {"_pagOption", 0, true},   {"__CheckList", 8, false},
      {"__OptionList", 9, false}, {"__CheckCol", 4, false},  {"__OptionCol", 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const InterfaceDesc* i = Library().Interface(c.name);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->members.size(), c.members);
    EXPECT_EQ(i->kind == InterfaceKind::Dual, c.dual);
    // Both kinds must be hidden and non-extensible; dual interfaces add the dual and automation
    // flags, and no other flag bit may be set.
    const uint32_t want =
        c.dual ? flags::Hidden | flags::Dual | flags::NonExtensible | flags::OleAutomation
               : flags::Hidden | flags::NonExtensible;
    EXPECT_EQ(i->flags, want);
    for (size_t k = 0; k < i->members.size(); ++k) {
      const MemberDesc& m = i->members[k];
      SCOPED_TRACE(m.name);
      // Member k sits right after the seven IUnknown and IDispatch slots, so member 0 is slot 7
      // and member 3 is slot 10.
      EXPECT_EQ(i->Slot(k), 7 + static_cast<int>(k));
      // Dual rows are bound to the typed API; events are raised, never called.
      EXPECT_EQ(m.invoke != nullptr, c.dual);
      // The default-member flag must appear exactly on the dispid 0 row of a dual interface; an
      // event row with dispid 0 must not carry it.
      EXPECT_EQ((m.flags & flags::DefaultMember) != 0, m.dispid == 0 && c.dual);
      // A Let or Set row needs at least one parameter to carry the assigned value.
      if (m.kind == MemberKind::Let || m.kind == MemberKind::Set) {
        EXPECT_FALSE(m.params.empty());
      }
      // Each parameter type must resolve inside this library: object types to a class exposing
      // that interface, enum types to a listed enumeration.
      for (const ParamDesc& p : m.params) {
        if (p.type.base == BaseType::Object) {
          EXPECT_NE(Library().ClassOfInterface(p.type.name), nullptr);
        }
        if (p.type.base == BaseType::Enum) {
          EXPECT_NE(Library().Enum(p.type.name), nullptr);
        }
      }
    }
  }
}

TEST(TypeLibraryTest, DesignerVisibilityAndDefaultEvent) {
  // Not browsable: OptionList's ItemsPerCol, TopRow and VisibleRows, and nothing else.
  for (std::string_view iface : {"_CheckList", "_OptionList"})
    for (const MemberDesc& m : Library().Interface(iface)->members) {
      const bool hiddenFromDesigner =
          iface == "_OptionList" &&
          (m.name == "ItemsPerCol" || m.name == "TopRow" || m.name == "VisibleRows");
      // Streams interface and member name so a failure names the row.
      EXPECT_EQ((m.flags & flags::NonBrowsable) != 0, hiddenFromDesigner) << iface << "." << m.name;
    }
  // Click is the check list's default event; the option list marks none.
  for (const MemberDesc& m : Library().Interface("__CheckList")->members)
    EXPECT_EQ((m.flags & flags::UiDefault) != 0, m.name == "Click") << m.name;
  // No event on the option list may carry the default-event flag.
  for (const MemberDesc& m : Library().Interface("__OptionList")->members)
    EXPECT_EQ(m.flags & flags::UiDefault, 0u) << m.name;
}

TEST(TypeLibraryTest, TheTwinsDifferWhereTheyShould) {
  // The two lists share member names but not every dispid: CheckList's Refresh uses a fixed
  // negative dispid, OptionList's an ordinary one.
  EXPECT_EQ(Row("_CheckList", "Refresh", MemberKind::Method).dispid, -550);
  EXPECT_EQ(Row("_OptionList", "Refresh", MemberKind::Method).dispid, 0x6003000f);
  // Result types differ too: Spacing is I2 on the check list but I4 on the option list.
  EXPECT_EQ(Row("_CheckList", "MousePointer", MemberKind::Get).result, types::I2);
  EXPECT_EQ(Row("_CheckList", "Spacing", MemberKind::Get).result, types::I2);
  EXPECT_EQ(Row("_OptionList", "Spacing", MemberKind::Get).result, types::I4);
  EXPECT_EQ(
      Row("_OptionList", "Spacing", MemberKind::Let).helpString,
      "This number of twips between the top of one control and the the top of the  one directly "
      "below it.");
  EXPECT_EQ(Row("_CheckList", "Spacing", MemberKind::Let).helpString,
            "Determines the space between listitem tops");
  EXPECT_EQ(Row("_OptionList", "Spacing", MemberKind::Let).helpContext, 160);
  EXPECT_EQ(Row("_CheckList", "ListItems", MemberKind::Set).helpContext, -1);
  // The Click events differ in parameter count: one on the check list, none on the option list.
  EXPECT_EQ(Row("__CheckList", "Click", MemberKind::Method).params.size(), 1u);
  EXPECT_TRUE(Row("__OptionList", "Click", MemberKind::Method).params.empty());
  EXPECT_TRUE(Row("__OptionList", "KeyDown", MemberKind::Method).params[0].byRef);
  // FindItem takes three parameters; the second defaults to 1 and the third is optional with a
  // default that tests false.
  const MemberDesc& find = Row("_CheckCol", "FindItem", MemberKind::Method);
  ASSERT_EQ(find.params.size(), 3u);
  EXPECT_EQ(find.params[1].defaultValue, 1);
  EXPECT_TRUE(find.params[2].optional);
  EXPECT_FALSE(find.params[2].defaultValue);
}

// Members compare as ordered name/value pairs, so order matters as well as values; both find
// enumerations start at 1.
TEST(TypeLibraryTest, EnumerationsCarryTheirValues) {
  using Members = std::vector<std::pair<std::string_view, int32_t>>;
  EXPECT_EQ(Library().Enum("BorderStyleConstants")->members,
            (Members{{"bdrNone", 0}, {"bdrFixedSingle", 1}}));
  EXPECT_EQ(Library().Enum("CheckFindConstants")->members,
            (Members{{"cfcCaption", 1}, {"cfcTag", 2}, {"cfcItemData", 3}}));
  EXPECT_EQ(Library().Enum("OptionFindConstants")->members,
            (Members{{"ofcCaption", 1}, {"ofcTag", 2}, {"ofcItemData", 3}}));
}

}  // namespace
}  // namespace kv::component
