// Late-bound calls through the interface tables, in process: how arguments convert, which
// result each failure gives, and what a client sees of the objects' identities.
#include <gtest/gtest.h>

#include "ContainerSupport.h"
#include "checklist/CheckList.h"
#include "component/Guids.h"
#include "component/Marshal.h"
#include "items/CheckCol.h"
#include "items/OptionCol.h"

namespace kv::test {
namespace {

using V = ComVariant;

class DispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    col = CheckCol::Create(platform);
    d = component::Wrap(col);
    col->Add("a");
    col->Add("b");
  }
  // The wrapper d is released before the collection is cleared, the reverse of the order SetUp
  // made them in.
  void TearDown() override {
    d.Reset();
    col->Clear();
  }
  sim::SimPlatform platform;
  Ref<CheckCol> col;
  ComPtr<IDispatch> d;
};

// Each row gives one bad call and the fields it must produce; argErr stays ~0u except for a
// conversion failure, where it indexes the dispatch array, which holds arguments last first, so
// the third of three arguments, like a lone one, is 0.
TEST_F(DispatchTest, FailuresMapToTheirResults) {
  struct Case {
    const char* what;
    std::string_view name;
    WORD flags;
    std::vector<V> args;
    HRESULT hr;
    UINT argErr = ~0u;
    int32_t number = 0;
    std::string description = {};
  };
  // With both flags the member may be reached either as a method or as a property get.
  const WORD call = DISPATCH_METHOD | DISPATCH_PROPERTYGET;
  const Case cases[] = {
      {"read-only property put", "Count", DISPATCH_PROPERTYPUT, {V::I2(1)}, DISP_E_MEMBERNOTFOUND},
      {"a method put by reference",
       "Remove",
       DISPATCH_PROPERTYPUTREF,
       {V::I2(1)},
       DISP_E_MEMBERNOTFOUND},
      {"too many arguments", "Remove", call, {V::I2(1), V::I2(2)}, DISP_E_BADPARAMCOUNT},
      {"required argument left out", "Add", call, {}, DISP_E_PARAMNOTOPTIONAL},
      {"required argument marked missing", "Item", call, {V::Missing()}, DISP_E_PARAMNOTOPTIONAL},
      {"text where a number belongs", "Item", call, {V::Str("x")}, DISP_E_TYPEMISMATCH, 0},
      {"beyond 16 bits", "Item", call, {V::I4(40000)}, DISP_E_OVERFLOW, 0},
      {"third argument wrong",
       "FindItem",
       call,
       {V::Str("a"), V::I2(1), V::Str("x")},
       DISP_E_TYPEMISMATCH,
       0},
      {"the member's own error",
       "FindItem",
       call,
       {V::Str("a"), V::I2(7)},
       DISP_E_EXCEPTION,
       ~0u,
       static_cast<int32_t>(0x80040000u),
       "Invalid SearchValue specified"},
      {"a standard error of the member",
       "FindItem",
       call,
       {V::Str("a"), V::I2(1), V::I2(9)},
       DISP_E_EXCEPTION,
       ~0u,
       9,
       "Subscript out of range"},
  };
  // The trace names the row in any failed expectation.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Call r = Invoke(d.Get(), c.name, c.flags, c.args);
    EXPECT_EQ(r.hr, c.hr);
    EXPECT_EQ(r.argErr, c.argErr);
    EXPECT_EQ(r.number, c.number);
    EXPECT_EQ(r.description, c.description);
    // Only exceptions fill in the source, and both the member's own error and the standard one
    // give "KvLists".
    if (c.hr == DISP_E_EXCEPTION) {
      EXPECT_EQ(r.source, "KvLists");
    }
  }
  // Every row was refused, so the two items from SetUp remain; an Add or Remove that acted part
  // way before failing would change this count.
  EXPECT_EQ(col->Count(), 2);  // nothing failed half-way
}

