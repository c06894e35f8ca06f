#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "com/Automation.h"
#include "common/Object.h"
#include "common/Variant.h"

// The component's type library as data, declared once: the library attributes, its
// entries in stored order, every class, interface, member, parameter, enumeration and
// alias. The dispatch adapters, the IDL writer, the registration and the resources all
// read these tables; each member row also binds the typed C++ member that answers it.
namespace kv::component {

using com::DISPID;
using com::Guid;

// The automation types of the tables. Object stands for a reference to a library class
// through its default interface (`name`); Enum for an enumeration of the library (`name`).
enum class BaseType : uint8_t {
  Void,
  Bool,
  I2,
  I4,
  R4,
  R8,
  Bstr,
  Variant,
  Color,
  Font,
  Object,
  Enum
};

struct TypeRef {
  BaseType base = BaseType::Void;
  std::string_view name = {};
  friend constexpr bool operator==(const TypeRef&, const TypeRef&) = default;
};

namespace types {
inline constexpr TypeRef Void{BaseType::Void};
inline constexpr TypeRef Bool{BaseType::Bool};
inline constexpr TypeRef I2{BaseType::I2};
inline constexpr TypeRef I4{BaseType::I4};
inline constexpr TypeRef R4{BaseType::R4};
inline constexpr TypeRef R8{BaseType::R8};
inline constexpr TypeRef Bstr{BaseType::Bstr};
inline constexpr TypeRef Var{BaseType::Variant};
inline constexpr TypeRef Color{BaseType::Color};
inline constexpr TypeRef Font{BaseType::Font};
constexpr TypeRef Object(std::string_view defaultInterface) {
  return {BaseType::Object, defaultInterface};
}
constexpr TypeRef Enum(std::string_view enumeration) {
  return {BaseType::Enum, enumeration};
}
}  // namespace types

struct ParamDesc {
  std::string_view name;
  TypeRef type;
  bool optional = false;
  // The value an optional parameter takes when left out; without one it takes its
  // type's zero (or, for a variant, the missing marker).
  std::optional<int32_t> defaultValue = std::nullopt;
  // An [in, out] pointer whose changed value the caller reads back (event parameters).
  bool byRef = false;
};

// get, let and set are the property-get, property-put and property-put-by-reference
// members; a method is a plain function (an event in an event interface).
enum class MemberKind : uint8_t { Method, Get, Let, Set };

namespace flags {
inline constexpr uint32_t Hidden = 0x1;         // members, interfaces, classes, aliases
inline constexpr uint32_t NonBrowsable = 0x2;   // members: not in a designer's property list
inline constexpr uint32_t DefaultMember = 0x4;  // members: reached by dispatch identifier 0
inline constexpr uint32_t UiDefault = 0x8;      // events: the class's default event in a designer
inline constexpr uint32_t Dual = 0x10;          // interfaces
inline constexpr uint32_t NonExtensible = 0x20;
inline constexpr uint32_t OleAutomation = 0x40;
inline constexpr uint32_t Control = 0x80;        // classes and the library
inline constexpr uint32_t NonCreatable = 0x100;  // classes: no can-create flag
}  // namespace flags

// The arguments of one call, each already converted to its parameter's type: Bool holds
// bool, I2 int16_t, I4/Enum/Color int32_t, R4 float, R8 double, Bstr std::string, Variant
// any value, Font/Object a reference (possibly none) of the parameter's class.
class Args {
 public:
  explicit Args(std::vector<Variant> values) : values_(std::move(values)) {}
  bool Bool(size_t i) const { return std::get<bool>(values_.at(i).Get()); }
  int16_t I2(size_t i) const { return std::get<int16_t>(values_.at(i).Get()); }
  int32_t I4(size_t i) const { return std::get<int32_t>(values_.at(i).Get()); }
  float R4(size_t i) const { return std::get<float>(values_.at(i).Get()); }
  double R8(size_t i) const { return std::get<double>(values_.at(i).Get()); }
  const std::string& Str(size_t i) const { return std::get<std::string>(values_.at(i).Get()); }
  const Variant& Var(size_t i) const { return values_.at(i); }
  uint32_t Color(size_t i) const { return static_cast<uint32_t>(I4(i)); }
  template <class T>
  Ref<T> Obj(size_t i) const {
    return Ref<T>(dynamic_cast<T*>(std::get<Ref<Object>>(values_.at(i).Get()).Get()));
  }
  size_t Size() const { return values_.size(); }

