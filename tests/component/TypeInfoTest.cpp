// Type information as a designer reads it from the objects of the component file: the
// default interfaces' attributes and functions, the classes with their event interfaces,
// the types members refer to, names and documentation, and what is not offered.
#include <gmock/gmock.h>

#include <cstdio>

#include "ComponentFixture.h"
#include "com/TypeInfo.h"

namespace kv::test {
namespace {

using V = ComVariant;
namespace guid = component::guid;

std::string Text(BSTR s) {
  std::string t = Utf8FromBstr(s);
  SysFreeString(s);
  return t;
}

std::string NameOf(ITypeInfo* t, MEMBERID id = MEMBERID_NIL) {
  BSTR name = nullptr;
  if (t->GetDocumentation(id, &name, nullptr, nullptr, nullptr) != S_OK) return "?";
  return Text(name);
}

// A type as text; a referenced type by its name, which proves the reference resolves.
std::string TypeText(ITypeInfo* owner, const TYPEDESC& t) {
  switch (t.vt) {
    case VT_PTR:
      return "PTR(" + TypeText(owner, *t.lptdesc) + ")";
    case VT_USERDEFINED: {
      ComPtr<ITypeInfo> ref;
      if (owner->GetRefTypeInfo(t.hreftype, ref.Put()) != S_OK) return "?";
      return NameOf(ref.Get());
    }
    case VT_I2:
      return "I2";
    case VT_I4:
      return "I4";
    case VT_R4:
      return "R4";
    case VT_R8:
      return "R8";
    case VT_BOOL:
      return "BOOL";
    case VT_BSTR:
      return "BSTR";
    case VT_VARIANT:
      return "VARIANT";
    case VT_VOID:
      return "VOID";
    case VT_HRESULT:
      return "HRESULT";
    default:
      return "vt" + std::to_string(t.vt);
  }
}

// Function `index` in the style "[get 0x68030007 nonbrowsable] I2 ItemsPerCol()", parameters
// as "in opt =1 CheckFindConstants SearchValue"; names as GetNames gives them.
std::string Signature(ITypeInfo* t, UINT index) {
  FUNCDESC* f = nullptr;
  if (t->GetFuncDesc(index, &f) != S_OK) return "no function";
  BSTR names[16] = {};
  UINT count = 0;
  t->GetNames(f->memid, names, 16, &count);
  std::vector<std::string> n;
  for (UINT k = 0; k < count; ++k) n.push_back(Text(names[k]));
  char id[16];
  std::snprintf(id, sizeof id, f->memid < 0 ? "%d" : "0x%08X", f->memid);
  const char* kind = f->invkind == INVOKE_PROPERTYGET      ? "get"
                     : f->invkind == INVOKE_PROPERTYPUT    ? "let"
                     : f->invkind == INVOKE_PROPERTYPUTREF ? "set"
                                                           : "method";
  std::string s = std::string("[") + kind + " " + id;
  if (f->wFuncFlags & funcflag::Hidden) s += " hidden";
  if (f->wFuncFlags & funcflag::NonBrowsable) s += " nonbrowsable";
  if (f->wFuncFlags & funcflag::UiDefault) s += " uidefault";
  s += "] " + TypeText(t, f->elemdescFunc.tdesc) + " " + (n.empty() ? "?" : n[0]) + "(";
  for (int16_t k = 0; k < f->cParams; ++k) {
    const ELEMDESC& p = f->lprgelemdescParam[k];
    const uint16_t pf = p.paramdesc.wParamFlags;
    s += k ? ", " : "";
    if (pf & paramflag::In) s += "in ";
    if (pf & paramflag::Out) s += "out ";
    if (pf & paramflag::RetVal) s += "retval ";
    if (pf & paramflag::Optional) s += "opt ";
    if (pf & paramflag::HasDefault)
      s += "=" + std::to_string(p.paramdesc.pparamdescex->varDefaultValue.lVal) + " ";
    s += TypeText(t, p.tdesc);
    if (static_cast<size_t>(k) + 1 < n.size()) s += " " + n[k + 1];
  }
  s += ")";
  if (f->funckind == FUNC_PUREVIRTUAL) s += " at " + std::to_string(f->oVft);
  t->ReleaseFuncDesc(f);
  return s;
}

ComPtr<ITypeInfo> TypeInfoOf(IDispatch* d) {
  ComPtr<ITypeInfo> t;
  EXPECT_EQ(d->GetTypeInfo(0, 0, t.Put()), S_OK);
  return t;
}

ComPtr<ITypeInfo> ClassOf(IUnknown* object) {
  ComPtr<ITypeInfo> t;
  auto provide = ComPtr<IUnknown>(object).As<IProvideClassInfo>(IID_IProvideClassInfo);
  if (provide) provide->GetClassInfo(t.Put());
  return t;
}

// Implemented interface `index` of a class.
ComPtr<ITypeInfo> Implemented(ITypeInfo* cls, UINT index) {
  HREFTYPE ref = 0;
  ComPtr<ITypeInfo> t;
  if (cls->GetRefTypeOfImplType(index, &ref) == S_OK) cls->GetRefTypeInfo(ref, t.Put());
  return t;
}

struct Attributes {
  Guid guid;
  TYPEKIND kind;
  WORD funcs, vars, implTypes, flags, vft;
};
Attributes AttributesOf(ITypeInfo* t) {
  TYPEATTR* a = nullptr;
  EXPECT_EQ(t->GetTypeAttr(&a), S_OK);
  if (!a) return {};
  const Attributes out{a->guid,       a->typekind,   a->cFuncs,   a->cVars,
                       a->cImplTypes, a->wTypeFlags, a->cbSizeVft};
  t->ReleaseTypeAttr(a);
  return out;
}

// Two controls with an item each, through the component file.
class TypeInfoTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    Register();
    check = Activate("KvLists.CheckList");
    option = Activate("KvLists.OptionList");
    ASSERT_TRUE(check && option);
    checkItems = ObjectOf(Get(check.Get(), "ListItems"));
    optionItems = ObjectOf(Get(option.Get(), "ListItems"));
    checkItem = ObjectOf(Get(checkItems.Get(), "Add", {V::Str("a")}));
    optionItem = ObjectOf(Get(optionItems.Get(), "Add", {V::Str("a")}));
    font = ObjectOf(Get(check.Get(), "Font"));
  }
  void TearDown() override {
    for (ComPtr<IDispatch>* p : {&checkItems, &optionItems, &checkItem, &optionItem, &font})
      p->Reset();
    Close(check);
    Close(option);
    EXPECT_EQ(activator->FreeUnused(), 0u);  // no type information left alive either
    ComponentTest::TearDown();
  }
  ComPtr<IDispatch> check, option, checkItems, optionItems, checkItem, optionItem, font;
};