// Name lookup ignores case: "findITEM" gives the same identifier as "FindItem".
TEST_F(DispatchTest, UnknownNamesAndIdentifiers) {
  EXPECT_EQ(IdOf(d.Get(), "findITEM"), 0x60030008);
  std::u16string names[] = {u"FindItem", u"startindex", u"Bogus"};
  LPOLESTR p[] = {names[0].data(), names[1].data(), names[2].data()};
  DISPID ids[3];
  // After the member name come its parameter names, each given its zero-based position, so
  // startindex is 2; one unknown name fails the whole lookup, yet the known ones still get their
  // identifiers and the unknown one gets DISPID_UNKNOWN.
  EXPECT_EQ(d->GetIDsOfNames(GUID_NULL, p, 3, 0, ids), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(ids[0], 0x60030008);
  EXPECT_EQ(ids[1], 2);
  EXPECT_EQ(ids[2], DISPID_UNKNOWN);
  EXPECT_EQ(d->GetIDsOfNames(GUID_NULL, p + 2, 1, 0, ids), DISP_E_UNKNOWNNAME);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  V result;
  // An identifier that no member has is refused as not found, not as a bad argument.
  EXPECT_EQ(d->Invoke(0x12345, GUID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr),
            DISP_E_MEMBERNOTFOUND);
}

// Identifier 0 is the default member, Item, on both collection kinds, reached with property get
// included or with the method flag alone.
TEST_F(DispatchTest, DispatchIdentifierZeroReachesItemOfBothCollections) {
  const Ref<OptionCol> options = OptionCol::Create(platform);
  options->Add("x");
  const ComPtr<IDispatch> od = component::Wrap(options);
  for (IDispatch* target : {d.Get(), od.Get()}) {
    for (WORD flags : {WORD(DISPATCH_METHOD | DISPATCH_PROPERTYGET), DISPATCH_METHOD}) {
      const Call r = Invoke(target, "", flags, {V::I2(1)});
      ASSERT_EQ(r.hr, S_OK);
      // Index 1 is the first item: "a" from SetUp in the check collection, "x" in the option
      // collection.
      EXPECT_EQ(Get(ObjectOf(r).Get(), "Caption").value.Text(), target == od.Get() ? "x" : "a");
    }
  }
  // The option collection is made here, not in SetUp, so the test clears it itself.
  options->Clear();
}

// Each row puts a value of another type and reads the property back as text, showing what the
// parameter's type made of it; a nonzero number such as 3 counts as true.
TEST_F(DispatchTest, ArgumentsConvertToTheParameterTypes) {
  ComPtr<IDispatch> item = ObjectOf(Get(d.Get(), "Item", {V::I2(1)}));
  struct Case {
    std::string_view property;
    V value;
    std::string readBack;
  };
  const Case cases[] = {
      {"Caption", V::I4(5), "5"},       {"Caption", V::Bool(true), "True"},
      {"ItemData", V::R8(2.5), "2"},  // halves to even
      {"ItemData", V::Str(" 7 "), "7"}, {"Checked", V::Str("true"), "True"},
      {"Checked", V::I2(3), "True"},    {"Tag", V::Null(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.property) + " = " + c.value.Text());
    const Call put = Put(item.Get(), c.property, c.value);
    // Null converts to none of these parameter types, so the put is refused and nothing is read
    // back.
    if (c.value.vt == VT_NULL) {
      EXPECT_EQ(put.hr, DISP_E_TYPEMISMATCH);
      continue;
    }
    EXPECT_EQ(put.hr, S_OK);
    EXPECT_EQ(Get(item.Get(), c.property).value.Text(), c.readBack);
  }
  // 3e9 is beyond the range of the integer ItemData holds, so the conversion overflows and the
  // property keeps 7 from the earlier " 7 " row.
  EXPECT_EQ(Put(item.Get(), "ItemData", V::R8(3e9)).hr, DISP_E_OVERFLOW);
  EXPECT_EQ(Get(item.Get(), "ItemData").value.Text(), "7");  // untouched by the failed put
  // A by-reference argument is read through.
  int16_t two = 2;
  // The argument points at a short holding 2, which is read through to fetch item 2, caption "b".
  EXPECT_EQ(Get(ObjectOf(Get(d.Get(), "Item", {V::I2Ref(&two)})).Get(), "Caption").value.Text(),
            "b");
}

// Both items get tag "t" so that a search by tag matches twice and only StartIndex decides which
// is returned.
TEST_F(DispatchTest, OptionalAndNamedArguments) {
  col->Item(1)->SetTag("t");
  col->Item(2)->SetTag("t");
  // Left out: SearchValue takes its default (caption), StartIndex 0 (from the start).
  EXPECT_EQ(Get(ObjectOf(Get(d.Get(), "FindItem", {V::Str("b")})).Get(), "Index").value.Text(),
            "2");
  // Named: StartIndex only, by its position 2; SearchValue by name.
  std::u16string names[] = {u"FindItem", u"SearchValue", u"StartIndex"};
  LPOLESTR p[] = {names[0].data(), names[1].data(), names[2].data()};
  DISPID ids[3];
  ASSERT_EQ(d->GetIDsOfNames(GUID_NULL, p, 3, 0, ids), S_OK);
  // No caption is "t", so a SearchValue of 2 must select the tag search; it arrives as a 32-bit
  // value and converts to the parameter's type.
  V args[] = {V::I2(2), V::I4(2), V::Str("t")};  // StartIndex, SearchValue (named), then positional
  DISPID named[] = {ids[2], ids[1]};
  DISPPARAMS params{args, named, 3, 2};
  V result;
  ASSERT_EQ(d->Invoke(ids[0], GUID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr),
            S_OK);
  // Starting at index 2, the search returns item 2 although item 1's tag matches as well.
  EXPECT_EQ(Get(ObjectOf(Call{.hr = S_OK, .value = result}).Get(), "Index").value.Text(), "2");
}

// Item and FindItem return the same pointer for the same item, so pointers can be compared as
// identities.
TEST_F(DispatchTest, ObjectsKeepTheirIdentityAndItemsAnswerBothInterfaceIdentifiers) {
  ComPtr<IDispatch> first = ObjectOf(Get(d.Get(), "Item", {V::I2(1)}));
  ComPtr<IDispatch> again = ObjectOf(Get(d.Get(), "FindItem", {V::Str("a")}));
  EXPECT_EQ(first.Get(), again.Get());
  // An item answers its current interface identifier, the older V0 one and IDispatch.
  for (const IID& iid :
       {component::guid::ICheckItem, component::guid::CheckItemV0, IID_IDispatch}) {
    ComPtr<IUnknown> p;
    EXPECT_EQ(first->QueryInterface(iid, p.PutVoid()), S_OK);
  }
  ComPtr<IUnknown> none;
  // It does not answer the option item's interface, and an item is no connection-point container.
  EXPECT_EQ(first->QueryInterface(component::guid::IOptionItem, none.PutVoid()), E_NOINTERFACE);
  EXPECT_EQ(first->QueryInterface(IID_IConnectionPointContainer, none.PutVoid()), E_NOINTERFACE);

  const Ref<OptionCol> options = OptionCol::Create(platform);
  const ComPtr<IDispatch> option = component::Wrap(options->Add("x"));
  // Option items likewise answer both their identifiers.
  for (const IID& iid : {component::guid::IOptionItem, component::guid::OptionItemV0}) {
    ComPtr<IUnknown> p;
    EXPECT_EQ(option->QueryInterface(iid, p.PutVoid()), S_OK);
  }
  options->Clear();
}

// ListItems set by reference takes only a check collection, which then backs the list; an item or
// text is refused as a type mismatch.
TEST_F(DispatchTest, ObjectParametersTakeOnlyTheirClass) {
  const Ref<CheckList> list = CheckList::Create(platform);
  list->InitProperties();
  const ComPtr<IDispatch> ld = component::Wrap(list);
  EXPECT_EQ(PutRef(ld.Get(), "ListItems", V::Dispatch(d.Get())).hr, S_OK);
  EXPECT_EQ(list->ListItems(), col);
  const ComPtr<IDispatch> item = ObjectOf(Get(d.Get(), "Item", {V::I2(1)}));
  EXPECT_EQ(PutRef(ld.Get(), "ListItems", V::Dispatch(item.Get())).hr, DISP_E_TYPEMISMATCH);
  EXPECT_EQ(PutRef(ld.Get(), "ListItems", V::Str("x")).hr, DISP_E_TYPEMISMATCH);
  // Columns below 1 is refused by the member itself, so it comes back as an exception carrying the
  // library's own number and message.
  const Call columns = Put(ld.Get(), "Columns", V::I2(0));
  EXPECT_EQ(columns.hr, DISP_E_EXCEPTION);
  EXPECT_EQ(columns.number, static_cast<int32_t>(0x80040000u));
  EXPECT_EQ(columns.description, "The Columns property must be greater than or equal to 1.");
  list->Terminate();
}

}  // namespace
}  // namespace kv::test
