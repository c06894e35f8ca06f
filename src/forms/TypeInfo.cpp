/*
 * Builds and caches a description of a control's class from its type information. TypeInfo::Of
 * gets the coclass through IProvideClassInfo and looks it up in a process-wide cache keyed by
 * CLSID. On a miss, Read walks the coclass's default implemented types: a source one fills the
 * events and the event interface GUID, any other fills methods and properties. KindOf maps type
 * descriptions to ValueKind through pointers, aliases and referenced types, and collects
 * enumeration members. ClassInfo finds properties and methods by case-insensitive name and events
 * by DISPID.
 */
#include "forms/TypeInfo.h"

#include <map>
#include <mutex>

#include "com/TypeInfo.h"

namespace kv::forms {

using namespace com;

namespace {

// Compares byte by byte, so "caption" matches "Caption". The cast to unsigned char keeps tolower
// defined for bytes above 127.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// A type's attributes, released when done.
class Attributes {
 public:
  // If GetTypeAttr fails, a_ stays null, the object tests false and the destructor releases
  // nothing. Callers check it before using ->.
  explicit Attributes(ITypeInfo* t) : t_(t) {
    if (Failed(t_->GetTypeAttr(&a_))) a_ = nullptr;
  }
  ~Attributes() {
    if (a_) t_->ReleaseTypeAttr(a_);
  }
  Attributes(const Attributes&) = delete;
  Attributes& operator=(const Attributes&) = delete;
  const TYPEATTR* operator->() const { return a_; }
  explicit operator bool() const { return a_ != nullptr; }