TEST_F(TypeInfoTest, EveryObjectDescribesItsDefaultInterface) {
  constexpr WORD kDefault = typeflag::Hidden | typeflag::Dual | typeflag::NonExtensible |
                            typeflag::OleAutomation | typeflag::Dispatchable;
  struct Case {
    IDispatch* object;
    const char* name;
    Guid iid;
    WORD funcs;
    WORD flags;
  };
  const Case cases[] = {
      {check.Get(), "_CheckList", guid::ICheckList, 25, kDefault},
      {option.Get(), "_OptionList", guid::IOptionList, 32, kDefault},
      {checkItems.Get(), "_CheckCol", guid::ICheckCol, 11, kDefault},
      {optionItems.Get(), "_OptionCol", guid::IOptionCol, 10, kDefault},
      {checkItem.Get(), "_CheckItem", guid::ICheckItem, 11, kDefault},
      {optionItem.Get(), "_OptionItem", guid::IOptionItem, 9, kDefault},
      {font.Get(), "IFontDisp", IID_IFontDisp, 16, typeflag::Dispatchable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UINT count = 0;
    EXPECT_EQ(c.object->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 1u);
    ComPtr<ITypeInfo> other;
    EXPECT_EQ(c.object->GetTypeInfo(1, 0, other.Put()), DISP_E_BADINDEX);
    ComPtr<ITypeInfo> t = TypeInfoOf(c.object);
    ASSERT_TRUE(t);
    EXPECT_EQ(NameOf(t.Get()), c.name);
    const Attributes a = AttributesOf(t.Get());
    EXPECT_EQ(a.guid, c.iid);
    EXPECT_EQ(a.kind, TKIND_DISPATCH);
    EXPECT_EQ(a.funcs, c.funcs);
    EXPECT_EQ(a.implTypes, 1);
    EXPECT_EQ(a.flags, c.flags);
  }
}

TEST_F(TypeInfoTest, FunctionsCarryKindIdentifierFlagsTypesAndParameters) {
  ComPtr<ITypeInfo> events = Implemented(ClassOf(check.Get()).Get(), 1);
  ComPtr<ITypeInfo> optionEvents = Implemented(ClassOf(option.Get()).Get(), 1);
  ComPtr<ITypeInfo> colEvents = Implemented(ClassOf(checkItems.Get()).Get(), 1);
  ASSERT_TRUE(events && optionEvents && colEvents);
  const ComPtr<ITypeInfo> checkList = TypeInfoOf(check.Get()),
                          optionList = TypeInfoOf(option.Get()),
                          checkCol = TypeInfoOf(checkItems.Get());
  struct Case {
    ITypeInfo* type;
    UINT index;
    std::string signature;
  };
  const Case cases[] = {
      {checkList.Get(), 0, "[get 0x40030006] PTR(_CheckCol) ListItems()"},
      {checkList.Get(), 1, "[set 0x40030006] VOID ListItems(in PTR(_CheckCol))"},
      {checkList.Get(), 2, "[get 0x68030003] I2 ItemsPerCol()"},
      {optionList.Get(), 6, "[get 0x68030007 nonbrowsable] I2 ItemsPerCol()"},
      {checkList.Get(), 4, "[let -518] VOID Caption(in BSTR)"},
      {checkList.Get(), 5, "[method 0x6003000C] R4 TextWidth(in BSTR Str)"},
      {checkList.Get(), 7, "[method -550] VOID Refresh()"},
      {checkList.Get(), 12, "[get -504] BorderStyleConstants BorderStyle()"},
      {checkList.Get(), 14, "[get -501] OLE_COLOR BackColor()"},
      {checkList.Get(), 24, "[set -512] VOID Font(in PTR(IFontDisp))"},
      {optionList.Get(), 15, "[get 0x68030003] I4 MousePointer()"},
      {checkCol.Get(), 3,
       "[method 0x60030008] PTR(_CheckItem) FindItem(in VARIANT sSearchValue, in opt =1 "
       "CheckFindConstants SearchValue, in opt I2 StartIndex)"},
      {checkCol.Get(), 5, "[let 0x68030001] VOID Index(in VARIANT Key, in I2)"},
      {checkCol.Get(), 8, "[method 0x00000000] PTR(_CheckItem) Item(in I2 Index)"},
      {events.Get(), 2, "[method -602] VOID KeyDown(in out PTR(I2) KeyCode, in out PTR(I2) Shift)"},
      {events.Get(), 6, "[method -600 uidefault] VOID Click(in I2 Index)"},
      {optionEvents.Get(), 2, "[method -600] VOID Click()"},
      {colEvents.Get(), 0, "[method 0x00000001] VOID ItemAdded(in PTR(_CheckItem) NewEl)"},
      {colEvents.Get(), 1, "[method 0x00000002] VOID ItemRemoved(in I4 ControlIndex)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signature);
    EXPECT_EQ(Signature(c.type, c.index), c.signature);
  }
  FUNCDESC* f = nullptr;
  EXPECT_EQ(checkList->GetFuncDesc(25, &f), TYPE_E_ELEMENTNOTFOUND);
  EXPECT_EQ(f, nullptr);
}

TEST_F(TypeInfoTest, ADualInterfaceLeadsToItsVtableViewWithSlotOffsets) {
  const ComPtr<ITypeInfo> dispatchView = TypeInfoOf(checkItems.Get());
  HREFTYPE ref = 0;
  ASSERT_EQ(dispatchView->GetRefTypeOfImplType(static_cast<UINT>(-1), &ref), S_OK);
  ComPtr<ITypeInfo> vtable;
  ASSERT_EQ(dispatchView->GetRefTypeInfo(ref, vtable.Put()), S_OK);
  const Attributes a = AttributesOf(vtable.Get());
  EXPECT_EQ(a.kind, TKIND_INTERFACE);
  EXPECT_EQ(a.guid, guid::ICheckCol);
  EXPECT_EQ(a.vft, (7 + 11) * sizeof(void*));
  const size_t p = sizeof(void*);
  EXPECT_EQ(
      Signature(vtable.Get(), 0),
      "[method 0x60030003] HRESULT Add(in BSTR Caption, out retval PTR(PTR(_CheckItem))) at " +
          std::to_string(7 * p));
  EXPECT_EQ(Signature(vtable.Get(), 9),
            "[method 0x6003000D] HRESULT Remove(in I2 Index) at " + std::to_string(16 * p));
  // The vtable view and the event interfaces have no further view.
  EXPECT_EQ(vtable->GetRefTypeOfImplType(static_cast<UINT>(-1), &ref), TYPE_E_ELEMENTNOTFOUND);
  ComPtr<ITypeInfo> events = Implemented(ClassOf(checkItems.Get()).Get(), 1);
  EXPECT_EQ(events->GetRefTypeOfImplType(static_cast<UINT>(-1), &ref), TYPE_E_ELEMENTNOTFOUND);
  // Every interface refers to IDispatch as its base, which is not described here.
  ASSERT_EQ(dispatchView->GetRefTypeOfImplType(0, &ref), S_OK);
  ComPtr<ITypeInfo> base;
  EXPECT_EQ(dispatchView->GetRefTypeInfo(ref, base.Put()), E_NOTIMPL);
}

// What a designer lists: a class's properties are the get functions of its default
// interface that are neither hidden nor non-browsable; its default event is the source
// interface's function flagged UI-default.
struct DesignerView {
  std::vector<std::string> properties;
  std::string defaultEvent;
};
DesignerView Designer(ITypeInfo* cls) {
  DesignerView view;
  ComPtr<ITypeInfo> iface = Implemented(cls, 0);
  for (WORD k = 0; k < AttributesOf(iface.Get()).funcs; ++k) {
    FUNCDESC* f = nullptr;
    iface->GetFuncDesc(k, &f);
    if (f->invkind == INVOKE_PROPERTYGET &&
        !(f->wFuncFlags & (funcflag::Hidden | funcflag::NonBrowsable)))
      view.properties.push_back(NameOf(iface.Get(), f->memid));
    iface->ReleaseFuncDesc(f);
  }
  if (ComPtr<ITypeInfo> events = Implemented(cls, 1)) {
    for (WORD k = 0; k < AttributesOf(events.Get()).funcs; ++k) {
      FUNCDESC* f = nullptr;
      events->GetFuncDesc(k, &f);
      if (f->wFuncFlags & funcflag::UiDefault) view.defaultEvent = NameOf(events.Get(), f->memid);
      events->ReleaseFuncDesc(f);
    }
  }
  return view;
}

TEST_F(TypeInfoTest, ADesignerFindsTheClassItsPropertiesAndItsDefaultEvent) {
  struct Case {
    IDispatch* object;
    const char* name;
    Guid clsid;
    std::vector<std::string> implemented;
    WORD flags;
    std::vector<std::string> properties;
    std::string defaultEvent;
  };
  const Case cases[] = {
      {check.Get(),
       "CheckList",
       guid::CheckList,
       {"_CheckList", "__CheckList"},
       typeflag::Control,
       {"ListItems", "ItemsPerCol", "Caption", "Columns", "MousePointer", "BorderStyle",
        "BackColor", "ForeColor", "Enabled", "Spacing", "Font"},
       "Click"},
      {option.Get(),
       "OptionList",
       guid::OptionList,
       {"_OptionList", "__OptionList"},
       typeflag::Control,
       {"ListItems", "SelectedItem", "BorderStyle", "Caption", "MousePointer", "Enabled", "Spacing",
        "Font", "BackColor", "ForeColor", "Columns", "ScrollBars"},
       ""},
      {checkItems.Get(),
       "CheckCol",
       guid::CheckCol,
       {"_CheckCol", "__CheckCol"},
       0,
       {"Count", "Index", "NewIndex"},
       ""},
      {optionItem.Get(),
       "OptionItem",
       guid::OptionItem,
       {"_OptionItem"},
       0,
       {"Enabled", "Caption", "Index", "ItemData", "Tag"},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ComPtr<ITypeInfo> cls = ClassOf(c.object);
    ASSERT_TRUE(cls);
    EXPECT_EQ(NameOf(cls.Get()), c.name);
    const Attributes a = AttributesOf(cls.Get());
    EXPECT_EQ(a.kind, TKIND_COCLASS);
    EXPECT_EQ(a.guid, c.clsid);
    EXPECT_EQ(a.flags, c.flags);  // never creatable by clients
    std::vector<std::string> implemented;
    for (UINT k = 0; k < a.implTypes; ++k) {
      int32_t flags = 0;
      EXPECT_EQ(cls->GetImplTypeFlags(k, &flags), S_OK);
      EXPECT_EQ(flags,
                k == 0 ? impltypeflag::Default : impltypeflag::Default | impltypeflag::Source);
      implemented.push_back(NameOf(Implemented(cls.Get(), k).Get()));
    }
    EXPECT_EQ(implemented, c.implemented);
    const DesignerView view = Designer(cls.Get());
    EXPECT_EQ(view.properties, c.properties);
    EXPECT_EQ(view.defaultEvent, c.defaultEvent);

    // The event interface's identifier, for classes that raise events.
    Guid events{};
    auto provide = ComPtr<IDispatch>(c.object).As<IProvideClassInfo2>(IID_IProvideClassInfo2);
    ASSERT_TRUE(provide);
    const HRESULT hr = provide->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events);
    if (c.implemented.size() == 2) {
      EXPECT_EQ(hr, S_OK);
      EXPECT_EQ(events, AttributesOf(Implemented(cls.Get(), 1).Get()).guid);
    } else {
      EXPECT_EQ(hr, E_FAIL);
    }
  }
  EXPECT_FALSE(ClassOf(font.Get()));  // not a class of the library
}

TEST_F(TypeInfoTest, ReferencedTypesAreTheEnumerationsTheColourAndTheFont) {
  const ComPtr<ITypeInfo> t = TypeInfoOf(check.Get());
  const auto resultType = [&](UINT index) {
    FUNCDESC* f = nullptr;
    t->GetFuncDesc(index, &f);
    const TYPEDESC d =
        f->elemdescFunc.tdesc.vt == VT_PTR ? *f->elemdescFunc.tdesc.lptdesc : f->elemdescFunc.tdesc;
    t->ReleaseFuncDesc(f);
    ComPtr<ITypeInfo> ref;
    EXPECT_EQ(t->GetRefTypeInfo(d.hreftype, ref.Put()), S_OK);
    return ref;
  };

  ComPtr<ITypeInfo> border = resultType(12);
  Attributes a = AttributesOf(border.Get());
  EXPECT_EQ(a.kind, TKIND_ENUM);
  EXPECT_EQ(a.guid, guid::BorderStyleConstants);
  ASSERT_EQ(a.vars, 2);
  for (UINT k = 0; k < 2; ++k) {
    VARDESC* v = nullptr;
    ASSERT_EQ(border->GetVarDesc(k, &v), S_OK);
    EXPECT_EQ(v->varkind, VAR_CONST);
    EXPECT_EQ(v->lpvarValue->vt, VT_I4);
    EXPECT_EQ(v->lpvarValue->lVal, static_cast<int32_t>(k));
    BSTR name = nullptr, doc = nullptr;
    EXPECT_EQ(border->GetDocumentation(v->memid, &name, &doc, nullptr, nullptr), S_OK);
    EXPECT_EQ(Text(name), k == 0 ? "bdrNone" : "bdrFixedSingle");
    EXPECT_EQ(Text(doc), k == 0 ? "bdrNone" : "bdrFixedSingle");  // its help string is its name
    border->ReleaseVarDesc(v);
  }
  VARDESC* none = nullptr;
  EXPECT_EQ(border->GetVarDesc(2, &none), TYPE_E_ELEMENTNOTFOUND);

  ComPtr<ITypeInfo> color = resultType(14);
  TYPEATTR* attr = nullptr;
  ASSERT_EQ(color->GetTypeAttr(&attr), S_OK);
  EXPECT_EQ(attr->typekind, TKIND_ALIAS);
  EXPECT_EQ(attr->guid, GUID_OLE_COLOR);
  EXPECT_EQ(attr->tdescAlias.vt, VT_UI4);
  color->ReleaseTypeAttr(attr);

  ComPtr<ITypeInfo> fontType = resultType(23);
  a = AttributesOf(fontType.Get());
  EXPECT_EQ(a.guid, IID_IFontDisp);
  EXPECT_EQ(a.kind, TKIND_DISPATCH);
  EXPECT_EQ(Signature(fontType.Get(), 0), "[get 0x00000000] BSTR Name()");
}

TEST_F(TypeInfoTest, NamesAndDocumentationOfTypesAndMembers) {
  const ComPtr<ITypeInfo> checkList = TypeInfoOf(check.Get()),
                          optionList = TypeInfoOf(option.Get()),
                          checkCol = TypeInfoOf(checkItems.Get());
  struct Case {
    ITypeInfo* type;
    MEMBERID id;
    std::string name, doc;
    DWORD context;
  };
  const Case cases[] = {
      {checkList.Get(), MEMBERID_NIL, "_CheckList", "", 0},
      {checkList.Get(), 0x6003000c, "TextWidth",
       "Returns the width of a text string as it would be printed in the current font.", 0},
      {checkList.Get(), 0x40030006, "ListItems", "", 0xFFFFFFFF},  // context -1
      {optionList.Get(), 0x68030002, "Spacing",
       "This number of twips between the top of one control and the the top of the  one "
       "directly below it.",
       160},
      {optionList.Get(), 0x68030008, "SelectedItem", "", 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BSTR name = nullptr, doc = nullptr, file = nullptr;
    DWORD context = 7;
    ASSERT_EQ(c.type->GetDocumentation(c.id, &name, &doc, &context, &file), S_OK);
    EXPECT_EQ(Text(name), c.name);
    EXPECT_EQ(Text(doc), c.doc);
    EXPECT_EQ(context, c.context);
    EXPECT_EQ(Text(file), "kvlist.hlp");
  }
  BSTR name = nullptr;
  EXPECT_EQ(checkList->GetDocumentation(0x12345, &name, nullptr, nullptr, nullptr),
            TYPE_E_ELEMENTNOTFOUND);

  // The member's name and its parameters', at most as many as asked for.
  BSTR names[4] = {};
  UINT count = 0;
  ASSERT_EQ(checkCol->GetNames(0x60030008, names, 4, &count), S_OK);
  std::vector<std::string> got;
  for (UINT k = 0; k < count; ++k) got.push_back(Text(names[k]));
  EXPECT_EQ(got,
            (std::vector<std::string>{"FindItem", "sSearchValue", "SearchValue", "StartIndex"}));
  ASSERT_EQ(checkCol->GetNames(0x60030008, names, 2, &count), S_OK);
  EXPECT_EQ(count, 2u);
  SysFreeString(names[0]);
  SysFreeString(names[1]);
  EXPECT_EQ(checkCol->GetNames(0x12345, names, 4, &count), TYPE_E_ELEMENTNOTFOUND);

  // Names to identifiers, as through the object.
  std::u16string member = u"finditem", param = u"StartIndex";
  LPOLESTR ids[] = {member.data(), param.data()};
  MEMBERID found[2] = {};
  ASSERT_EQ(checkCol->GetIDsOfNames(ids, 2, found), S_OK);
  EXPECT_EQ(found[0], 0x60030008);
  EXPECT_EQ(found[1], 2);
}

TEST_F(TypeInfoTest, WhatADesignerDoesNotUseIsNotOffered) {
  const ComPtr<ITypeInfo> t = TypeInfoOf(check.Get());
  void* p = this;
  BSTR s = nullptr;
  WORD ordinal = 1;
  auto* comp = reinterpret_cast<ITypeComp*>(this);
  auto* lib = reinterpret_cast<ITypeLib*>(this);
  UINT index = 1;
  struct Case {
    const char* what;
    HRESULT hr;
  };
  const Case cases[] = {
      {"GetTypeComp", t->GetTypeComp(&comp)},
      {"Invoke",
       t->Invoke(check.Get(), -518, DISPATCH_PROPERTYGET, nullptr, nullptr, nullptr, nullptr)},
      {"GetDllEntry", t->GetDllEntry(-518, INVOKE_PROPERTYGET, &s, &s, &ordinal)},
      {"AddressOfMember", t->AddressOfMember(-518, INVOKE_PROPERTYGET, &p)},
      {"CreateInstance", t->CreateInstance(nullptr, IID_IDispatch, &p)},
      {"GetMops", t->GetMops(-518, &s)},
      {"GetContainingTypeLib", t->GetContainingTypeLib(&lib, &index)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.hr, E_NOTIMPL);
  }
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(s, nullptr);
  EXPECT_EQ(comp, nullptr);
  EXPECT_EQ(lib, nullptr);
}

}  // namespace
}  // namespace kv::test
