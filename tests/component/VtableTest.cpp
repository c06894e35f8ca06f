// The dual interfaces called through their vtables: from C, and from C++ through the
// abstract classes of the generated header, on controls loaded from the component file.
#include <gmock/gmock.h>

#include <cstring>
#include <sstream>

#include "ComponentFixture.h"
#include "VtableClient.h"
#include "com/ErrorInfo.h"
#include "component/KvListsInterfaces.h"
#include "component/TypeLibrary.h"

namespace kv::test {
namespace {

namespace dual = component::dual;
using V = ComVariant;

// Splits at each newline with getline, so a trailing newline adds no empty last line and empty
// text gives an empty vector.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The thread's error object as "source: description", taking it; "" when there is none.
std::string TakeErrorInfo() {
  ComPtr<IErrorInfo> info;
  // GetErrorInfo gives S_OK only when an object is set (S_FALSE when none), and taking the object
  // clears it from the thread, so a second call gives "".
  if (GetErrorInfo(0, info.Put()) != S_OK) return "";
  BSTR source = nullptr, description = nullptr;
  info->GetSource(&source);
  info->GetDescription(&description);
  // GetSource and GetDescription hand their BSTRs to the caller, so both are freed once they are
  // joined.
  const std::string text = Utf8FromBstr(source) + ": " + Utf8FromBstr(description);
  SysFreeString(source);
  SysFreeString(description);
  return text;
}

// The C client reports the sizes and field offsets it was compiled with; each must equal the C++
// value, or the C client would read a VARIANT's payload or an EXCEPINFO's scode at the wrong
// offset in the tests below.
TEST(VtableLayoutTest, TheCViewOfTheBaseTypesHasTheLayoutOfTheCppTypes) {
  const VtableClientLayout c = VtableClientLayoutOfCTypes();
  EXPECT_EQ(c.guid, sizeof(Guid));
  EXPECT_EQ(c.variant, sizeof(VARIANT));
  EXPECT_EQ(c.variantValue, offsetof(VARIANT, lVal));
  EXPECT_EQ(c.dispparams, sizeof(DISPPARAMS));
  EXPECT_EQ(c.excepinfo, sizeof(EXCEPINFO));
  EXPECT_EQ(c.excepinfoScode, offsetof(EXCEPINFO, scode));
}

TEST(ErrorInfoTest, TheThreadsErrorObjectIsTakenOnceAndReplacedBySetting) {
  // Clears whatever error object an earlier test left on the thread, so the first take is empty.
  SetErrorInfo(0, nullptr);
  EXPECT_EQ(TakeErrorInfo(), "");
  // Sets two error objects in turn; the second replaces the first, so one take yields "second" and
  // the next finds nothing.
  for (const char* description : {"first", "second"}) {
    ComPtr<ICreateErrorInfo> create;
    ASSERT_EQ(CreateErrorInfo(create.Put()), S_OK);
    create->SetSource(u"Test");
    create->SetDescription(Utf16(description).c_str());
    SetErrorInfo(0, create.As<IErrorInfo>(IID_IErrorInfo).Get());
  }
  EXPECT_EQ(TakeErrorInfo(), "Test: second");
  EXPECT_EQ(TakeErrorInfo(), "");
}

// The C client makes a fixed run of calls on the list's vtables and writes one line per call into
// log: the call, its HRESULT in hex, then its result. The sink maps the listed DISPIDs to event
// names, and a zero cookie from Advise would mean no connection.
TEST_F(ComponentTest, ACClientDrivesACheckListThroughItsVtables) {
  Register();
  ComPtr<IDispatch> list = Activate("KvLists.CheckList");
  ASSERT_TRUE(list);
  auto sink = Make<EventSink>(std::map<DISPID, std::string>{
      {1, "ItemAdded"}, {-600, "Click"}, {2, "ItemRemoved"}, {4, "Cleared"}});
  ASSERT_NE(Advise(list.Get(), component::guid::CheckListEvents, sink->Identity()), 0u);

  // Zeroed and passed with its size, so the client's text stays terminated and within the buffer.
  // In the expected lines the second GetErrorInfo after put_Columns gives 0x00000001 (S_FALSE)
  // because the first one took the object.
  char log[4096] = {};
  VtableClientDriveCheckList(list.Get(), log, sizeof log);
  EXPECT_EQ(Lines(log),
            (std::vector<std::string>{
                "QueryInterface(_CheckList) 0x00000000",
                "GetIDsOfNames(Columns) 0x00000000 0x68030002",
                "put_Caption(Fruit) 0x00000000",
                "get_Caption 0x00000000 Fruit",
                "get_ListItems 0x00000000 object",
                "Add(Apple) 0x00000000 object",
                "Add(Pear) 0x00000000 object",
                "get_Count 0x00000000 2",
                "put_Checked(True) 0x00000000",
                "get_Checked 0x00000000 -1",
                "CheckedCount 0x00000000 1",
                "Item(2) 0x00000000 the second item",
                "FindItem(PEAR) 0x00000000 index 2",
                "FindItem(Pear, from 9) 0x800A0009 none",
                "GetErrorInfo 0x00000000 KvLists: Subscript out of range (_CheckCol)",
                "put_Columns(0) 0x80040000",
                "InterfaceSupportsErrorInfo(_CheckList) 0x00000000",
                "GetErrorInfo 0x00000000 KvLists: The Columns property must be greater than or "
                "equal to 1. (_CheckList)",
                "GetErrorInfo 0x00000001",
                "get_Columns 0x00000000 1",
                "put_ForeColor(0x80000008) 0x00000000",
                "get_ForeColor 0x00000000 0x80000008",
                "get_Font 0x00000000 a font",
                "putref_ListItems(item) 0x800A000D",
                "GetErrorInfo 0x00000000 KvLists: Type mismatch (_CheckList)",
            }));
  // The same control, its events raised by the vtable calls as by any others.
  EXPECT_EQ(sink->Take(), (std::vector<std::string>{"ItemAdded", "ItemAdded", "Click(1)"}));
  // Dispatch sees what the vtable calls did to the same object: the Caption put through the vtable
  // and two items, since the refused putref_ListItems left the collection in place. ItemRemoved
  // and Cleared are mapped but not expected, so no call raised them.
  EXPECT_EQ(Get(list.Get(), "Caption").value.Text(), "Fruit");
  EXPECT_EQ(Get(ObjectOf(Get(list.Get(), "ListItems")).Get(), "Count").value.Text(), "2");

  // Both the list and the sink are released before FreeUnused is asked, so a non-zero answer
  // points at references the vtable calls left behind.
  Close(list);
  sink.Reset();
  EXPECT_EQ(activator->FreeUnused(), 0u);  // the client released all it took
}

// An OptionList through the C++ abstract class: each assignment through a typed slot, read
// back through its get slot and seen by dispatch.
TEST_F(ComponentTest, TypedSlotsOfAnOptionListAssignWhatDispatchThenReads) {
  Register();
  ComPtr<IDispatch> list = Activate("KvLists.OptionList");
  ASSERT_TRUE(list);
  // Queries the dual interface by its IID; each typed call below goes through its abstract class
  // rather than through IDispatch.
  auto typed = list.As<dual::IOptionList>(dual::IID_IOptionList);
  ASSERT_TRUE(typed);
  ComPtr<dual::IOptionCol> items;
  ASSERT_EQ(typed->get_ListItems(items.Put()), S_OK);
  ComPtr<dual::IOptionItem> b;
  // Adds three items and keeps the second in b, so SelectedItem can later be compared by pointer.
  for (const char16_t* caption : {u"a", u"b", u"c"}) {
    Bstr text(Utf8(caption));
    ComPtr<dual::IOptionItem> item;
    ASSERT_EQ(items->Add(text.Get(), item.Put()), S_OK);
    if (caption[0] == u'b') b = item;
  }
  auto font = Make<ContainerFont>();

  using P = dual::IOptionList*;
  // One property per row: put assigns through the typed put or putref slot, get reads back through
  // the typed get slot as text, and dispatchText is what dispatch's Text gives, with "<object>"
  // for object values.
  struct Case {
    const char* property;
    std::function<HRESULT(P)> put;
    std::function<std::string(P)> get;
    std::string dispatchText;
  };
  // Formats with std::to_string, so enums and VARIANT_BOOL come out as plain numbers; that is why
  // readBack says "0" where dispatch says "False".
  const auto text = [](auto v) { return std::to_string(v); };
  const Case cases[] = {
      {"BorderStyle", [](P l) { return l->put_BorderStyle(dual::bdrNone); },
       [&](P l) {
         dual::BorderStyleConstants v{};
         l->get_BorderStyle(&v);
         return text(v);
       },
       "0"},
      {"Spacing", [](P l) { return l->put_Spacing(300); },
       [&](P l) {
         int32_t v = 0;
         l->get_Spacing(&v);
         return text(v);
       },
       "300"},
      {"ScrollBars", [](P l) { return l->put_ScrollBars(VARIANT_FALSE); },
       [&](P l) {
         // Starts at 1 so a get slot that wrote nothing would show "1" instead of the expected
         // "0".
         VARIANT_BOOL v = 1;
         l->get_ScrollBars(&v);
         return text(v);
       },
       "False"},
      {"Enabled", [](P l) { return l->put_Enabled(VARIANT_FALSE); },
       [&](P l) {
         VARIANT_BOOL v = 1;
         l->get_Enabled(&v);
         return text(v);
       },
       "False"},
      {"BackColor", [](P l) { return l->put_BackColor(0x00FF8000u); },
       [&](P l) {
         // 0x00FF8000 is 255 × 65536 + 128 × 256 = 16744448, the text both readBack and dispatch
         // expect.
         dual::OLE_COLOR v = 0;
         l->get_BackColor(&v);
         return text(v);
       },
       "16744448"},
      {"Caption", [](P l) { return l->put_Caption(Bstr("Größe").Get()); },
       [&](P l) {
         // get_Caption hands the BSTR to the caller, who frees it after converting.
         BSTR v = nullptr;
         l->get_Caption(&v);
         const std::string s = Utf8FromBstr(v);
         SysFreeString(v);
         return s;
       },
       "Größe"},
      {"SelectedItem", [&](P l) { return l->putref_SelectedItem(b.Get()); },
       [&](P l) {
         ComPtr<dual::IOptionItem> v;
         l->get_SelectedItem(v.Put());
         // The same interface pointer coming back means the slot returned the very item put by
         // putref.
         return std::string(v.Get() == b.Get() ? "the item b" : "another");
       },
       "<object>"},
      {"Font", [&](P l) { return l->putref_Font(font.Get()); },
       [&](P l) {
         ComPtr<dual::IFontDisp> v;
         l->get_Font(v.Put());
         // The font is read through dispatch; readBack expects "Courier" from the ContainerFont
         // assigned by putref_Font.
         return Get(v.Get(), "Name").value.Text();
       },
       "<object>"},
  };
  const std::map<std::string, std::string> readBack{{"BorderStyle", "0"},
                                                    {"Spacing", "300"},
                                                    {"ScrollBars", "0"},
                                                    {"Enabled", "0"},
                                                    {"BackColor", "16744448"},
                                                    {"Caption", "Größe"},
                                                    {"SelectedItem", "the item b"},
                                                    {"Font", "Courier"}};
  // The put must succeed, the typed get must match readBack and the dispatch read must match
  // dispatchText; SCOPED_TRACE names the property that failed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property);
    EXPECT_EQ(c.put(typed.Get()), S_OK);
    EXPECT_EQ(c.get(typed.Get()), readBack.at(c.property));
    EXPECT_EQ(Get(list.Get(), c.property).value.Text(), c.dispatchText);
  }
  EXPECT_EQ(Get(ObjectOf(Get(list.Get(), "SelectedItem")).Get(), "Caption").value.Text(), "b");