 private:
  ITypeInfo* t_;
  TYPEATTR* a_ = nullptr;
};

// Only the name is requested. A failure gives an empty string.
std::string Name(ITypeInfo* t, MEMBERID id) {
  BSTR name = nullptr;
  if (Failed(t->GetDocumentation(id, &name, nullptr, nullptr, nullptr))) return {};
  std::string out = Utf8FromBstr(name);
  SysFreeString(name);
  return out;
}

std::string Help(ITypeInfo* t, MEMBERID id) {
  BSTR doc = nullptr;
  if (Failed(t->GetDocumentation(id, nullptr, &doc, nullptr, nullptr))) return {};
  std::string out = Utf8FromBstr(doc);
  SysFreeString(doc);
  return out;
}

// The member's name and its parameters' names.
std::vector<std::string> Names(ITypeInfo* t, MEMBERID id, UINT max) {
  // GetNames puts the member's name first, then its parameters' names, hence max + 1 slots. count
  // may come back smaller.
  std::vector<BSTR> raw(max + 1, nullptr);
  UINT count = 0;
  std::vector<std::string> out;
  if (Succeeded(t->GetNames(id, raw.data(), max + 1, &count)))
    for (UINT i = 0; i < count; ++i) {
      out.push_back(Utf8FromBstr(raw[i]));
      SysFreeString(raw[i]);
    }
  return out;
}

// The kind of a described type; an enumeration's members go to `choices`.
ValueKind KindOf(ITypeInfo* owner, const TYPEDESC& td,
                 std::vector<std::pair<std::string, int32_t>>* choices) {
  switch (td.vt) {
    case VT_PTR:
      // A pointer is followed to its target, so a by-reference short parameter reports Int16. A
      // pointer without a target is Variant.
      return td.lptdesc ? KindOf(owner, *td.lptdesc, choices) : ValueKind::Variant;
    case VT_BOOL:
      return ValueKind::Bool;
    case VT_I2:
      return ValueKind::Int16;
    case VT_I4:
    case VT_INT:
      return ValueKind::Int32;
    case VT_R4:
      return ValueKind::Single;
    case VT_R8:
      return ValueKind::Double;
    case VT_BSTR:
      return ValueKind::Text;
    case VT_VOID:
    case VT_HRESULT:
      return ValueKind::None;
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return ValueKind::Object;
    case VT_USERDEFINED:
      break;
    default:
      return ValueKind::Variant;
  }
  ComPtr<ITypeInfo> ref;
  // A user-defined type is resolved through the owner's referenced type information. If that
  // fails, the kind is Variant.
  if (Failed(owner->GetRefTypeInfo(td.hreftype, ref.Put())) || !ref) return ValueKind::Variant;
  const Attributes a(ref.Get());
  if (!a) return ValueKind::Variant;
  // OLE_COLOR and IFontDisp are matched by GUID before the type kind is checked, so an OLE_COLOR
  // alias reports Color rather than the integer it aliases.
  if (a->guid == GUID_OLE_COLOR) return ValueKind::Color;
  if (a->guid == IID_IFontDisp) return ValueKind::Font;
  // The alias is followed with its own type information as owner, because the reference in its
  // description belongs to it.
  if (a->typekind == TKIND_ALIAS) return KindOf(ref.Get(), a->tdescAlias, choices);
  if (a->typekind != TKIND_ENUM) return ValueKind::Object;
  if (choices)
    for (UINT i = 0; i < a->cVars; ++i) {
      VARDESC* v = nullptr;
      if (Failed(ref->GetVarDesc(i, &v))) continue;
      const std::vector<std::string> names = Names(ref.Get(), v->memid, 0);
      // Only a member with a name and a constant value is listed, read as a 32-bit value. Choices
      // are appended here, and the caller clears them first.
      if (!names.empty() && v->lpvarValue) choices->emplace_back(names[0], v->lpvarValue->lVal);
      ref->ReleaseVarDesc(v);
    }
  return ValueKind::Enum;
}

std::vector<ParamInfo> Params(ITypeInfo* t, const FUNCDESC& f,
                              const std::vector<std::string>& names) {
  std::vector<ParamInfo> out;
  for (int16_t k = 0; k < f.cParams; ++k) {
    const ELEMDESC& e = f.lprgelemdescParam[k];
    ParamInfo p;
    // names[0] is the member, so parameter k takes names[k + 1]. A parameter without a name is
    // called "Arg1", "Arg2" and so on by position.
    p.name =
        static_cast<size_t>(k + 1) < names.size() ? names[k + 1] : "Arg" + std::to_string(k + 1);
    p.kind = KindOf(t, e.tdesc, nullptr);
    p.optional = e.paramdesc.wParamFlags & paramflag::Optional;
    p.byRef = e.paramdesc.wParamFlags & paramflag::Out;
    out.push_back(std::move(p));
  }
  return out;
}

void ReadInterface(ITypeInfo* t, ClassInfo& info) {
  const Attributes a(t);
  if (!a) return;
  for (UINT i = 0; i < a->cFuncs; ++i) {
    FUNCDESC* f = nullptr;
    if (Failed(t->GetFuncDesc(i, &f))) continue;
    const std::vector<std::string> names = Names(t, f->memid, static_cast<UINT>(f->cParams));
    if (names.empty()) {
      t->ReleaseFuncDesc(f);
      continue;
    }
    if (f->invkind == INVOKE_FUNC) {
      info.methods.push_back(
          {names[0], f->memid, Params(t, *f, names), KindOf(t, f->elemdescFunc.tdesc, nullptr)});
    } else {
      // Get, let and set accessors share one member id and merge into one PropertyInfo found by
      // that id. Name, browsability and help come from whichever accessor is read first.
      PropertyInfo* p = nullptr;
      for (PropertyInfo& known : info.properties)
        if (known.id == f->memid) p = &known;
      if (!p) {
        info.properties.push_back({});
        p = &info.properties.back();
        p->name = names[0];
        p->id = f->memid;
        p->browsable =
            !(f->wFuncFlags & (funcflag::NonBrowsable | funcflag::Hidden | funcflag::Restricted));
        p->help = Help(t, f->memid);
      }
      // A get returns the value; a let or set takes it as its last parameter.
      const TYPEDESC& type = f->invkind == INVOKE_PROPERTYGET || f->cParams == 0
                                 ? f->elemdescFunc.tdesc
                                 : f->lprgelemdescParam[f->cParams - 1].tdesc;
      // Each accessor recomputes the kind, so the last one read decides it. Choices are cleared
      // first so an enumeration's members are not listed twice.
      p->choices.clear();
      p->kind = KindOf(t, type, &p->choices);
      if (f->invkind == INVOKE_PROPERTYGET) p->canGet = true;
      if (f->invkind == INVOKE_PROPERTYPUT) p->canLet = true;
      if (f->invkind == INVOKE_PROPERTYPUTREF) p->canSet = true;
    }
    t->ReleaseFuncDesc(f);
  }
}

void ReadEvents(ITypeInfo* t, ClassInfo& info) {
  const Attributes a(t);
  if (!a) return;
  // The event interface GUID is recorded even when the interface has no functions.
  info.eventInterface = a->guid;
  for (UINT i = 0; i < a->cFuncs; ++i) {
    FUNCDESC* f = nullptr;
    if (Failed(t->GetFuncDesc(i, &f))) continue;
    const std::vector<std::string> names = Names(t, f->memid, static_cast<UINT>(f->cParams));
    if (!names.empty()) info.events.push_back({names[0], f->memid, Params(t, *f, names)});
    t->ReleaseFuncDesc(f);
  }
}

std::shared_ptr<ClassInfo> Read(ITypeInfo* cls) {
  const Attributes a(cls);
  if (!a || a->typekind != TKIND_COCLASS) return nullptr;
  auto info = std::make_shared<ClassInfo>();
  info->name = Name(cls, MEMBERID_NIL);
  info->clsid = a->guid;
  for (UINT i = 0; i < a->cImplTypes; ++i) {
    int32_t flags = 0;
    HREFTYPE ref = 0;
    ComPtr<ITypeInfo> t;
    // Only implemented types flagged as default are read. Any failure while reaching one skips it.
    if (Failed(cls->GetImplTypeFlags(i, &flags)) || !(flags & impltypeflag::Default) ||
        Failed(cls->GetRefTypeOfImplType(i, &ref)) || Failed(cls->GetRefTypeInfo(ref, t.Put())))
      continue;
    if (flags & impltypeflag::Source)
      ReadEvents(t.Get(), *info);
    else
      ReadInterface(t.Get(), *info);
  }
  // The name is the coclass's own documentation name, read with MEMBERID_NIL.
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

const EventInfo* ClassInfo::Event(DISPID id) const {
  for (const EventInfo& e : events)
    if (e.id == id) return &e;
  return nullptr;
}

std::shared_ptr<const ClassInfo> TypeInfo::Of(IUnknown* control) {
  if (!control) return nullptr;
  ComPtr<IProvideClassInfo> provider;
  if (Failed(control->QueryInterface(IID_IProvideClassInfo, provider.PutVoid()))) return nullptr;
  ComPtr<ITypeInfo> cls;
  if (Failed(provider->GetClassInfo(cls.Put())) || !cls) return nullptr;
  Guid clsid;
  {
    // The attributes are scoped so they are released before the lock is taken.
    const Attributes a(cls.Get());
    if (!a) return nullptr;
    clsid = a->guid;
  }
  static std::mutex lock;
  static std::map<Guid, std::shared_ptr<const ClassInfo>> known;
  const std::lock_guard<std::mutex> hold(lock);
  // operator[] creates a null slot for a new CLSID. If Read returns null, the slot stays null and
  // the next call reads again. Every control of a class shares the same ClassInfo.
  std::shared_ptr<const ClassInfo>& slot = known[clsid];
  if (!slot) slot = Read(cls.Get());
  return slot;
}

std::string TypeInfo::ProgId(std::string_view className) {
  // The ProgId prefixes the class name: "CheckList" gives "KvLists.CheckList".
  return "KvLists." + std::string(className);
}

}  // namespace kv::forms
