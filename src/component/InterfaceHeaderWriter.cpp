#include "component/InterfaceHeaderWriter.h"

#include <cstdio>
#include <sstream>

namespace kv::component {

namespace {

std::vector<const InterfaceDesc*> DualInterfaces(const LibraryDesc& lib) {
  std::vector<const InterfaceDesc*> out;
  for (const InterfaceDesc* i : lib.Interfaces())
    if (i->kind == InterfaceKind::Dual) out.push_back(i);
  return out;
}

// "_CheckList" → "CheckList": the library's leading underscores mark kinds of entries,
// which C++ reserves for itself.
std::string_view Bare(std::string_view name) {
  while (!name.empty() && name.front() == '_') name.remove_prefix(1);
  return name;
}

std::string InterfaceName(std::string_view entry) {
  return "I" + std::string(Bare(entry));
}

// The type of a parameter or result, spelled alike in C and in kv::component::dual.
std::string ValueType(const TypeRef& t) {
  switch (t.base) {
    case BaseType::Void:
      return "void";
    case BaseType::Bool:
      return "VARIANT_BOOL";
    case BaseType::I2:
      return "int16_t";
    case BaseType::I4:
      return "int32_t";
    case BaseType::R4:
      return "float";
    case BaseType::R8:
      return "double";
    case BaseType::Bstr:
      return "BSTR";
    case BaseType::Variant:
      return "VARIANT";
    case BaseType::Color:
      return "OLE_COLOR";
    case BaseType::Font:
      return "IFontDisp*";
    case BaseType::Object:
      return InterfaceName(t.name) + "*";
    case BaseType::Enum:
      return std::string(t.name);
  }
  return "void";
}

std::string SlotName(const MemberDesc& m) {
  switch (m.kind) {
    case MemberKind::Get:
      return "get_" + std::string(m.name);
    case MemberKind::Let:
      return "put_" + std::string(m.name);
    case MemberKind::Set:
      return "putref_" + std::string(m.name);
    case MemberKind::Method:
      break;
  }
  return std::string(m.name);
}

bool HasResult(const MemberDesc& m) {
  return m.result.base != BaseType::Void;
}

// "Caption" BSTR, ..., then the result's out pointer.
std::string Parameters(const MemberDesc& m) {
  std::string out;
  for (const ParamDesc& p : m.params)
    out += (out.empty() ? "" : ", ") + ValueType(p.type) + " " + std::string(p.name);
  if (HasResult(m)) out += (out.empty() ? "" : ", ") + ValueType(m.result) + "* pRetVal";
  return out;
}

std::string Hex(uint32_t v, int digits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%0*X", digits, v);
  return buf;
}

std::string CGuid(const Guid& g) {
  std::string s = "{" + Hex(g.Data1, 8) + ", " + Hex(g.Data2, 4) + ", " + Hex(g.Data3, 4) + ", {";
  for (int i = 0; i < 8; ++i) s += (i ? ", " : "") + Hex(g.Data4[i], 2);
  return s + "}}";
}

std::string GuidText(const Guid& g) {
  const std::string s = g.ToString();
  return s.substr(1, s.size() - 2);
}

// Identifiers of the library's interfaces and classes: IID_ICheckList, DIID_CheckListEvents,
// CLSID_CheckList.
struct Identifier {
  std::string name;
  Guid value;
};
std::vector<Identifier> Identifiers(const LibraryDesc& lib) {
  std::vector<Identifier> out;
  for (const InterfaceDesc* i : lib.Interfaces()) {
    if (i->kind == InterfaceKind::Dual)
      out.push_back({"IID_" + InterfaceName(i->name), i->iid});
    else
      out.push_back({"DIID_" + std::string(Bare(i->name)) + "Events", i->iid});
  }
  for (const CoClassDesc* c : lib.Classes())
    out.push_back({"CLSID_" + std::string(c->name), c->clsid});
  return out;
}

std::vector<const EnumDesc*> Enums(const LibraryDesc& lib) {
  std::vector<const EnumDesc*> out;
  for (const Entry& e : lib.entries)
    if (auto* en = std::get_if<const EnumDesc*>(&e)) out.push_back(*en);
  return out;
}

void WriteCpp(std::ostream& o, const LibraryDesc& lib) {
  o << "#include <cstdint>\n\n#include \"com/Automation.h\"\n\n"
    << "namespace kv::component::dual {\n\n"
    << "using com::BSTR;\nusing com::HRESULT;\nusing com::VARIANT;\nusing com::VARIANT_BOOL;\n"
    << "using OLE_COLOR = uint32_t;\n// The standard font object's dispatch interface.\n"
    << "using IFontDisp = com::IDispatch;\n\n";
  for (const EnumDesc* e : Enums(lib)) {
    o << "enum " << e->name << " : int32_t {";
    for (size_t k = 0; k < e->members.size(); ++k)
      o << (k ? ", " : " ") << e->members[k].first << " = " << e->members[k].second;
    o << " };\n";
  }
  o << "\n";
  for (const InterfaceDesc* i : DualInterfaces(lib))
    o << "class " << InterfaceName(i->name) << ";\n";
  o << "\n";
  for (const Identifier& id : Identifiers(lib))
    o << "inline constexpr com::Guid " << id.name << " =\n    com::Guid::From(\""
      << GuidText(id.value) << "\");\n";
  for (const InterfaceDesc* i : DualInterfaces(lib)) {
    o << "\n// " << i->name << "\nclass " << InterfaceName(i->name)
      << " : public com::IDispatch {\n";
    if (!i->members.empty()) o << " public:\n";
    for (const MemberDesc& m : i->members)
      o << "  virtual HRESULT " << SlotName(m) << "(" << Parameters(m) << ") = 0;\n";
    o << (i->members.empty() ? "" : "\n") << " protected:\n  ~" << InterfaceName(i->name)
      << "() = default;\n};\n";
  }
  o << "\n}  // namespace kv::component::dual\n";
}

void WriteC(std::ostream& o, const LibraryDesc& lib) {
  o << "#include \"com/ComC.h\"\n\n";
  for (const EnumDesc* e : Enums(lib)) {
    o << "typedef enum " << e->name << " {";
    for (size_t k = 0; k < e->members.size(); ++k)
      o << (k ? ", " : " ") << e->members[k].first << " = " << e->members[k].second;
    o << " } " << e->name << ";\n";
  }
  o << "\n";
  for (const InterfaceDesc* i : DualInterfaces(lib)) {
    const std::string n = InterfaceName(i->name);
    o << "typedef struct " << n << " " << n << ";\n";
  }
  o << "\n";
  for (const Identifier& id : Identifiers(lib))
    o << "static const GUID " << id.name << " = " << CGuid(id.value) << ";\n";
  for (const InterfaceDesc* i : DualInterfaces(lib)) {
    const std::string n = InterfaceName(i->name);
    const std::string self = n + "* This";
    o << "\n/* " << i->name << " */\ntypedef struct " << n << "Vtbl {\n"
      << "  HRESULT (*QueryInterface)(" << self << ", const IID* iid, void** out);\n"
      << "  ULONG (*AddRef)(" << self << ");\n"
      << "  ULONG (*Release)(" << self << ");\n"
      << "  HRESULT (*GetTypeInfoCount)(" << self << ", UINT* count);\n"
      << "  HRESULT (*GetTypeInfo)(" << self << ", UINT index, LCID lcid, ITypeInfo** info);\n"
      << "  HRESULT (*GetIDsOfNames)(" << self
      << ", const IID* iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids);\n"
      << "  HRESULT (*Invoke)(" << self
      << ", DISPID id, const IID* iid, LCID lcid, WORD flags, DISPPARAMS* params, "
         "VARIANT* result, EXCEPINFO* excep, UINT* argErr);\n";
    for (const MemberDesc& m : i->members) {
      const std::string params = Parameters(m);
      o << "  HRESULT (*" << SlotName(m) << ")(" << self << (params.empty() ? "" : ", ") << params
        << ");\n";
    }
    o << "} " << n << "Vtbl;\nstruct " << n << " {\n  const " << n << "Vtbl* lpVtbl;\n};\n";
  }
}

}  // namespace

std::string WriteInterfaceHeader(const LibraryDesc& lib) {
  std::ostringstream o;
  o << "/* The " << lib.name
    << " dual interfaces, written from the component's tables by kvidl; do not edit.\n"
    << "   A test writes it again and compares.\n\n"
    << "   Each interface's slots follow the seven of IDispatch in the tables' order. Every\n"
    << "   slot returns its result code and hands the property value or function result\n"
    << "   back through its last parameter: strings as automation strings the caller\n"
    << "   frees, Booleans as automation Booleans, objects as interface pointers whose\n"
    << "   reference the caller releases. A failed call leaves an error object for the\n"
    << "   thread (GetErrorInfo). */\n"
    << "// clang-format off\n"
    << "#pragma once\n\n#ifdef __cplusplus\n\n";
  WriteCpp(o, lib);
  o << "\n#else\n\n";
  WriteC(o, lib);
  o << "\n#endif\n";
  return o.str();
}

std::string WriteDualSlots(const LibraryDesc& lib) {
  std::ostringstream o;
  o << "// The component's side of the dual interfaces, written from its tables by kvidl; do\n"
    << "// not edit. A test writes it again and compares. Every slot hands its arguments to\n"
    << "// the one generic forwarding of DualFacetOf with its row in the interface's table.\n"
    << "// clang-format off\n"
    << "#pragma once\n\n#include <memory>\n\n"
    << "#include \"component/DualFacet.h\"\n#include \"component/KvListsInterfaces.h\"\n\n"
    << "namespace kv::component::dual {\n";
  std::vector<const InterfaceDesc*> withSlots;
  for (const InterfaceDesc* i : DualInterfaces(lib)) {
    if (i->members.empty()) continue;  // its slots are those of IDispatch alone
    withSlots.push_back(i);
    const std::string n = std::string(Bare(i->name)) + "Slots";
    o << "\nclass " << n << " final : public DualFacetOf<" << InterfaceName(i->name)
      << "> {\n public:\n  using DualFacetOf::DualFacetOf;\n";
    for (size_t k = 0; k < i->members.size(); ++k) {
      const MemberDesc& m = i->members[k];
      std::string args = HasResult(m) ? "pRetVal" : "nullptr";
      for (const ParamDesc& p : m.params) args += ", " + std::string(p.name);
      o << "  HRESULT " << SlotName(m) << "(" << Parameters(m) << ") override { return Forward("
        << k << ", " << args << "); }\n";
    }
    o << "};\n";
  }
  o << "\n// The facet answering `iface` for an object, or none when the interface has no slots\n"
    << "// beyond those of IDispatch.\n"
    << "inline std::unique_ptr<DualFacet> MakeDualFacet(const InterfaceDesc& iface, "
       "com::IDispatch& outer, IObjectAccess& access) {\n";
  for (const InterfaceDesc* i : withSlots)
    o << "  if (iface.iid == IID_" << InterfaceName(i->name) << ") return std::make_unique<"
      << Bare(i->name) << "Slots>(outer, access, iface);\n";
  o << "  return nullptr;\n}\n\n}  // namespace kv::component::dual\n";
  return o.str();
}

}  // namespace kv::component
