#include "component/IdlWriter.h"

#include <cstdio>
#include <sstream>

namespace kv::component {

namespace {

// The base declarations both sources share. Written for this library, after the
// platform's published interface identifiers.
constexpr std::string_view kBaseDeclarations = R"(typedef long HRESULT;
typedef unsigned long ULONG;
typedef unsigned int UINT;
typedef unsigned short OLECHAR;
typedef [string] OLECHAR* BSTR;
typedef short VARIANT_BOOL;
typedef struct VARIANT {
  unsigned short vt;
  unsigned short wReserved1;
  unsigned short wReserved2;
  unsigned short wReserved3;
  double value;
} VARIANT;
typedef struct GUID {
  unsigned long Data1;
  unsigned short Data2;
  unsigned short Data3;
  unsigned char Data4[8];
} GUID;
)";

// What the standard automation library holds of it.
constexpr std::string_view kStdOleDeclarations =
    R"(typedef [uuid(66504301-BE0F-101A-8BBB-00AA00300CAB), public] unsigned long OLE_COLOR;

[uuid(00000000-0000-0000-C000-000000000046), object]
interface IUnknown {
  HRESULT QueryInterface([in] GUID* riid, [out, iid_is(riid)] void** ppvObject);
  ULONG AddRef();
  ULONG Release();
}

[uuid(00020400-0000-0000-C000-000000000046), object]
interface IDispatch : IUnknown {
  HRESULT GetTypeInfoCount([out] UINT* pctinfo);
}

[uuid(BEF6E003-A874-101A-8BBA-00AA00300CAB)]
dispinterface IFontDisp {
  properties:
  methods:
};
)";

std::string Uuid(const Guid& g) {
  std::string s = g.ToString();
  return s.substr(1, s.size() - 2);
}

std::string Hex(int32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08x", static_cast<uint32_t>(v));
  return buf;
}

// Dispatch identifiers: the standard negative ones in decimal, the others in hex.
std::string Id(DISPID id) {
  return id < 0 ? std::to_string(id) : Hex(id);
}

std::string Quoted(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string TypeName(const TypeRef& t) {
  switch (t.base) {
    case BaseType::Void:
      return "void";
    case BaseType::Bool:
      return "VARIANT_BOOL";
    case BaseType::I2:
      return "short";
    case BaseType::I4:
      return "long";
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
      return std::string(t.name) + "*";
    case BaseType::Enum:
      return std::string(t.name);
  }
  return "void";
}

std::string Attributes(std::vector<std::string> a) {
  std::string out = "[";
  for (size_t i = 0; i < a.size(); ++i) out += (i ? ", " : "") + a[i];
  return out + "]";
}

std::string Param(const ParamDesc& p) {
  std::vector<std::string> a{p.byRef ? "in, out" : "in"};
  if (p.optional) a.push_back("optional");
  if (p.defaultValue) a.push_back("defaultvalue(" + std::to_string(*p.defaultValue) + ")");
  return Attributes(a) + " " + TypeName(p.type) + (p.byRef ? "* " : " ") + std::string(p.name);
}

std::vector<std::string> MemberAttributes(const MemberDesc& m) {
  std::vector<std::string> a{"id(" + Id(m.dispid) + ")"};
  if (m.kind == MemberKind::Get) a.push_back("propget");
  if (m.kind == MemberKind::Let) a.push_back("propput");
  if (m.kind == MemberKind::Set) a.push_back("propputref");
  if (m.flags & flags::Hidden) a.push_back("hidden");
  if (m.flags & flags::NonBrowsable) a.push_back("nonbrowsable");
  if (m.flags & flags::UiDefault) a.push_back("uidefault");
  if (!m.helpString.empty()) a.push_back("helpstring(" + Quoted(m.helpString) + ")");
  if (m.helpContext) a.push_back("helpcontext(" + Hex(*m.helpContext) + ")");
  return a;
}

std::string ParamList(const MemberDesc& m, bool withResult) {
  std::string out;
  for (const ParamDesc& p : m.params) out += (out.empty() ? "" : ", ") + Param(p);
  if (withResult && m.result.base != BaseType::Void)
    out += (out.empty() ? "" : ", ") + std::string("[out, retval] ") + TypeName(m.result) +
           "* pRetVal";
  return out;
}

void WriteInterface(std::ostream& o, const InterfaceDesc& i) {
  std::vector<std::string> a{"uuid(" + Uuid(i.iid) + ")"};
  if (!i.helpString.empty()) a.push_back("helpstring(" + Quoted(i.helpString) + ")");
  if (i.flags & flags::Hidden) a.push_back("hidden");
  const bool dual = i.kind == InterfaceKind::Dual;
  if (dual) {
    if (i.flags & flags::Dual) a.push_back("dual");
    if (i.flags & flags::NonExtensible) a.push_back("nonextensible");
    if (i.flags & flags::OleAutomation) a.push_back("oleautomation");
    o << "  " << Attributes(a) << "\n  interface " << i.name << " : IDispatch {\n";
    for (const MemberDesc& m : i.members)
      o << "    " << Attributes(MemberAttributes(m)) << "\n    HRESULT " << m.name << "("
        << ParamList(m, true) << ");\n";
    o << "  };\n\n";
    return;
  }
  o << "  " << Attributes(a);
  // The compiler takes no nonextensible on a dispatch interface; the tables keep the flag.
  if (i.flags & flags::NonExtensible) o << "  /* nonextensible */";
  o << "\n  dispinterface " << i.name << " {\n    properties:\n    methods:\n";
  for (const MemberDesc& m : i.members)
    o << "      " << Attributes(MemberAttributes(m)) << "\n      " << TypeName(m.result) << " "
      << m.name << "(" << ParamList(m, false) << ");\n";
  o << "  };\n\n";
}

void WriteClass(std::ostream& o, const CoClassDesc& c) {
  std::vector<std::string> a{"uuid(" + Uuid(c.clsid) + ")"};
  if (c.flags & flags::Hidden) a.push_back("hidden");
  if (c.flags & flags::Control) a.push_back("control");
  if (c.flags & flags::NonCreatable) a.push_back("noncreatable");
  o << "  " << Attributes(a) << "\n  coclass " << c.name << " {\n    [default] interface "
    << c.defaultInterface << ";\n";
  if (!c.eventInterface.empty())
    o << "    [default, source] dispinterface " << c.eventInterface << ";\n";
  o << "  };\n\n";
}

void WriteAlias(std::ostream& o, const AliasDesc& a) {
  std::vector<std::string> at{"uuid(" + Uuid(a.iid) + ")"};
  if (a.flags & flags::Hidden) at.push_back("hidden");
  at.push_back("public");
  o << "  typedef " << Attributes(at) << " " << a.target << " " << a.name << ";\n\n";
}

void WriteEnum(std::ostream& o, const EnumDesc& e) {
  o << "  typedef [uuid(" << Uuid(e.uuid) << ")]\n  enum " << e.name << " {\n";
  for (size_t k = 0; k < e.members.size(); ++k) {
    const auto& [name, value] = e.members[k];
    // The compiler takes no help string on an enumeration member; each one's is its name.
    o << "    " << name << " = " << value << (k + 1 < e.members.size() ? "," : "")
      << "  /* helpstring(" << Quoted(name) << ") */\n";
  }
  o << "  } " << e.name << ";\n\n";
}

}  // namespace

