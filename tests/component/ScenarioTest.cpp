// A container drives both controls only through the component file's exports and the
// interfaces of its objects: registration, activation by program id, properties by name,
// items, events through sinks, saving and reloading, and unloading at the end.
#include <gmock/gmock.h>

#include "ComponentFixture.h"
#include "sim/SimUser.h"

namespace kv::test {
namespace {

using Log = std::vector<std::string>;
using V = ComVariant;

const std::map<DISPID, std::string> kCheckListEvents{
    {1, "ItemAdded"}, {2, "ItemRemoved"}, {-602, "KeyDown"}, {-603, "KeyPress"},
    {-604, "KeyUp"},  {3, "Resize"},      {-600, "Click"},   {4, "Cleared"}};
const std::map<DISPID, std::string> kOptionListEvents{
    {1, "ItemAdded"},    {2, "ItemRemoved"}, {-600, "Click"},    {3, "Resize"},    {4, "Cleared"},
    {5, "ScrollChange"}, {-604, "KeyUp"},    {-603, "KeyPress"}, {-602, "KeyDown"}};

HRESULT Save(IDispatch* control, IPropertyBag* bag) {
  return ComPtr<IDispatch>(control)
      .As<IPersistPropertyBag>(IID_IPersistPropertyBag)
      ->Save(bag, 1, 1);
}
HRESULT Load(IDispatch* control, IPropertyBag* bag) {
  return ComPtr<IDispatch>(control)
      .As<IPersistPropertyBag>(IID_IPersistPropertyBag)
      ->Load(bag, nullptr);
}
std::string Text(const Call& c) {
  EXPECT_EQ(c.hr, S_OK) << c.description;
  return c.value.Text();
}

TEST_F(ComponentTest, CheckListDrivenThroughExportsAndDispatchOnly) {
  Register();
  ComPtr<IDispatch> list = Activate("KvLists.CheckList");
  ASSERT_TRUE(list);
  auto sink = Make<EventSink>(kCheckListEvents);
  const DWORD cookie = Advise(list.Get(), component::guid::CheckListEvents, sink->Identity());
  ASSERT_NE(cookie, 0u);
  auto notify = Make<NotifySink>();
  ASSERT_NE(Advise(list.Get(), IID_IPropertyNotifySink, notify->Identity()), 0u);

  InPlaceActivate(list.Get());
  EXPECT_THAT(sink->Take(), ::testing::Contains("Resize"));
  EXPECT_EQ(SurfaceOf(list.Get()).Width(), 216 * 15);

  EXPECT_EQ(Put(list.Get(), "Caption", V::Str("Fruit")).hr, S_OK);
  EXPECT_EQ(Put(list.Get(), "columns", V::I2(2)).hr, S_OK);  // names ignore case
  EXPECT_EQ(notify->changed, (std::vector<DISPID>{0x68030002}));
  EXPECT_EQ(Text(Get(list.Get(), "Caption")), "Fruit");

  ComPtr<IDispatch> items = ObjectOf(Get(list.Get(), "ListItems"));
  ASSERT_TRUE(items);
  ComPtr<IDispatch> apple = ObjectOf(Get(items.Get(), "Add", {V::Str("Apple")}));
  ASSERT_TRUE(apple);
  Get(items.Get(), "Add", {V::Str("Pear")});
  EXPECT_EQ(sink->Take(), (Log{"ItemAdded", "ItemAdded"}));

  EXPECT_EQ(Put(apple.Get(), "Checked", V::Bool(true)).hr, S_OK);
  EXPECT_EQ(sink->Take(), (Log{"Click(1)"}));
  EXPECT_EQ(Text(Get(items.Get(), "CheckedCount")), "1");
  EXPECT_EQ(
      Text(Get(ObjectOf(Invoke(items.Get(), "", DISPATCH_METHOD | DISPATCH_PROPERTYGET, {V::I2(2)}))
                   .Get(),
               "Caption")),
      "Pear");

  // A key the container's handler zeroes never reaches the focused box.
  sim::SimSurface& surface = SurfaceOf(list.Get());
  surface.ControlsOfKind(sim::SimControl::Kind::CheckBox).back()->SetFocus();
  sink->onEvent = [](DISPID id, DISPPARAMS& p) {
    if (id == -602) *p.rgvarg[1].piVal = 0;  // KeyCode, the first argument
  };
  surface.PressKey(host::key::Space, 0, ' ');
  sink->onEvent = nullptr;
  surface.PressKey(host::key::Space, 0, ' ');
  EXPECT_EQ(sink->Take(), (Log{"KeyDown(32,0)", "KeyPress(32)", "KeyUp(32,0)", "KeyDown(32,0)",
                               "Click(2)", "KeyPress(32)", "KeyUp(32,0)"}));

  // Saved into the container's bag and loaded into a second control.
  auto bag = Make<ContainerBag>();
  ASSERT_EQ(Save(list.Get(), bag.Get()), S_OK);
  ASSERT_TRUE(bag->Value("ListItems.Count"));
  EXPECT_EQ(bag->Value("ListItems.Count")->Text(), "2");
  ComPtr<IDispatch> copy = Activate("KvLists.CheckList", false);
  ASSERT_EQ(Load(copy.Get(), bag.Get()), S_OK);
  EXPECT_EQ(Text(Get(copy.Get(), "Caption")), "Fruit");
  EXPECT_EQ(Text(Get(copy.Get(), "Columns")), "2");
  ComPtr<IDispatch> copiedItems = ObjectOf(Get(copy.Get(), "ListItems"));
  EXPECT_EQ(Text(Get(copiedItems.Get(), "Count")), "2");
  EXPECT_EQ(Text(Get(ObjectOf(Get(copiedItems.Get(), "Item", {V::I2(1)})).Get(), "Caption")),
            "Apple");

  Unadvise(list.Get(), component::guid::CheckListEvents, cookie);
  apple.Reset();
  items.Reset();
  copiedItems.Reset();
  Close(list);
  Close(copy);
  sink.Reset();
  notify.Reset();
  bag.Reset();
  EXPECT_EQ(activator->FreeUnused(), 0u);
}

}  // namespace
}  // namespace kv::test