 private:
  std::vector<Variant> values_;
};

// Calls the typed member behind a row on `self` (an object of the interface's class).
using Invoker = Variant (*)(Object& self, const Args& args);

struct MemberDesc {
  std::string_view name;
  MemberKind kind;
  DISPID dispid;
  // In order; for let and set the last one is the value assigned.
  std::vector<ParamDesc> params = {};
  // get and method rows; Void when a method returns nothing.
  TypeRef result = types::Void;
  uint32_t flags = 0;
  std::string_view helpString = {};
  std::optional<int32_t> helpContext = std::nullopt;
  Invoker invoke = nullptr;  // none for events
};

enum class InterfaceKind : uint8_t { Dual, DispatchOnly };

struct InterfaceDesc {
  std::string_view name;
  Guid iid;
  InterfaceKind kind;
  uint32_t flags;
  std::vector<MemberDesc> members;  // in slot order
  std::string_view helpString = {};

  // Table slot of member i: dual interfaces follow the seven slots of IDispatch.
  static constexpr int FirstSlot = 7;
  int Slot(size_t i) const { return FirstSlot + static_cast<int>(i); }
  // The first row with that identifier and kind, or none.
  const MemberDesc* Find(DISPID id, MemberKind kind) const;
  // The first row with that name (ignoring case), or none.
  const MemberDesc* FindByName(std::string_view name) const;
};

enum class ClassKind : uint8_t { Control, PropertyPage, Collection, Item };

struct CoClassDesc {
  std::string_view name;
  Guid clsid;
  ClassKind kind;
  uint32_t flags;
  std::string_view defaultInterface;
  std::string_view eventInterface = {};  // "" when the class raises no events
  std::string_view alias = {};           // the hidden alias entry of an earlier interface
  // Control classes: the toolbox bitmap's resource number.
  int toolboxBitmap = 0;
  // Whether DllGetClassObject serves the class.
  bool served = false;
};

// A hidden alias entry: the identifier of an earlier interface that `target` still answers.
struct AliasDesc {
  std::string_view name;
  Guid iid;
  std::string_view target;
  uint32_t flags;
};

struct EnumDesc {
  std::string_view name;
  Guid uuid;
  std::vector<std::pair<std::string_view, int32_t>> members;  // help string: the member's name
};

using Entry =
    std::variant<const InterfaceDesc*, const CoClassDesc*, const AliasDesc*, const EnumDesc*>;
std::string_view EntryName(const Entry& e);

struct LibraryDesc {
  std::string_view name;
  Guid libid;
  std::string_view helpString;
  std::string_view helpFile;
  int32_t helpContext;
  uint16_t major;
  uint16_t minor;
  uint32_t lcid;            // the library's own locale
  uint32_t registeredLcid;  // the locale it is registered under
  uint32_t libFlags;        // the control library flag (2)
  std::vector<Entry> entries;

  const InterfaceDesc* Interface(std::string_view name) const;
  const CoClassDesc* Class(std::string_view name) const;
  const CoClassDesc* ClassById(const Guid& clsid) const;
  // The class whose default interface is `name`.
  const CoClassDesc* ClassOfInterface(std::string_view name) const;
  const AliasDesc* Alias(std::string_view name) const;
  const EnumDesc* Enum(std::string_view name) const;
  std::vector<const CoClassDesc*> Classes() const;
  std::vector<const InterfaceDesc*> Interfaces() const;
};

// The component's library: KvLists 6.1.
const LibraryDesc& Library();

// The interfaces, one table each.
const InterfaceDesc& CheckListInterface();
const InterfaceDesc& OptionListInterface();
const InterfaceDesc& CheckColInterface();
const InterfaceDesc& OptionColInterface();
const InterfaceDesc& CheckItemInterface();
const InterfaceDesc& OptionItemInterface();
const InterfaceDesc& CheckListEvents();
const InterfaceDesc& OptionListEvents();
const InterfaceDesc& CheckColEvents();
const InterfaceDesc& OptionColEvents();
const InterfaceDesc& CheckPageInterface();
const InterfaceDesc& OptionPageInterface();
// The standard font object's dispatch interface, as the component's font objects answer it
// (not an entry of the library).
const InterfaceDesc& FontInterface();

}  // namespace kv::component

namespace kv::component {
// The object a row is called on, as the class its interface belongs to.
template <class T>
T& Self(Object& o) {
  return static_cast<T&>(o);
}
}  // namespace kv::component