std::string WriteIdl(const LibraryDesc& lib) {
  std::ostringstream o;
  o << "// The " << lib.name << " type library, written from the component's tables; do not edit.\n"
    << "// A test writes it again and compares, and compiles it with widl -t.\n"
    << "//\n"
    << "// The tables hold the library's stored order of entries; the compiler needs the\n"
    << "// enumerations declared before their first use, so they come first here, and it\n"
    << "// orders the entries of the binary library its own way.\n\n"
    << kBaseDeclarations << "\n"
    << kStdOleDeclarations << "\n";
  for (const Entry& e : lib.entries) {
    if (auto* i = std::get_if<const InterfaceDesc*>(&e))
      o << ((*i)->kind == InterfaceKind::Dual ? "interface " : "dispinterface ") << (*i)->name
        << ";\n";
  }
  o << "\n[\n  uuid(" << Uuid(lib.libid) << "),\n  version(" << lib.major << "." << lib.minor
    << "),\n"
    << "  helpstring(" << Quoted(lib.helpString) << "),\n  helpfile(" << Quoted(lib.helpFile)
    << "),\n"
    << "  helpcontext(" << Hex(lib.helpContext) << "),\n  lcid("
    << Hex(static_cast<int32_t>(lib.lcid)) << ")" << ((lib.libFlags & 0x2) ? ",\n  control" : "")
    << "\n]\nlibrary " << lib.name << "\n{\n"
    << "  importlib(\"stdole2.tlb\");\n\n";
  for (const Entry& e : lib.entries)
    if (auto* en = std::get_if<const EnumDesc*>(&e)) WriteEnum(o, **en);
  for (const Entry& e : lib.entries) {
    if (auto* i = std::get_if<const InterfaceDesc*>(&e)) WriteInterface(o, **i);
    if (auto* c = std::get_if<const CoClassDesc*>(&e)) WriteClass(o, **c);
    if (auto* a = std::get_if<const AliasDesc*>(&e)) WriteAlias(o, **a);
  }
  o << "};\n";
  return o.str();
}

std::string WriteStdOleIdl() {
  std::ostringstream o;
  o << "// The standard automation library as the component's library imports it.\n\n"
    << kBaseDeclarations << "\n"
    << "[uuid(00020430-0000-0000-C000-000000000046), version(2.0)]\nlibrary stdole\n{\n"
    << kStdOleDeclarations << "};\n";
  return o.str();
}

}  // namespace kv::component
