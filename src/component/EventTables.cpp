// The event interfaces of the controls and collections. Their rows bind nothing: the
// component raises them through its listeners (see EventForwarders).
#include "component/Guids.h"
#include "component/TypeLibrary.h"

namespace kv::component {

namespace {

using K = MemberKind;
namespace t = types;

// Every event interface is marked hidden and non-extensible. IdlWriter comments out the
// non-extensible flag for a dispatch interface.
constexpr uint32_t kEventInterfaceFlags = flags::Hidden | flags::NonExtensible;
// The four negative identifiers are the standard ones, shared with other controls' events.
// IdlWriter writes negative identifiers in decimal and all others in hex.
constexpr DISPID kDispidClick = -600;
constexpr DISPID kDispidKeyDown = -602;
constexpr DISPID kDispidKeyPress = -603;
constexpr DISPID kDispidKeyUp = -604;

// Builds a method row with no binding. Only the name, identifier and parameters affect raising;
// help text, help context and flags go only to the written library.
MemberDesc Event(std::string_view name, DISPID id, std::vector<ParamDesc> params = {},
                 std::string_view help = {}, std::optional<int32_t> context = std::nullopt,
                 uint32_t memberFlags = 0) {
  return {.name = name,
          .kind = K::Method,
          .dispid = id,
          .params = std::move(params),
          .flags = memberFlags,
          .helpString = help,
          .helpContext = context};
}
// Marks a short parameter as in and out, so a sink can change a key code or key character the
// listener passed by address.
ParamDesc ByRef(std::string_view name) {
  return {.name = name, .type = t::I2, .byRef = true};
}
// KeyDown and KeyUp share this pair of parameters: KeyCode, then Shift.
std::vector<ParamDesc> KeyParams() {
  return {ByRef("KeyCode"), ByRef("Shift")};
}

}  // namespace

// A function-local static is built once, on the first call, and returns the same table from then
// on. The forwarders look rows up by these names, so renaming a row here silences that event.
const InterfaceDesc& CheckListEvents() {
  static const InterfaceDesc table{
      "__CheckList",
      guid::CheckListEvents,
      InterfaceKind::DispatchOnly,
      kEventInterfaceFlags,
      {
          Event("ItemAdded", 1, {}, {}, 200),
          Event("ItemRemoved", 2, {}, {}, 210),
          Event("KeyDown", kDispidKeyDown, KeyParams()),
          Event("KeyPress", kDispidKeyPress, {ByRef("KeyAscii")}),
          Event("KeyUp", kDispidKeyUp, KeyParams()),
          Event("Resize", 3, {},
                "Occurs when a form is first displayed or the size of an object changes."),
          Event("Click", kDispidClick, {{"Index", t::I2}}, {}, 190, flags::UiDefault),
          Event("Cleared", 4),
      }};
  return table;
}

// Unlike the CheckList table, Click carries no Index parameter here, and OptionListForwarder
// raises it with no arguments.
const InterfaceDesc& OptionListEvents() {
  static const InterfaceDesc table{
      "__OptionList",
      guid::OptionListEvents,
      InterfaceKind::DispatchOnly,
      kEventInterfaceFlags,
      {
          Event("ItemAdded", 1, {}, {}, 200),
          Event("ItemRemoved", 2, {}, {}, 210),
          Event("Click", kDispidClick, {}, {}, 190),
          Event("Resize", 3),
          Event("Cleared", 4),
          Event("ScrollChange", 5, {}, "Occurs when the contents of a control have changed.", 220),
          Event("KeyUp", kDispidKeyUp, KeyParams(),
                "Occurs when the user releases a key while an object has the focus."),
          Event("KeyPress", kDispidKeyPress, {ByRef("KeyAscii")},
                "Occurs when the user presses and releases an ANSI key."),
          Event("KeyDown", kDispidKeyDown, KeyParams(),
                "Occurs when the user presses a key while an object has the focus."),
      }};
  return table;
}

// The ItemAdded parameter is typed as a _CheckItem object, which CheckColForwarder supplies
// through ObjectArg.
const InterfaceDesc& CheckColEvents() {
  static const InterfaceDesc table{"__CheckCol",
                                   guid::CheckColEvents,
                                   InterfaceKind::DispatchOnly,
                                   kEventInterfaceFlags,
                                   {
                                       Event("ItemAdded", 1, {{"NewEl", t::Object("_CheckItem")}}),
                                       Event("ItemRemoved", 2, {{"ControlIndex", t::I4}}),
                                       Event("Refresh", 3),
                                       Event("Cleared", 4),
                                   }};
  return table;
}

// Refresh carries the new selection as a short, which is the only difference from the CheckCol
// rows.
const InterfaceDesc& OptionColEvents() {
  static const InterfaceDesc table{"__OptionCol",
                                   guid::OptionColEvents,
                                   InterfaceKind::DispatchOnly,
                                   kEventInterfaceFlags,
                                   {
                                       Event("ItemAdded", 1, {{"NewEl", t::Object("_OptionItem")}}),
                                       Event("ItemRemoved", 2, {{"ControlIndex", t::I4}}),
                                       Event("Refresh", 3, {{"NewSelect", t::I2}}),
                                       Event("Cleared", 4),
                                   }};
  return table;
}

}  // namespace kv::component