  // A method with an argument and a result answers as through dispatch.
  float width = 0;
  ASSERT_EQ(typed->TextWidth(Bstr("abc").Get(), &width), S_OK);
  // Both sides are formatted as R4 variants, so the vtable result and the dispatch result are
  // compared as the same text.
  EXPECT_EQ(V::R4(width).Text(), Get(list.Get(), "TextWidth", {V::Str("abc")}).value.Text());

  // No out parameter: E_POINTER, and nothing is called.
  EXPECT_EQ(typed->get_Columns(nullptr), E_POINTER);
  // The collection's own error, with its error object.
  ComPtr<dual::IOptionItem> found;
  // A search value cast into OptionFindConstants that the collection refuses; the call fails with
  // its own HRESULT and leaves an error object, and the count stays 3.
  EXPECT_EQ(items->FindItem(V::Str("b"), static_cast<dual::OptionFindConstants>(7), 0, found.Put()),
            static_cast<HRESULT>(0x80040000u));
  EXPECT_EQ(TakeErrorInfo(), "KvLists: Invalid SearchValue specified");
  int16_t count = 0;
  EXPECT_EQ(items->get_Count(&count), S_OK);
  EXPECT_EQ(count, 3);

  // Releases the item, the collection and the typed interface before closing the list, and drops
  // the font last.
  b.Reset();
  items.Reset();
  typed.Reset();
  Close(list);
  font.Reset();
  EXPECT_EQ(activator->FreeUnused(), 0u);
}

// The value a get slot handed out, as the variant dispatch gives for the row's type; objects
// by their identity. Releases what the slot handed over.
std::string SlotValue(const component::TypeRef& type, const unsigned char* out) {
  using component::BaseType;
  // Copies exactly sizeof(v) bytes out of the buffer into a value of the type of its argument,
  // which keeps the read clear of alignment and aliasing.
  const auto read = [out](auto v) {
    std::memcpy(&v, out, sizeof v);
    return v;
  };
  switch (type.base) {
    case BaseType::Bool:
      // A VARIANT_BOOL is 16 bits; any non-zero value counts as True.
      return V::Bool(read(int16_t{}) != 0).Text();
    case BaseType::I2:
      return V::I2(read(int16_t{})).Text();
    case BaseType::I4:
    // Enums and colours come back as 32-bit values and are printed as I4 so that they match
    // dispatch's text.
    case BaseType::Enum:
    case BaseType::Color:
      return V::I4(read(int32_t{})).Text();
    case BaseType::R4:
      return V::R4(read(float{})).Text();
    case BaseType::Bstr: {
      BSTR s = read(BSTR{});
      const std::string text = Utf8FromBstr(s);
      SysFreeString(s);
      return text;
    }
    default: {
      // Attach takes over the reference the slot handed out, so it is released at the end of this
      // scope; objects compare by their IUnknown pointer as an integer.
      ComPtr<IUnknown> object = ComPtr<IUnknown>::Attach(read(static_cast<IUnknown*>(nullptr)));
      return object ? "object " + std::to_string(reinterpret_cast<uintptr_t>(
                                      object.As<IUnknown>(IID_IUnknown).Get()))
                    : "none";
    }
  }
}
// Non-object values compare by their variant text; a dispatch value compares by the identity of
// its IUnknown, just as SlotValue prints it.
std::string DispatchValue(const Call& c) {
  if (c.value.vt != VT_DISPATCH) return c.value.Text();
  if (!c.value.pdispVal) return "none";
  return "object " + std::to_string(reinterpret_cast<uintptr_t>(
                         ComPtr<IDispatch>(c.value.pdispVal).As<IUnknown>(IID_IUnknown).Get()));
}

// Every get slot without parameters of every dual interface, called by its position in the
// function table as a C client calls it, reads what dispatch reads of the same row.
TEST_F(ComponentTest, EveryParameterlessGetSlotReadsWhatDispatchReadsOfItsRow) {
  Register();
  ComPtr<IDispatch> check = Activate("KvLists.CheckList");
  ComPtr<IDispatch> option = Activate("KvLists.OptionList");
  ASSERT_TRUE(check && option);
  ComPtr<IDispatch> checkItems = ObjectOf(Get(check.Get(), "ListItems"));
  ComPtr<IDispatch> optionItems = ObjectOf(Get(option.Get(), "ListItems"));
  // Adds a first item so that Kiwi is the second item of its list.
  Get(checkItems.Get(), "Add", {V::Str("first")});
  ComPtr<IDispatch> checkItem = ObjectOf(Get(checkItems.Get(), "Add", {V::Str("Kiwi")}));
  ComPtr<IDispatch> optionItem = ObjectOf(Get(optionItems.Get(), "Add", {V::Str("Lime")}));
  for (IDispatch* item : {checkItem.Get(), optionItem.Get()}) {
    // -70000 does not fit in 16 bits, so ItemData must keep a 32-bit value for the two sides to
    // agree.
    Put(item, "ItemData", V::I4(-70000));
    Put(item, "Tag", V::Str("t"));
  }
  Put(checkItem.Get(), "Checked", V::Bool(true));
  Put(option.Get(), "Caption", V::Str("Choose"));
  Put(option.Get(), "Spacing", V::I4(300));
  PutRef(option.Get(), "SelectedItem", V::Dispatch(optionItem.Get()));

  // Pairs each object with the description of its dual interface, whose members give the rows to
  // walk.
  const std::pair<IDispatch*, const component::InterfaceDesc*> objects[] = {
      {check.Get(), &component::CheckListInterface()},
      {option.Get(), &component::OptionListInterface()},
      {checkItems.Get(), &component::CheckColInterface()},
      {optionItems.Get(), &component::OptionColInterface()},
      {checkItem.Get(), &component::CheckItemInterface()},
      {optionItem.Get(), &component::OptionItemInterface()},
  };
  int rows = 0;
  for (const auto& [object, iface] : objects) {
    ComPtr<IUnknown> typed = ComPtr<IDispatch>(object).As<IUnknown>(iface->iid);
    ASSERT_TRUE(typed) << iface->name;
    // The first pointer-sized word of a COM interface pointer is its function table.
    void* const* table = *reinterpret_cast<void* const* const*>(typed.Get());
    for (size_t i = 0; i < iface->members.size(); ++i) {
      const component::MemberDesc& m = iface->members[i];
      // Only get members without parameters are called; every other member has a different
      // signature.
      if (m.kind != component::MemberKind::Get || !m.params.empty()) continue;
      SCOPED_TRACE(std::string(iface->name) + "." + std::string(m.name));
      // Every such slot takes the object and one out pointer.
      const auto slot = reinterpret_cast<HRESULT (*)(void*, void*)>(table[iface->Slot(i)]);
      // Read through dispatch first: an object stays the same COM object while it is held.
      const Call viaDispatch = Get(object, m.name);
      // Zeroed, aligned and wider than any out value read here (a 32-bit number or a pointer).
      alignas(16) unsigned char out[16] = {};
      // The raw function is called with the queried interface pointer as its this argument, as a C
      // client passes it.
      ASSERT_EQ(slot(typed.Get(), out), S_OK);
      EXPECT_EQ(SlotValue(m.result, out), DispatchValue(viaDispatch));
      ++rows;
    }
  }
  // 11 + 15 + 2 + 2 + 6 + 5 = 41 rows, so adding or removing a parameterless get member changes
  // this count.
  EXPECT_EQ(rows, 11 + 15 + 2 + 2 + 6 + 5);  // CheckList, OptionList, the collections, the items

  checkItem.Reset();
  optionItem.Reset();
  checkItems.Reset();
  optionItems.Reset();
  Close(check);
  Close(option);
  EXPECT_EQ(activator->FreeUnused(), 0u);
}

TEST_F(ComponentTest, VtableCallsBeforeTheSiteFailAndClearTheirOutParameter) {
  Register();
  ComPtr<dual::ICheckList> list;
  // Created straight through the activator rather than through Activate, so this list has no site.
  ASSERT_EQ(activator->CreateInstance("KvLists.CheckList", dual::IID_ICheckList, list.PutVoid()),
            S_OK);
  int16_t columns = 77;
  // Without a site the call fails with E_UNEXPECTED and also sets the out value to zero, from 77
  // here.
  EXPECT_EQ(list->get_Columns(&columns), E_UNEXPECTED);
  EXPECT_EQ(columns, 0);
  list.Reset();
  EXPECT_EQ(activator->FreeUnused(), 0u);
}

TEST_F(ComponentTest, EveryIdentifierOfAnItemGivesItsOneVtableOfTheSameObject) {
  Register();
  ComPtr<IDispatch> list = Activate("KvLists.CheckList");
  ComPtr<IDispatch> item =
      ObjectOf(Get(ObjectOf(Get(list.Get(), "ListItems")).Get(), "Add", {V::Str("x")}));
  ASSERT_TRUE(item);
  // Queries both the current IID and the CheckItemV0 identifier; the test expects the same pointer
  // for both and the same IUnknown identity as the dispatch object.
  ComPtr<dual::ICheckItem> current = item.As<dual::ICheckItem>(dual::IID_ICheckItem);
  ComPtr<dual::ICheckItem> earlier = item.As<dual::ICheckItem>(component::guid::CheckItemV0);
  ASSERT_TRUE(current);
  EXPECT_EQ(current.Get(), earlier.Get());
  EXPECT_EQ(current.As<IUnknown>(IID_IUnknown).Get(), item.As<IUnknown>(IID_IUnknown).Get());
  // An item of a CheckList refuses the OptionList item interface.
  EXPECT_FALSE(item.As<IUnknown>(dual::IID_IOptionItem));
  // Its dispatch slots are the object's.
  EXPECT_EQ(IdOf(current.Get(), "Checked"), 0x68030001);
  int16_t index = 0;
  EXPECT_EQ(current->get_Index(&index), S_OK);
  // x is the only item in its list, so its Index is 1.
  EXPECT_EQ(index, 1);
  auto support = item.As<ISupportErrorInfo>(IID_ISupportErrorInfo);
  ASSERT_TRUE(support);
  // The item reports error-object support for its dual interface (S_OK) but not for IDispatch
  // (S_FALSE).
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(dual::IID_ICheckItem), S_OK);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);
  current.Reset();
  earlier.Reset();
  item.Reset();
  support.Reset();
  Close(list);
  EXPECT_EQ(activator->FreeUnused(), 0u);
}

}  // namespace
}  // namespace kv::test
