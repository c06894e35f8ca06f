/*
 * Answers type-information queries from the component's library description, with no stored type
 * library behind it. Each object wraps one subject: the dispatch or vtable view of an interface, a
 * class, an enumeration, or the colour alias. Descriptions refer to one another by HREFTYPE: a
 * library entry's index, with kVtableRef set for a dual interface's vtable view, or a fixed number
 * for IDispatch, font or colour. ForReference turns those numbers back into objects. Descriptions
 * are single calloc blocks that the matching Release method frees.
 */
#include "component/TypeInfoObject.h"

#include <cstdlib>
#include <optional>

#include "component/Dispatcher.h"

namespace kv::component {

using namespace com;

namespace {

// References of type descriptions: a library entry by its index in the stored order, the
// vtable view of a dual interface entry, and the standard types the library refers to.
constexpr HREFTYPE kVtableRef = 0x1000;
constexpr HREFTYPE kDispatchRef = 0x2000;  // IDispatch, the base of every interface
constexpr HREFTYPE kFontRef = 0x2001;
constexpr HREFTYPE kColorRef = 0x2002;

// Enumeration members have member identifiers from here on, in their order.
constexpr MEMBERID kFirstEnumMember = 0x40000000;

// Finds `desc` among the library's entries by a linear search comparing pointers, so the position
// is also the entry's HREFTYPE. Returns none when no entry of that kind holds it.
template <class T>
std::optional<HREFTYPE> EntryRef(const T* desc) {
  const std::vector<Entry>& entries = Library().entries;
  for (size_t k = 0; k < entries.size(); ++k)
    if (auto* p = std::get_if<const T*>(&entries[k]); p && *p == desc)
      return static_cast<HREFTYPE>(k);
  return std::nullopt;
}

// Colour and font map to their fixed references. Enumerations and all other types are looked up by
// name, and a name without an entry falls back to IDispatch.
HREFTYPE RefOf(const TypeRef& t) {
  switch (t.base) {
    case BaseType::Color:
      return kColorRef;
    case BaseType::Font:
      return kFontRef;
    case BaseType::Enum:
      return EntryRef(Library().Enum(t.name)).value_or(kDispatchRef);
    default:
      return EntryRef(Library().Interface(t.name)).value_or(kDispatchRef);
  }
}

// Types with no automation base type, such as objects, fonts, colours and enumerations, become
// VT_USERDEFINED, and Describe then gives them a reference.
VARTYPE BaseVarType(BaseType b) {
  switch (b) {
    case BaseType::Void:
      return VT_VOID;
    case BaseType::Bool:
      return VT_BOOL;
    case BaseType::I2:
      return VT_I2;
    case BaseType::I4:
      return VT_I4;
    case BaseType::R4:
      return VT_R4;
    case BaseType::R8:
      return VT_R8;
    case BaseType::Bstr:
      return VT_BSTR;
    case BaseType::Variant:
      return VT_VARIANT;
    default:
      return VT_USERDEFINED;
  }
}

// Fills `out` with the description of `t`, taking the descriptions it points to from `pool`:
// objects and fonts are pointers to their interface, `pointers` adds that many more levels.
void Describe(const TypeRef& t, int pointers, TYPEDESC& out, TYPEDESC*& pool) {
  // Each pointer level takes one TYPEDESC from the pool and moves on to fill it. A by-reference
  // object becomes VT_PTR -> VT_PTR -> VT_USERDEFINED, taking two entries.
  TYPEDESC* at = &out;
  for (int k = 0; k < pointers; ++k) {
    at->vt = VT_PTR;
    at->lptdesc = pool++;
    at = at->lptdesc;
  }
  if (t.base == BaseType::Object || t.base == BaseType::Font) {
    at->vt = VT_PTR;
    at->lptdesc = pool++;
    at = at->lptdesc;
  }
  at->vt = BaseVarType(t.base);
  if (at->vt == VT_USERDEFINED) at->hreftype = RefOf(t);
}

INVOKEKIND InvokeKind(MemberKind k) {
  switch (k) {
    case MemberKind::Get:
      return INVOKE_PROPERTYGET;
    case MemberKind::Let:
      return INVOKE_PROPERTYPUT;
    case MemberKind::Set:
      return INVOKE_PROPERTYPUTREF;
    case MemberKind::Method:
      break;
  }
  return INVOKE_FUNC;
}

WORD FuncFlags(uint32_t f) {
  WORD out = 0;
  if (f & flags::Hidden) out |= funcflag::Hidden;
  if (f & flags::NonBrowsable) out |= funcflag::NonBrowsable;
  if (f & flags::UiDefault) out |= funcflag::UiDefault;
  return out;
}

WORD InterfaceTypeFlags(uint32_t f) {
  // Every interface description is marked dispatchable, whatever flags it carries.
  WORD out = typeflag::Dispatchable;
  if (f & flags::Hidden) out |= typeflag::Hidden;
  if (f & flags::Dual) out |= typeflag::Dual;
  if (f & flags::NonExtensible) out |= typeflag::NonExtensible;
  if (f & flags::OleAutomation) out |= typeflag::OleAutomation;
  return out;
}

WORD ClassTypeFlags(uint32_t f) {
  WORD out = 0;
  if (f & flags::Hidden) out |= typeflag::Hidden;
  if (f & flags::Control) out |= typeflag::Control;
  // A class is creatable unless it is flagged NonCreatable.
  if (!(f & flags::NonCreatable)) out |= typeflag::CanCreate;
  return out;
}

// A new automation string in *out when out is given; false when it could not be made.
bool Hand(std::string_view text, BSTR* out) {
  // A null destination means the caller didn't ask, which counts as success. Empty text is handed
  // out as a null string, also a success.
  if (!out) return true;
  *out = text.empty() ? nullptr : BstrFromUtf8(text);
  return text.empty() || *out;
}

template <class T>
T* Block(size_t bytes) {
  // The block is zero-filled, so every field a caller doesn't set reads as 0 or null. It must be
  // released with std::free.
  return static_cast<T*>(std::calloc(1, bytes));
}

}  // namespace

ComPtr<ITypeInfo> TypeInfoObject::Make(Subject subject) {
  return ComPtr<ITypeInfo>(new TypeInfoObject(subject));
}

ComPtr<ITypeInfo> TypeInfoObject::ForInterface(const InterfaceDesc& iface) {
  return Make(DispatchView{&iface});
}

ComPtr<ITypeInfo> TypeInfoObject::ForClass(const CoClassDesc& cls) {
  return Make(&cls);
}

// Reverses the references built here: for an interface at entry 5, the dispatch view is 5 and the
// vtable view 0x1005. The vtable bit is accepted only on dual interfaces. Indexes beyond the
// entries yield nothing.
ComPtr<ITypeInfo> TypeInfoObject::ForReference(HREFTYPE ref) {
  if (ref == kFontRef) return ForInterface(FontInterface());
  if (ref == kColorRef) return Make(ColorType{});
  const bool vtable = (ref & kVtableRef) != 0;
  const size_t index = ref & ~kVtableRef;
  const std::vector<Entry>& entries = Library().entries;
  if (index >= entries.size()) return nullptr;
  const Entry& e = entries[index];
  if (auto* i = std::get_if<const InterfaceDesc*>(&e)) {
    if (!vtable) return ForInterface(**i);
    if ((*i)->kind == InterfaceKind::Dual) return Make(VtableView{*i});
    return nullptr;
  }
  if (vtable) return nullptr;
  if (auto* c = std::get_if<const CoClassDesc*>(&e)) return ForClass(**c);
  if (auto* en = std::get_if<const EnumDesc*>(&e)) return Make(*en);
  return nullptr;  // an alias entry: its target is the interface itself
}

void* TypeInfoObject::Find(const IID& iid) {
  // Only ITypeInfo is answered here.
  return iid == IID_ITypeInfo ? static_cast<ITypeInfo*>(this) : nullptr;
}

// Both views share the interface; classes, enumerations and the colour type have none.
const InterfaceDesc* TypeInfoObject::Interface() const {
  if (auto* d = std::get_if<DispatchView>(&subject_)) return d->iface;
  if (auto* v = std::get_if<VtableView>(&subject_)) return v->iface;
  return nullptr;
}

// Fields not set below stay zero from the block, such as cVars for interfaces and cFuncs for
// classes.
HRESULT TypeInfoObject::GetTypeAttr(TYPEATTR** attr) {
  if (!attr) return E_INVALIDARG;
  *attr = Block<TYPEATTR>(sizeof(TYPEATTR));
  if (!*attr) return E_OUTOFMEMORY;
  TYPEATTR& a = **attr;
  const LibraryDesc& lib = Library();
  a.lcid = lib.lcid;
  a.memidConstructor = MEMBERID_NIL;
  a.memidDestructor = MEMBERID_NIL;
  // These defaults of one pointer hold for interfaces and classes; enumerations and the colour
  // alias override them below.
  a.cbSizeInstance = sizeof(void*);
  a.cbAlignment = alignof(void*);
  a.wMajorVerNum = lib.major;
  a.wMinorVerNum = lib.minor;
  a.tdescAlias.vt = VT_EMPTY;
  if (const InterfaceDesc* i = Interface()) {
    const bool vtable = std::holds_alternative<VtableView>(subject_);
    a.guid = i->iid;
    a.typekind = vtable ? TKIND_INTERFACE : TKIND_DISPATCH;
    a.cFuncs = static_cast<WORD>(i->members.size());
    a.cImplTypes = 1;  // IDispatch
    // The dispatch view's table holds only the FirstSlot inherited slots, and the vtable view adds
    // one slot per member. For example, were FirstSlot 7, then 4 members with 8-byte pointers give
    // 11 x 8 = 88 bytes.
    a.cbSizeVft = static_cast<WORD>((InterfaceDesc::FirstSlot + (vtable ? i->members.size() : 0)) *
                                    sizeof(void*));
    a.wTypeFlags = InterfaceTypeFlags(i->flags);
  } else if (auto* c = std::get_if<const CoClassDesc*>(&subject_)) {
    a.guid = (*c)->clsid;
    a.typekind = TKIND_COCLASS;
    // When present, the event interface is the second implemented type.
    a.cImplTypes = (*c)->eventInterface.empty() ? 1 : 2;
    a.wTypeFlags = ClassTypeFlags((*c)->flags);
  } else if (auto* e = std::get_if<const EnumDesc*>(&subject_)) {
    a.guid = (*e)->uuid;
    a.typekind = TKIND_ENUM;
    a.cVars = static_cast<WORD>((*e)->members.size());
    a.cbSizeInstance = sizeof(int32_t);
    a.cbAlignment = alignof(int32_t);
  } else {
    // Whatever remains is the colour type, an alias of a 32-bit unsigned value.
    a.guid = GUID_OLE_COLOR;
    a.typekind = TKIND_ALIAS;
    a.cbSizeInstance = sizeof(uint32_t);
    a.cbAlignment = alignof(uint32_t);
    a.tdescAlias.vt = VT_UI4;
  }
  return S_OK;
}

HRESULT TypeInfoObject::GetFuncDesc(UINT index, FUNCDESC** desc) {
  if (!desc) return E_INVALIDARG;
  *desc = nullptr;
  const InterfaceDesc* iface = Interface();
  if (!iface || index >= iface->members.size()) return TYPE_E_ELEMENTNOTFOUND;
  const MemberDesc& m = iface->members[index];
  const bool vtable = std::holds_alternative<VtableView>(subject_);
  // The vtable view returns a result code and hands the result out through a last,
  // retval parameter; the dispatch view returns the result itself.
  const bool retval = vtable && m.result.base != BaseType::Void;
  // Example: a vtable-view member with two parameters and a non-void result gets n = 3, and its
  // third parameter is the retval.
  const size_t n = m.params.size() + (retval ? 1 : 0);

  // One block: the description, its parameters, the types they point to, their defaults.
  const size_t pointees = 3 * (n + 1);
  // Each Describe call takes at most two pool entries: one for by-reference or retval, and one for
  // an object or font. At most n + 1 calls are made, so 3 * (n + 1) entries are enough; for n = 3
  // that is 12. A single free releases the whole block.
  auto* f = Block<FUNCDESC>(sizeof(FUNCDESC) + n * sizeof(ELEMDESC) + pointees * sizeof(TYPEDESC) +
                            n * sizeof(PARAMDESCEX));
  if (!f) return E_OUTOFMEMORY;
  // The parts follow the FUNCDESC in order: the parameters, then the pool, then the defaults. Both
  // the parameters and the defaults are indexed by parameter.
  auto* params = reinterpret_cast<ELEMDESC*>(f + 1);
  TYPEDESC* pool = reinterpret_cast<TYPEDESC*>(params + n);
  auto* defaults = reinterpret_cast<PARAMDESCEX*>(pool + pointees);

  f->memid = m.dispid;
  f->lprgelemdescParam = n ? params : nullptr;
  f->funckind = vtable ? FUNC_PUREVIRTUAL : FUNC_DISPATCH;
  f->invkind = InvokeKind(m.kind);
  f->callconv = CC_STDCALL;
  f->cParams = static_cast<int16_t>(n);
  // Only the vtable view has real slots; its offset is the member's slot number times the pointer
  // size.
  f->oVft = vtable ? static_cast<int16_t>(iface->Slot(index) * sizeof(void*)) : 0;
  f->wFuncFlags = FuncFlags(m.flags);
  for (size_t k = 0; k < m.params.size(); ++k) {
    const ParamDesc& p = m.params[k];
    Describe(p.type, p.byRef ? 1 : 0, params[k].tdesc, pool);
    uint16_t pf = paramflag::In;
    if (p.byRef) pf |= paramflag::Out;
    if (p.optional) {
      pf |= paramflag::Optional;
      // This count works because the block started at zero.
      ++f->cParamsOpt;
    }
    // Defaults are stored as 32-bit integers, and each parameter points at its own entry in the
    // defaults area.
    if (p.defaultValue) {
      pf |= paramflag::HasDefault;
      defaults[k].cBytes = sizeof(PARAMDESCEX);
      defaults[k].varDefaultValue.vt = VT_I4;
      defaults[k].varDefaultValue.lVal = *p.defaultValue;
      params[k].paramdesc.pparamdescex = &defaults[k];
    }
    params[k].paramdesc.wParamFlags = pf;
  }
  // The retval fills the last parameter, the one counted in n beyond m.params, as a pointer to the
  // result type.
  if (retval) {
    Describe(m.result, 1, params[n - 1].tdesc, pool);
    params[n - 1].paramdesc.wParamFlags = paramflag::Out | paramflag::RetVal;
  }
  // The vtable view returns a result code. The dispatch view's return type is the result itself,
  // void included.
  if (vtable)
    f->elemdescFunc.tdesc.vt = VT_HRESULT;
  else
    Describe(m.result, 0, f->elemdescFunc.tdesc, pool);
  *desc = f;
  return S_OK;
}

HRESULT TypeInfoObject::GetVarDesc(UINT index, VARDESC** desc) {
  if (!desc) return E_INVALIDARG;
  *desc = nullptr;
  // Only enumerations have variables.
  auto* e = std::get_if<const EnumDesc*>(&subject_);
  if (!e || index >= (*e)->members.size()) return TYPE_E_ELEMENTNOTFOUND;
  auto* v = Block<VARDESC>(sizeof(VARDESC) + sizeof(VARIANT));
  if (!v) return E_OUTOFMEMORY;
  auto* value = reinterpret_cast<VARIANT*>(v + 1);
  value->vt = VT_I4;
  value->lVal = (*e)->members[index].second;
  // Member identifiers count up from kFirstEnumMember, so index 2 gets 0x40000002. GetNames and
  // GetDocumentation map them back by subtraction.
  v->memid = kFirstEnumMember + static_cast<MEMBERID>(index);
  v->lpvarValue = value;
  v->elemdescVar.tdesc.vt = VT_I4;
  v->varkind = VAR_CONST;
  *desc = v;
  return S_OK;
}

HRESULT TypeInfoObject::GetNames(MEMBERID id, BSTR* names, UINT max, UINT* count) {
  if (!names || !count) return E_INVALIDARG;
  *count = 0;
  std::vector<std::string_view> found;
  if (const InterfaceDesc* i = Interface()) {
    // Rows sharing an identifier share their leading parameters; the first row names them.
    for (const MemberDesc& m : i->members) {
      if (m.dispid != id) continue;
      found.push_back(m.name);
      // The member's own name comes first, then each of its parameters in order.
      for (const ParamDesc& p : m.params) found.push_back(p.name);
      break;
    }
  } else if (auto* e = std::get_if<const EnumDesc*>(&subject_)) {
    // An identifier below kFirstEnumMember gives a negative k and is rejected.
    const MEMBERID k = id - kFirstEnumMember;
    if (k >= 0 && static_cast<size_t>(k) < (*e)->members.size())
      found.push_back((*e)->members[k].first);
  }
  if (found.empty()) return TYPE_E_ELEMENTNOTFOUND;
  // At most `max` names are handed out. Any further names are dropped and S_OK is still returned.
  for (size_t k = 0; k < found.size() && k < max; ++k) {
    if (!Hand(found[k], &names[k])) {
      // When an allocation fails, the names already made are freed and none are reported.
      for (UINT j = 0; j < *count; ++j) SysFreeString(names[j]);
      *count = 0;
      return E_OUTOFMEMORY;
    }
    ++*count;
  }
  return S_OK;
}

HRESULT TypeInfoObject::GetRefTypeOfImplType(UINT index, HREFTYPE* ref) {
  if (!ref) return E_INVALIDARG;
  *ref = 0;
  if (const InterfaceDesc* i = Interface()) {
    // Every interface has IDispatch as its first implemented type.
    if (index == 0) {
      *ref = kDispatchRef;
      return S_OK;
    }
    // The dispatch view of a dual interface refers to its vtable view as -1.
    const std::optional<HREFTYPE> entry = EntryRef(i);
    // For an interface at entry 5 this gives 0x1005, which ForReference turns back into its vtable
    // view.
    if (index == static_cast<UINT>(-1) && std::holds_alternative<DispatchView>(subject_) &&
        i->kind == InterfaceKind::Dual && entry) {
      *ref = *entry | kVtableRef;
      return S_OK;
    }
    return TYPE_E_ELEMENTNOTFOUND;
  }
  if (auto* c = std::get_if<const CoClassDesc*>(&subject_)) {
    // Index 0 is the default interface and 1 the event interface. An empty name gives no
    // reference, whether the class has no event interface or the index is any other number.
    const std::string_view name = index == 0   ? (*c)->defaultInterface
                                  : index == 1 ? (*c)->eventInterface
                                               : std::string_view{};
    if (const std::optional<HREFTYPE> entry =
            name.empty() ? std::nullopt : EntryRef(Library().Interface(name))) {
      *ref = *entry;
      return S_OK;
    }
  }
  return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT TypeInfoObject::GetImplTypeFlags(UINT index, int32_t* flags) {
  if (!flags) return E_INVALIDARG;
  *flags = 0;
  // An interface's only implemented type, IDispatch, carries no flags.
  if (Interface() && index == 0) return S_OK;
  if (auto* c = std::get_if<const CoClassDesc*>(&subject_)) {
    if (index == 0) {
      *flags = impltypeflag::Default;
      return S_OK;
    }
    // The event interface is marked as the default source.
    if (index == 1 && !(*c)->eventInterface.empty()) {
      *flags = impltypeflag::Default | impltypeflag::Source;
      return S_OK;
    }
  }
  return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT TypeInfoObject::GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) {
  const InterfaceDesc* i = Interface();
  // Name lookup applies only to interfaces and goes through the dispatcher's resolver.
  if (!i) return E_NOTIMPL;
  return component::GetIDsOfNames(*i, names, count, ids);
}

HRESULT TypeInfoObject::GetDocumentation(MEMBERID id, BSTR* name, BSTR* docString,
                                         DWORD* helpContext, BSTR* helpFile) {
  std::string_view n, doc, file;
  DWORD context = 0;
  const LibraryDesc& lib = Library();
  const InterfaceDesc* i = Interface();
  // The help file is given for every subject except the font interface and the colour type.
  const bool ofLibrary = !i || i != &FontInterface();
  if (ofLibrary && !std::holds_alternative<ColorType>(subject_)) file = lib.helpFile;
  // MEMBERID_NIL asks about the type itself, and only interfaces carry a help string for it.
  if (id == MEMBERID_NIL) {
    if (i) {
      n = i->name;
      doc = i->helpString;
    } else if (auto* c = std::get_if<const CoClassDesc*>(&subject_)) {
      n = (*c)->name;
    } else if (auto* e = std::get_if<const EnumDesc*>(&subject_)) {
      n = (*e)->name;
    } else {
      n = "OLE_COLOR";
    }
  } else if (i) {
    const MemberDesc* row = nullptr;
    // The first row with the identifier is used, as in GetNames.
    for (const MemberDesc& m : i->members)
      if (m.dispid == id) {
        row = &m;
        break;
      }
    if (!row) return TYPE_E_ELEMENTNOTFOUND;
    n = row->name;
    doc = row->helpString;
    context = static_cast<DWORD>(row->helpContext.value_or(0));
  } else if (auto* e = std::get_if<const EnumDesc*>(&subject_)) {
    const MEMBERID k = id - kFirstEnumMember;
    if (k < 0 || static_cast<size_t>(k) >= (*e)->members.size()) return TYPE_E_ELEMENTNOTFOUND;
    n = doc = (*e)->members[k].first;  // each member's help string is its own name
  } else {
    return TYPE_E_ELEMENTNOTFOUND;
  }
  // The outputs start null so that the clean-up below frees only strings actually made.
  if (name) *name = nullptr;
  if (docString) *docString = nullptr;
  if (helpFile) *helpFile = nullptr;
  if (!Hand(n, name) || !Hand(doc, docString) || !Hand(file, helpFile)) {
    for (BSTR* s : {name, docString, helpFile})
      if (s) SysFreeString(std::exchange(*s, nullptr));
    return E_OUTOFMEMORY;
  }
  // The help context is written only on success.
  if (helpContext) *helpContext = context;
  return S_OK;
}

HRESULT TypeInfoObject::GetRefTypeInfo(HREFTYPE ref, ITypeInfo** info) {
  if (!info) return E_INVALIDARG;
  *info = nullptr;
  // IDispatch's own description is not provided here, so its reference gets E_NOTIMPL instead of
  // not-found.
  if (ref == kDispatchRef) return E_NOTIMPL;
  // The caller receives the reference that `found` held, through Detach.
  ComPtr<ITypeInfo> found = ForReference(ref);
  if (!found) return TYPE_E_ELEMENTNOTFOUND;
  *info = found.Detach();
  return S_OK;
}

// Binding, invocation, entry points, instances and the containing library are not provided. Each
// of these methods clears the outputs it is given and returns E_NOTIMPL.
HRESULT TypeInfoObject::GetTypeComp(ITypeComp** comp) {
  if (comp) *comp = nullptr;
  return E_NOTIMPL;
}
HRESULT TypeInfoObject::Invoke(void*, MEMBERID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
  return E_NOTIMPL;
}
HRESULT TypeInfoObject::GetDllEntry(MEMBERID, INVOKEKIND, BSTR* dll, BSTR* name, WORD* ordinal) {
  if (dll) *dll = nullptr;
  if (name) *name = nullptr;
  if (ordinal) *ordinal = 0;
  return E_NOTIMPL;
}
HRESULT TypeInfoObject::AddressOfMember(MEMBERID, INVOKEKIND, void** address) {
  if (address) *address = nullptr;
  return E_NOTIMPL;
}
HRESULT TypeInfoObject::CreateInstance(IUnknown*, const IID&, void** out) {
  if (out) *out = nullptr;
  return E_NOTIMPL;
}
HRESULT TypeInfoObject::GetMops(MEMBERID, BSTR* mops) {
  if (mops) *mops = nullptr;
  return E_NOTIMPL;
}
HRESULT TypeInfoObject::GetContainingTypeLib(ITypeLib** lib, UINT* index) {
  if (lib) *lib = nullptr;
  if (index) *index = 0;
  return E_NOTIMPL;
}

void TypeInfoObject::ReleaseTypeAttr(TYPEATTR* attr) {
  // Each description is one calloc block, so a single free releases it together with everything it
  // points into.
  std::free(attr);
}
void TypeInfoObject::ReleaseFuncDesc(FUNCDESC* desc) {
  std::free(desc);
}
void TypeInfoObject::ReleaseVarDesc(VARDESC* desc) {
  std::free(desc);
}

}  // namespace kv::component
