#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "com/Automation.h"
#include "com/Guid.h"

namespace kv::forms {

// The kinds of values the designer edits and the event log prints.
enum class ValueKind : uint8_t {
  None,
  Bool,
  Int16,
  Int32,
  Single,
  Double,
  Text,
  Variant,
  Color,
  Font,
  Enum,
  Object
};

struct ParamInfo {
  std::string name;
  ValueKind kind = ValueKind::Variant;
  bool optional = false;
  bool byRef = false;
};

// A property as a designer lists it: readable, assignable by value (let) and/or by
// reference (set); an enumeration's members as choices.
struct PropertyInfo {
  std::string name;
  com::DISPID id = 0;
  ValueKind kind = ValueKind::Variant;
  std::vector<std::pair<std::string, int32_t>> choices;
  bool canGet = false, canLet = false, canSet = false;
  bool browsable = true;
  std::string help;
};

struct MethodInfo {
  std::string name;
  com::DISPID id = 0;
  std::vector<ParamInfo> params;
  ValueKind result = ValueKind::None;
};

struct EventInfo {
  std::string name;
  com::DISPID id = 0;
  std::vector<ParamInfo> params;
};

// A class of the component as a container sees it.
struct ClassInfo {
  std::string name;  // "CheckList"
  com::CLSID clsid;
  com::IID eventInterface;
  std::vector<PropertyInfo> properties;  // in the interface's order, each name once
  std::vector<MethodInfo> methods;
  std::vector<EventInfo> events;

  const PropertyInfo* Property(std::string_view name) const;
  const MethodInfo* Method(std::string_view name) const;
  const EventInfo* Event(com::DISPID id) const;
};

// What a container learns of a control's class from the type information the control
// offers: its class (IProvideClassInfo), and through it the default interface's members
// and the event interface's events, with their names, parameters, types and flags.
class TypeInfo {
 public:
  // The class of `control`; none when it offers no class information. Read once per class.
  static std::shared_ptr<const ClassInfo> Of(com::IUnknown* control);
  // The program id a class of the component is registered under: "KvLists.CheckList".
  static std::string ProgId(std::string_view className);
};

}  // namespace kv::forms
