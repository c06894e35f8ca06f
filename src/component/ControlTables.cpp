// The default interfaces of the two controls, bound to CheckList and OptionList.
#include "checklist/CheckList.h"
#include "component/Guids.h"
#include "component/TypeLibrary.h"
#include "optionlist/OptionList.h"

namespace kv::component {

namespace {

using K = MemberKind;
namespace t = types;

// Help strings shared by the CheckList and OptionList tables. The static tables store these views,
// which point at string literals that live for the whole program.
constexpr std::string_view kTextWidthHelp =
    "Returns the width of a text string as it would be printed in the current font.";
constexpr std::string_view kTextHeightHelp =
    "Returns the height of a text string as it would be printed in the current font.";
constexpr std::string_view kMousePointerHelp =
    "Returns/sets the type of mouse pointer displayed when over part of an object.";
constexpr std::string_view kBackColorHelp =
    "Returns/sets the background color used to display text and graphics in an object.";
constexpr std::string_view kEnabledHelp =
    "Returns/sets a value that determines whether an object can respond to user-generated events.";
// Used by the Font get and set rows of both tables.
constexpr std::string_view kFontHelp = "Returns a Font object.";

// These values are the standard OLE stock property and method DISPIDs, so a container can
// recognise BackColor, Font, Caption, Refresh, AboutBox and the others by number. Every other id
// in the tables is written directly in its row.
constexpr DISPID kDispidBackColor = -501;
constexpr DISPID kDispidBorderStyle = -504;
constexpr DISPID kDispidFont = -512;
constexpr DISPID kDispidForeColor = -513;
constexpr DISPID kDispidEnabled = -514;
constexpr DISPID kDispidCaption = -518;
// The CheckList Refresh row uses this stock id; the OptionList Refresh row carries an
// interface-specific id instead.
constexpr DISPID kDispidRefresh = -550;
constexpr DISPID kDispidAboutBox = -552;

// The value parameter of a let or set row.
ParamDesc Value(TypeRef type) {
  // Every Let and Set row in both tables names its single parameter NewValue, with the property's
  // declared type.
  return {"NewValue", type};
}
// The sole parameter of TextWidth and TextHeight: a string, read back in the row with a.Str(0).
ParamDesc Str() {
  return {"Str", t::Bstr};
}
// An empty Variant, returned by every row that has no result: the setters, Refresh and AboutBox.
Variant Nothing() {
  return {};
}
// Getters of color properties return through this, so the color leaves as a 32-bit integer variant
// under the Color type declared in the row.
Variant Color(OleColor c) {
  return Variant(static_cast<int32_t>(c));
}

using CL = CheckList;
using OL = OptionList;

}  // namespace

// Built once, on the first call, as a function-local static, and every caller gets the same table.
// A property's get row and its let or set row share one dispid and are told apart only by kind.
const InterfaceDesc& CheckListInterface() {
  // The type flags mark the interface hidden, dual, non-extensible and automation-compatible; the
  // member rows follow.
  static const InterfaceDesc table{
      "_CheckList",
      guid::ICheckList,
      InterfaceKind::Dual,
      flags::Hidden | flags::Dual | flags::NonExtensible | flags::OleAutomation,
      {
          {.name = "ListItems",
           .kind = K::Get,
           .dispid = 0x40030006,
           .result = t::Object("_CheckCol"),
           .helpContext = -1,
           .invoke = [](Object& o, const Args&) { return Variant(Self<CL>(o).ListItems()); }},
          {.name = "ListItems",
           .kind = K::Set,
           .dispid = 0x40030006,
           .params = {Value(t::Object("_CheckCol"))},
           .helpContext = -1,
           .invoke =
               [](Object& o, const Args& a) {
                 // ListItems is object-valued, so it is assigned with Set rather than Let, and the
                 // argument is taken as a CheckCol from position 0.
                 Self<CL>(o).SetListItems(a.Obj<CheckCol>(0));
                 // Setters report no value; the dispatcher receives an empty Variant.
                 return Nothing();
               }},
          {.name = "ItemsPerCol",
           .kind = K::Get,
           .dispid = 0x68030003,
           .result = t::I2,
           .helpContext = 100,
           .invoke = [](Object& o, const Args&) { return Variant(Self<CL>(o).ItemsPerCol()); }},
          {.name = "Caption",
           .kind = K::Get,
           .dispid = kDispidCaption,
           .result = t::Bstr,
           .helpContext = 70,
           .invoke = [](Object& o, const Args&) { return Variant(Self<CL>(o).Caption()); }},
          {.name = "Caption",
           .kind = K::Let,
           .dispid = kDispidCaption,
           .params = {Value(t::Bstr)},
           .helpContext = 70,
           .invoke =
               [](Object& o, const Args& a) {
                 // Caption is a string, so it is assigned with Let and read from position 0 with
                 // Str.
                 Self<CL>(o).SetCaption(a.Str(0));
                 return Nothing();
               }},
          {.name = "TextWidth",
           .kind = K::Method,
           .dispid = 0x6003000c,
           .params = {Str()},
           .result = t::R4,
           .helpString = kTextWidthHelp,
           .invoke = [](Object& o,
                        const Args& a) { return Variant(Self<CL>(o).TextWidth(a.Str(0))); }},
          {.name = "TextHeight",
           .kind = K::Method,
           .dispid = 0x6003000d,
           .params = {Str()},
           .result = t::R4,
           .helpString = kTextHeightHelp,
           .invoke = [](Object& o,
                        const Args& a) { return Variant(Self<CL>(o).TextHeight(a.Str(0))); }},
          {.name = "Refresh",
           .kind = K::Method,
           .dispid = kDispidRefresh,
           .helpString = "Forces a complete repaint of a object.",
           .invoke =
               [](Object& o, const Args&) {
                 // Refresh takes no arguments, so the Args are ignored.
                 Self<CL>(o).Refresh();
                 return Nothing();
               }},
          {.name = "Columns",
           .kind = K::Get,
           .dispid = 0x68030002,
           .result = t::I2,
           .helpContext = 80,
           .invoke = [](Object& o, const Args&) { return Variant(Self<CL>(o).Columns()); }},
          {.name = "Columns",
           .kind = K::Let,
           .dispid = 0x68030002,
           .params = {Value(t::I2)},
           .helpContext = 80,
           .invoke =
               [](Object& o, const Args& a) {
                 // Columns is a 16-bit integer on both interfaces and is read with I2.
                 Self<CL>(o).SetColumns(a.I2(0));
                 return Nothing();
               }},
          {.name = "MousePointer",
           .kind = K::Get,
           .dispid = 0x68030001,
           .result = t::I2,
           .helpString = kMousePointerHelp,
           .invoke = [](Object& o, const Args&) { return Variant(Self<CL>(o).MousePointer()); }},
          {.name = "MousePointer",
           .kind = K::Let,
           .dispid = 0x68030001,
           .params = {Value(t::I2)},
           .helpString = kMousePointerHelp,
           .invoke =
               [](Object& o, const Args& a) {
                 // CheckList's MousePointer is 16-bit and read with I2, while OptionList declares
                 // and reads its MousePointer as I4.
                 Self<CL>(o).SetMousePointer(a.I2(0));
                 return Nothing();
               }},
          {.name = "BorderStyle",
           .kind = K::Get,
           .dispid = kDispidBorderStyle,
           .result = t::Enum("BorderStyleConstants"),
           .helpString = "Returns/sets the border style for an object.",
           .invoke = [](Object& o, const Args&) { return Variant(Self<CL>(o).BorderStyle()); }},
          {.name = "BorderStyle",
           .kind = K::Let,
           .dispid = kDispidBorderStyle,
           .params = {Value(t::Enum("BorderStyleConstants"))},
           .helpString = "Returns/sets the border style for an object.",
           .invoke =
               [](Object& o, const Args& a) {
                 // The parameter is declared as the BorderStyleConstants enum but read with I4,
                 // the width automation gives an enum value.
                 Self<CL>(o).SetBorderStyle(a.I4(0));
                 return Nothing();
               }},
          {.name = "BackColor",
           .kind = K::Get,
           .dispid = kDispidBackColor,
           .result = t::Color,
           .helpString = kBackColorHelp,
           .invoke = [](Object& o, const Args&) { return Color(Self<CL>(o).BackColor()); }},
          {.name = "BackColor",
           .kind = K::Let,
           .dispid = kDispidBackColor,
           .params = {Value(t::Color)},
           .helpString = kBackColorHelp,
           .invoke =
               [](Object& o, const Args& a) {
                 // Colors are read with a.Color(0) here and returned through Color() in the get
                 // row, so both directions use the Color type.
                 Self<CL>(o).SetBackColor(a.Color(0));
                 return Nothing();
               }},
          {.name = "ForeColor",
           .kind = K::Get,
           .dispid = kDispidForeColor,
           .result = t::Color,
           .invoke = [](Object& o, const Args&) { return Color(Self<CL>(o).ForeColor()); }},
          {.name = "ForeColor",
           .kind = K::Let,
           .dispid = kDispidForeColor,
           .params = {Value(t::Color)},
           .invoke =
               [](Object& o, const Args& a) {
                 // ForeColor carries no help string on this interface, unlike the OptionList row.
                 Self<CL>(o).SetForeColor(a.Color(0));
                 return Nothing();
               }},
          {.name = "Enabled",
           .kind = K::Get,
           .dispid = kDispidEnabled,
           .result = t::Bool,
           .helpString = kEnabledHelp,
           .invoke = [](Object& o, const Args&) { return Variant(Self<CL>(o).Enabled()); }},
          {.name = "Enabled",
           .kind = K::Let,
           .dispid = kDispidEnabled,
           .params = {Value(t::Bool)},
           .helpString = kEnabledHelp,
           .invoke =
               [](Object& o, const Args& a) {
                 // Enabled travels as the Bool type in both directions.
                 Self<CL>(o).SetEnabled(a.Bool(0));
                 return Nothing();
               }},
          {.name = "Spacing",
           .kind = K::Get,
           .dispid = 0x68030000,
           .result = t::I2,
           .helpString = "Determines the space between listitem tops",
           .helpContext = 160,
           .invoke = [](Object& o, const Args&) { return Variant(Self<CL>(o).Spacing()); }},
          {.name = "Spacing",
           .kind = K::Let,
           .dispid = 0x68030000,
           .params = {Value(t::I2)},
           .helpString = "Determines the space between listitem tops",
           .helpContext = 160,
           .invoke =
               [](Object& o, const Args& a) {
                 // Spacing is 16-bit on CheckList and 32-bit on OptionList, each read to match its
                 // declared type.
                 Self<CL>(o).SetSpacing(a.I2(0));
                 return Nothing();
               }},
          {.name = "AboutBox",
           .kind = K::Method,
           .dispid = kDispidAboutBox,
           .helpContext = 10,
           .invoke =
               [](Object& o, const Args&) {
                 // AboutBox uses the stock id and a help context instead of a help string.
                 Self<CL>(o).AboutBox();
                 return Nothing();
               }},
          {.name = "Font",
           .kind = K::Get,
           .dispid = kDispidFont,
           .result = t::Font,
           .helpString = kFontHelp,
           .invoke = [](Object& o, const Args&) { return Variant(Self<CL>(o).Font()); }},
          {.name = "Font",
           .kind = K::Set,
           .dispid = kDispidFont,
           .params = {Value(t::Font)},
           .helpString = kFontHelp,
           .invoke =
               [](Object& o, const Args& a) {
                 // Font is object-valued, so it is assigned with Set, and the argument is taken as
                 // a kv::Font.
                 Self<CL>(o).SetFont(a.Obj<kv::Font>(0));
                 return Nothing();
               }},
      }};
  // The reference stays valid for the rest of the program because the table is static.
  return table;
}

// Built the same way as CheckListInterface, with OptionList's own ids and extra rows for
// SelectedItem, TopRow, VisibleRows and ScrollBars. ItemsPerCol, TopRow and VisibleRows are marked
// non-browsable here.
const InterfaceDesc& OptionListInterface() {
  // These help strings are local to the function. The views point at string literals, which
  // outlive the call, so the static table can keep them after the function returns.
  constexpr std::string_view kSpacingHelp =
      "This number of twips between the top of one control and the the top of the  one directly "
      "below it.";
  constexpr std::string_view kForeColorHelp =
      "Returns/sets the foreground color used to display text and graphics in an object.";
  constexpr std::string_view kColumnsHelp =
      "The number of columns the option buttons will be aligned in.";
  // Only the two ScrollBars rows use this.
  constexpr std::string_view kScrollBarsHelp =
      "Determines if scroll bars are used if necessary. If False, then even if needed they will "
      "not appear.";
  // Initialised once, on the first call. Later calls return it without rebuilding, so the locals
  // above are only read during that first call.
  static const InterfaceDesc table{
      "_OptionList",
      guid::IOptionList,
      InterfaceKind::Dual,
      flags::Hidden | flags::Dual | flags::NonExtensible | flags::OleAutomation,
      {
          {.name = "ListItems",
           .kind = K::Get,
           .dispid = 0x4003000d,
           .result = t::Object("_OptionCol"),
           .helpContext = -1,
           .invoke = [](Object& o, const Args&) { return Variant(Self<OL>(o).ListItems()); }},
          {.name = "ListItems",
           .kind = K::Set,
           .dispid = 0x4003000d,
           .params = {Value(t::Object("_OptionCol"))},
           .helpContext = -1,
           .invoke =
               [](Object& o, const Args& a) {
                 // Takes the new collection as an OptionCol from position 0.
                 Self<OL>(o).SetListItems(a.Obj<OptionCol>(0));
                 return Nothing();
               }},
          {.name = "SelectedItem",
           .kind = K::Get,
           .dispid = 0x68030008,
           .result = t::Object("_OptionItem"),
           .helpContext = 150,
           .invoke = [](Object& o, const Args&) { return Variant(Self<OL>(o).SelectedItem()); }},
          {.name = "SelectedItem",
           .kind = K::Set,
           .dispid = 0x68030008,
           .params = {Value(t::Object("_OptionItem"))},
           .helpContext = 150,
           .invoke =
               [](Object& o, const Args& a) {
                 // SelectedItem is object-valued and assigned with Set, taking an OptionItem from
                 // position 0.
                 Self<OL>(o).SetSelectedItem(a.Obj<OptionItem>(0));
                 return Nothing();
               }},
          {.name = "BorderStyle",
           .kind = K::Get,
           .dispid = kDispidBorderStyle,
           .result = t::Enum("BorderStyleConstants"),
           .invoke = [](Object& o, const Args&) { return Variant(Self<OL>(o).BorderStyle()); }},
          {.name = "BorderStyle",
           .kind = K::Let,
           .dispid = kDispidBorderStyle,
           .params = {Value(t::Enum("BorderStyleConstants"))},
           .invoke =
               [](Object& o, const Args& a) {
                 // As on CheckList, the enum is read with I4; these BorderStyle rows carry no help
                 // string.
                 Self<OL>(o).SetBorderStyle(a.I4(0));
                 return Nothing();
               }},
          {.name = "ItemsPerCol",
           .kind = K::Get,
           .dispid = 0x68030007,
           .result = t::I2,
           .flags = flags::NonBrowsable,
           .helpContext = 100,
           .invoke = [](Object& o, const Args&) { return Variant(Self<OL>(o).ItemsPerCol()); }},
          {.name = "Caption",
           .kind = K::Get,
           .dispid = kDispidCaption,
           .result = t::Bstr,
           .helpContext = 70,
           .invoke = [](Object& o, const Args&) { return Variant(Self<OL>(o).Caption()); }},
          {.name = "Caption",
           .kind = K::Let,
           .dispid = kDispidCaption,
           .params = {Value(t::Bstr)},
           .helpContext = 70,
           .invoke =
               [](Object& o, const Args& a) {
                 // Same form as CheckList's Caption Let: a string read with Str.
                 Self<OL>(o).SetCaption(a.Str(0));
                 return Nothing();
               }},
          {.name = "TopRow",
           .kind = K::Let,
           .dispid = 0x68030005,
           .params = {Value(t::I2)},
           .flags = flags::NonBrowsable,
           .invoke =
               [](Object& o, const Args& a) {
                 // TopRow's Let row is listed before its Get row; they share one dispid, so only
                 // the kind tells them apart.
                 Self<OL>(o).SetTopRow(a.I2(0));
                 return Nothing();
               }},
          {.name = "TopRow",
           .kind = K::Get,
           .dispid = 0x68030005,
           .result = t::I2,
           .flags = flags::NonBrowsable,
           .invoke = [](Object& o, const Args&) { return Variant(Self<OL>(o).TopRow()); }},
          {.name = "VisibleRows",
           .kind = K::Get,
           .dispid = 0x68030004,
           .result = t::I2,
           .flags = flags::NonBrowsable,
           .helpContext = 180,
           .invoke = [](Object& o, const Args&) { return Variant(Self<OL>(o).VisibleRows()); }},
          {.name = "Refresh",
           .kind = K::Method,
           .dispid = 0x6003000f,
           .invoke =
               [](Object& o, const Args&) {
                 // This Refresh row has an interface-specific id and no help string, unlike
                 // CheckList's stock-id Refresh.
                 Self<OL>(o).Refresh();
                 return Nothing();
               }},
          {.name = "TextWidth",
           .kind = K::Method,
           .dispid = 0x60030018,
           .params = {Str()},
           .result = t::R4,
           .helpString = kTextWidthHelp,
           .invoke = [](Object& o,
                        const Args& a) { return Variant(Self<OL>(o).TextWidth(a.Str(0))); }},
          {.name = "TextHeight",
           .kind = K::Method,
           .dispid = 0x60030019,
           .params = {Str()},
           .result = t::R4,
           .helpString = kTextHeightHelp,
           .invoke = [](Object& o,
                        const Args& a) { return Variant(Self<OL>(o).TextHeight(a.Str(0))); }},
          {.name = "MousePointer",
           .kind = K::Get,
           .dispid = 0x68030003,
           .result = t::I4,
           .helpString = kMousePointerHelp,
           .invoke = [](Object& o, const Args&) { return Variant(Self<OL>(o).MousePointer()); }},
          {.name = "MousePointer",
           .kind = K::Let,
           .dispid = 0x68030003,
           .params = {Value(t::I4)},
           .helpString = kMousePointerHelp,
           .invoke =
               [](Object& o, const Args& a) {
                 // MousePointer is 32-bit on this interface, declared and read as I4.
                 Self<OL>(o).SetMousePointer(a.I4(0));
                 return Nothing();
               }},
          {.name = "Enabled",
           .kind = K::Get,
           .dispid = kDispidEnabled,
           .result = t::Bool,
           .helpString = kEnabledHelp,
           .invoke = [](Object& o, const Args&) { return Variant(Self<OL>(o).Enabled()); }},
          {.name = "Enabled",
           .kind = K::Let,
           .dispid = kDispidEnabled,
           .params = {Value(t::Bool)},
           .helpString = kEnabledHelp,
           .invoke =
               [](Object& o, const Args& a) {
                 // Enabled rows match CheckList's in type, id and help string.
                 Self<OL>(o).SetEnabled(a.Bool(0));
                 return Nothing();
               }},
          {.name = "Spacing",
           .kind = K::Get,
           .dispid = 0x68030002,
           .result = t::I4,
           .helpString = kSpacingHelp,
           .helpContext = 160,
           .invoke = [](Object& o, const Args&) { return Variant(Self<OL>(o).Spacing()); }},
          {.name = "Spacing",
           .kind = K::Let,
           .dispid = 0x68030002,
           .params = {Value(t::I4)},
           .helpString = kSpacingHelp,
           .helpContext = 160,
           .invoke =
               [](Object& o, const Args& a) {
                 // Spacing is a 32-bit integer here, read with I4.
                 Self<OL>(o).SetSpacing(a.I4(0));
                 return Nothing();
               }},
          {.name = "AboutBox",
           .kind = K::Method,
           .dispid = kDispidAboutBox,
           .helpContext = 10,
           .invoke =
               [](Object& o, const Args&) {
                 // AboutBox uses the stock id and help context 10 on both interfaces.
                 Self<OL>(o).AboutBox();
                 return Nothing();
               }},
          {.name = "Font",
           .kind = K::Get,
           .dispid = kDispidFont,
           .result = t::Font,
           .helpString = kFontHelp,
           .invoke = [](Object& o, const Args&) { return Variant(Self<OL>(o).Font()); }},
          {.name = "Font",
           .kind = K::Set,
           .dispid = kDispidFont,
           .params = {Value(t::Font)},
           .helpString = kFontHelp,
           .invoke =
               [](Object& o, const Args& a) {
                 // Font Set takes a kv::Font, the same as on CheckList.
                 Self<OL>(o).SetFont(a.Obj<kv::Font>(0));
                 return Nothing();
               }},
          {.name = "BackColor",
           .kind = K::Get,
           .dispid = kDispidBackColor,
           .result = t::Color,
           .helpString = kBackColorHelp,
           .invoke = [](Object& o, const Args&) { return Color(Self<OL>(o).BackColor()); }},
          {.name = "BackColor",
           .kind = K::Let,
           .dispid = kDispidBackColor,
           .params = {Value(t::Color)},
           .helpString = kBackColorHelp,
           .invoke =
               [](Object& o, const Args& a) {
                 // The back color is read as the Color type from position 0.
                 Self<OL>(o).SetBackColor(a.Color(0));
                 return Nothing();
               }},
          {.name = "ForeColor",
           .kind = K::Get,
           .dispid = kDispidForeColor,
           .result = t::Color,
           .helpString = kForeColorHelp,
           .invoke = [](Object& o, const Args&) { return Color(Self<OL>(o).ForeColor()); }},
          {.name = "ForeColor",
           .kind = K::Let,
           .dispid = kDispidForeColor,
           .params = {Value(t::Color)},
           .helpString = kForeColorHelp,
           .invoke =
               [](Object& o, const Args& a) {
                 // ForeColor carries kForeColorHelp on this interface.
                 Self<OL>(o).SetForeColor(a.Color(0));
                 return Nothing();
               }},
          {.name = "Columns",
           .kind = K::Get,
           .dispid = 0x68030001,
           .result = t::I2,
           .helpString = kColumnsHelp,
           .helpContext = 80,
           .invoke = [](Object& o, const Args&) { return Variant(Self<OL>(o).Columns()); }},
          {.name = "Columns",
           .kind = K::Let,
           .dispid = 0x68030001,
           .params = {Value(t::I2)},
           .helpString = kColumnsHelp,
           .helpContext = 80,
           .invoke =
               [](Object& o, const Args& a) {
                 // Columns is 16-bit, read with I2, as on CheckList.
                 Self<OL>(o).SetColumns(a.I2(0));
                 return Nothing();
               }},
          {.name = "ScrollBars",
           .kind = K::Get,
           .dispid = 0x68030000,
           .result = t::Bool,
           .helpString = kScrollBarsHelp,
           .helpContext = 140,
           .invoke = [](Object& o, const Args&) { return Variant(Self<OL>(o).ScrollBars()); }},
          {.name = "ScrollBars",
           .kind = K::Let,
           .dispid = 0x68030000,
           .params = {Value(t::Bool)},
           .helpString = kScrollBarsHelp,
           .helpContext = 140,
           .invoke =
               [](Object& o, const Args& a) {
                 // ScrollBars is a Bool property that only OptionList has.
                 Self<OL>(o).SetScrollBars(a.Bool(0));
                 return Nothing();
               }},
      }};
  // Same lifetime as the CheckList table: static and built once.
  return table;
}

}  // namespace kv::component
