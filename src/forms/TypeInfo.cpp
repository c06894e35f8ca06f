#include "forms/TypeInfo.h"

#include <map>
#include <memory>

#include "component/Registration.h"
#include "component/TypeLibrary.h"

namespace kv::forms {

namespace {

namespace c = kv::component;

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

ValueKind KindOf(const c::TypeRef& t) {
  switch (t.base) {
    case c::BaseType::Void:
      return ValueKind::None;
    case c::BaseType::Bool:
      return ValueKind::Bool;
    case c::BaseType::I2:
      return ValueKind::Int16;
    case c::BaseType::I4:
      return ValueKind::Int32;
    case c::BaseType::R4:
      return ValueKind::Single;
    case c::BaseType::R8:
      return ValueKind::Double;
    case c::BaseType::Bstr:
      return ValueKind::Text;
    case c::BaseType::Variant:
      return ValueKind::Variant;
    case c::BaseType::Color:
      return ValueKind::Color;
    case c::BaseType::Font:
      return ValueKind::Font;
    case c::BaseType::Object:
      return ValueKind::Object;
    case c::BaseType::Enum:
      return ValueKind::Enum;
  }
  return ValueKind::Variant;
}

std::vector<ParamInfo> Params(const std::vector<c::ParamDesc>& params) {
  std::vector<ParamInfo> out;
  for (const c::ParamDesc& p : params)
    out.push_back({std::string(p.name), KindOf(p.type), p.optional, p.byRef});
  return out;
}

std::unique_ptr<ClassInfo> Build(const c::CoClassDesc& cls) {
  const c::LibraryDesc& lib = c::Library();
  auto info = std::make_unique<ClassInfo>();
  info->name = cls.name;
  info->progId = c::ProgId(cls);
  info->clsid = cls.clsid;
  for (const c::MemberDesc& m : lib.Interface(cls.defaultInterface)->members) {
    if (m.kind == c::MemberKind::Method) {
      info->methods.push_back({std::string(m.name), m.dispid, Params(m.params), KindOf(m.result)});
      continue;
    }
    PropertyInfo* p = nullptr;
    for (PropertyInfo& known : info->properties)
      if (known.id == m.dispid) p = &known;
    if (!p) {
      info->properties.push_back({});
      p = &info->properties.back();
      p->name = m.name;
      p->id = m.dispid;
      p->browsable = !(m.flags & (c::flags::NonBrowsable | c::flags::Hidden));
      p->help = m.helpString;
    }
    const c::TypeRef& type = m.kind == c::MemberKind::Get ? m.result : m.params.back().type;
    p->kind = KindOf(type);
    if (type.base == c::BaseType::Enum)
      if (const c::EnumDesc* e = lib.Enum(type.name))
        for (const auto& [name, value] : e->members) p->choices.emplace_back(name, value);
    if (m.kind == c::MemberKind::Get) p->canGet = true;
    if (m.kind == c::MemberKind::Let) p->canLet = true;
    if (m.kind == c::MemberKind::Set) p->canSet = true;
  }
  if (const c::InterfaceDesc* events = lib.Interface(cls.eventInterface)) {
    info->eventInterface = events->iid;
    for (const c::MemberDesc& e : events->members)
      info->events.push_back({std::string(e.name), e.dispid, Params(e.params)});
  }
  return info;
}

}  // namespace

const PropertyInfo* ClassInfo::Property(std::string_view n) const {
  for (const PropertyInfo& p : properties)
    if (SameName(p.name, n)) return &p;
  return nullptr;
}

const MethodInfo* ClassInfo::Method(std::string_view n) const {
  for (const MethodInfo& m : methods)
    if (SameName(m.name, n)) return &m;
  return nullptr;
}

const EventInfo* ClassInfo::Event(com::DISPID id) const {
  for (const EventInfo& e : events)
    if (e.id == id) return &e;
  return nullptr;
}

const ClassInfo* TypeInfo::Control(std::string_view className) {
  static const auto classes = [] {
    std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> m;
    for (const c::CoClassDesc* cls : c::Library().Classes())
      if (cls->kind == c::ClassKind::Control) m[std::string(cls->name)] = Build(*cls);
    return m;
  }();
  const auto it = classes.find(className);
  return it == classes.end() ? nullptr : it->second.get();
}

}  // namespace kv::forms
