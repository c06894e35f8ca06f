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
  // Take hands back the events logged since the previous Take and empties the log, so each later
  // expectation sees only what the steps in between raised.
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

namespace kv::test {
namespace {

TEST_F(ComponentTest, OptionListRaisesItsEventsAndItsCollectionsToSinks) {
  Register();
  ComPtr<IDispatch> list = Activate("KvLists.OptionList");
  ASSERT_TRUE(list);
  auto sink = Make<EventSink>(kOptionListEvents);
  const DWORD cookie = Advise(list.Get(), component::guid::OptionListEvents, sink->Identity());
  ASSERT_NE(cookie, 0u);
  InPlaceActivate(list.Get());
  sink->Take();

  ComPtr<IDispatch> items = ObjectOf(Get(list.Get(), "ListItems"));
  auto colSink = Make<EventSink>(std::map<DISPID, std::string>{
      {1, "ItemAdded"}, {2, "ItemRemoved"}, {3, "Refresh"}, {4, "Cleared"}});
  const DWORD colCookie =
      Advise(items.Get(), component::guid::OptionColEvents, colSink->Identity());
  ASSERT_NE(colCookie, 0u);
  for (const char* caption : {"Red", "Green", "Blue"}) Get(items.Get(), "Add", {V::Str(caption)});
  EXPECT_EQ(sink->Take(), (Log{"ItemAdded", "ItemAdded", "ItemAdded"}));
  EXPECT_EQ(colSink->Take(),
            (Log{"ItemAdded(<object>)", "ItemAdded(<object>)", "ItemAdded(<object>)"}));

  ComPtr<IDispatch> green = ObjectOf(Get(items.Get(), "Item", {V::I2(2)}));
  EXPECT_EQ(PutRef(list.Get(), "SelectedItem", V::Dispatch(green.Get())).hr, S_OK);
  EXPECT_EQ(sink->Take(), (Log{"Click"}));  // the option list's Click carries nothing
  EXPECT_EQ(colSink->Take(), (Log{"Refresh(2)"}));
  EXPECT_EQ(ObjectOf(Get(list.Get(), "SelectedItem")).Get(), green.Get());

  EXPECT_EQ(Get(items.Get(), "Remove", {V::I2(1)}).hr, S_OK);
  EXPECT_EQ(sink->Take(), (Log{"ItemRemoved"}));
  EXPECT_EQ(colSink->Take(), (Log{"ItemRemoved(1)"}));  // the removed item's control index

  // Saved and reloaded: the captions come back, the selection is not persisted.
  auto bag = Make<ContainerBag>();
  EXPECT_EQ(Put(list.Get(), "Spacing", V::I4(300)).hr, S_OK);
  ASSERT_EQ(Save(list.Get(), bag.Get()), S_OK);
  ComPtr<IDispatch> copy = Activate("KvLists.OptionList", false);
  ASSERT_EQ(Load(copy.Get(), bag.Get()), S_OK);
  EXPECT_EQ(Text(Get(copy.Get(), "Spacing")), "300");
  ComPtr<IDispatch> copiedItems = ObjectOf(Get(copy.Get(), "ListItems"));
  EXPECT_EQ(Text(Get(copiedItems.Get(), "Count")), "2");
  EXPECT_EQ(Text(Get(ObjectOf(Get(copiedItems.Get(), "Item", {V::I2(2)})).Get(), "Caption")),
            "Blue");

  Unadvise(items.Get(), component::guid::OptionColEvents, colCookie);
  Unadvise(list.Get(), component::guid::OptionListEvents, cookie);
  green.Reset();
  items.Reset();
  copiedItems.Reset();
  Close(list);
  Close(copy);
  EXPECT_EQ(activator->FreeUnused(), 1u);  // the bag still holds the saved font object
  bag.Reset();
  EXPECT_EQ(activator->FreeUnused(), 0u);
}

TEST_F(ComponentTest, TheFactoryServesTheControlsAndPagesOnly) {
  std::string error;
  auto file = component::ComponentFile::Open(ModulePath(), error);
  ASSERT_TRUE(file) << error;
  namespace g = component::guid;
  const std::pair<const char*, CLSID> notServed[] = {
      {"CheckCol", g::CheckCol},     {"CheckItem", g::CheckItem},     {"OptionCol", g::OptionCol},
      {"OptionItem", g::OptionItem}, {"an interface", g::ICheckList}, {"the library", g::Library},
  };
  for (const auto& [what, clsid] : notServed) {
    SCOPED_TRACE(what);
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(file->GetClassObject(clsid, IID_IClassFactory, &out), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(out, nullptr);
  }
  for (const CLSID& clsid : {g::CheckList, g::OptionList, g::pagCheck, g::pagOption}) {
    ComPtr<IClassFactory> factory;
    EXPECT_EQ(file->GetClassObject(clsid, IID_IClassFactory, factory.PutVoid()), S_OK);
    ComPtr<IUnknown> object;
    EXPECT_EQ(factory->CreateInstance(reinterpret_cast<IUnknown*>(factory.Get()), IID_IUnknown,
                                      object.PutVoid()),
              CLASS_E_NOAGGREGATION);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, object.PutVoid()), E_NOINTERFACE);
  }
  EXPECT_EQ(file->CanUnloadNow(), S_OK);
}

TEST_F(ComponentTest, TheFileMayGoOnlyWhenNoObjectAndNoLockIsAlive) {
  std::string error;
  auto file = component::ComponentFile::Open(ModulePath(), error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(file->CanUnloadNow(), S_OK);
  ComPtr<IClassFactory> factory;
  ASSERT_EQ(file->GetClassObject(component::guid::CheckList, IID_IClassFactory, factory.PutVoid()),
            S_OK);
  EXPECT_EQ(file->CanUnloadNow(), S_FALSE);
  factory->LockServer(1);
  factory.Reset();
  EXPECT_EQ(file->CanUnloadNow(), S_FALSE);  // the lock alone keeps it

  ASSERT_EQ(file->GetClassObject(component::guid::CheckList, IID_IClassFactory, factory.PutVoid()),
            S_OK);
  factory->LockServer(0);
  ComPtr<IOleObject> ole;
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_IOleObject, ole.PutVoid()), S_OK);
  factory.Reset();
  ASSERT_EQ(ole->SetClientSite(site.Get()), S_OK);
  ComPtr<IDispatch> control = ole.As<IDispatch>(IID_IDispatch);
  ole.Reset();
  ASSERT_EQ(control.As<IPersistPropertyBag>(IID_IPersistPropertyBag)->InitNew(), S_OK);
  ComPtr<IDispatch> item =
      ObjectOf(Get(ObjectOf(Get(control.Get(), "ListItems")).Get(), "Add", {V::Str("x")}));
  Close(control);
  EXPECT_EQ(file->CanUnloadNow(), S_FALSE);  // an item outlives its control
  EXPECT_EQ(Text(Get(item.Get(), "Caption")), "x");
  item.Reset();
  EXPECT_EQ(file->CanUnloadNow(), S_OK);
}

TEST_F(ComponentTest, AControlNeedsASiteThatNamesItsPlatform) {
  Register();
  ComPtr<IOleObject> ole;
  ASSERT_EQ(activator->CreateInstance("KvLists.CheckList", IID_IOleObject, ole.PutVoid()), S_OK);
  const ComPtr<IDispatch> control = ole.As<IDispatch>(IID_IDispatch);
  EXPECT_EQ(Get(control.Get(), "Caption").hr, E_UNEXPECTED);
  DWORD status = 0;
  EXPECT_EQ(ole->GetMiscStatus(DVASPECT_CONTENT, &status), S_OK);
  EXPECT_EQ(status, 0x38191u);
  site->offersPlatform = false;
  EXPECT_EQ(ole->SetClientSite(site.Get()), E_NOINTERFACE);
  site->offersPlatform = true;
  EXPECT_EQ(ole->SetClientSite(site.Get()), S_OK);
  EXPECT_EQ(Get(control.Get(), "Caption").hr, S_OK);
  ole->Close(OLECLOSE_NOSAVE);
}

TEST_F(ComponentTest, AmbientPropertiesComeFromTheContainersSite) {
  Register();
  auto font = Make<ContainerFont>();
  site->font = ComPtr<IDispatch>(font.Get());
  ComPtr<IDispatch> list = Activate("KvLists.CheckList");
  ComPtr<IDispatch> controlFont = ObjectOf(Get(list.Get(), "Font"));
  ASSERT_TRUE(controlFont);
  EXPECT_NE(controlFont.Get(),
            static_cast<IDispatch*>(font.Get()));  // a copy of the container's font
  EXPECT_EQ(Text(Get(controlFont.Get(), "Name")), "Courier");
  EXPECT_EQ(Text(Get(controlFont.Get(), "Size")), "12");
  EXPECT_EQ(Text(Get(controlFont.Get(), "Bold")), "True");

  // AboutBox shows the dialog only in a designer (UserMode false).
  const size_t shown = platform.ModalForms().size();
  EXPECT_EQ(Get(list.Get(), "AboutBox").hr, S_OK);
  EXPECT_EQ(platform.ModalForms().size(), shown);
  site->userMode = false;
  EXPECT_EQ(Get(list.Get(), "AboutBox").hr, S_OK);
  EXPECT_EQ(platform.ModalForms().size(), shown + 1);

  // An error the platform raises reaches the client with its number and description.
  const Call pointer = Put(list.Get(), "MousePointer", V::I2(77));
  EXPECT_EQ(pointer.hr, DISP_E_EXCEPTION);
  EXPECT_EQ(pointer.number, 380);
  EXPECT_EQ(pointer.description, "Invalid property value");
  controlFont.Reset();
  Close(list);
  site->font.Reset();
}

TEST_F(ComponentTest, AControlNamesItsPageAndThePageEditsItsItems) {
  Register();
  ComPtr<IDispatch> list = Activate("KvLists.CheckList");
  ComPtr<IDispatch> items = ObjectOf(Get(list.Get(), "ListItems"));
  Get(items.Get(), "Add", {V::Str("Apple")});

  CAUUID pages{};
  ASSERT_EQ(list.As<ISpecifyPropertyPages>(IID_ISpecifyPropertyPages)->GetPages(&pages), S_OK);
  ASSERT_EQ(pages.cElems, 1u);
  const CLSID page = pages.pElems[0];
  CoTaskMemFree(pages.pElems);
  EXPECT_EQ(page, component::guid::pagCheck);
  ComPtr<IDispatch> options = Activate("KvLists.OptionList");
  ASSERT_EQ(options.As<ISpecifyPropertyPages>(IID_ISpecifyPropertyPages)->GetPages(&pages), S_OK);
  EXPECT_EQ(pages.pElems[0], component::guid::pagOption);
  CoTaskMemFree(pages.pElems);

  ComPtr<IPropertyPage> pageObject;
  ASSERT_EQ(activator->CreateInstance(page.ToString(), IID_IPropertyPage, pageObject.PutVoid()),
            S_OK);
  PROPPAGEINFO info{};
  ASSERT_EQ(pageObject->GetPageInfo(&info), S_OK);
  EXPECT_EQ(Utf8FromOleStr(info.pszTitle), "Items");
  EXPECT_EQ(info.size.cx, 5625 / 15);
  CoTaskMemFree(info.pszTitle);
  ASSERT_EQ(pageObject->SetPageSite(site.As<IPropertyPageSite>(IID_IPropertyPageSite).Get()), S_OK);
  IUnknown* wrong[] = {reinterpret_cast<IUnknown*>(options.Get())};
  EXPECT_EQ(pageObject->SetObjects(1, wrong), E_INVALIDARG);  // an option list is no check list's
  IUnknown* selected[] = {reinterpret_cast<IUnknown*>(list.Get())};
  ASSERT_EQ(pageObject->SetObjects(1, selected), S_OK);
  RECT rect{0, 0, 375, 179};
  ASSERT_EQ(pageObject->Activate(nullptr, &rect, 1), S_OK);
  ASSERT_FALSE(site->shown.empty());
  auto& surface =
      dynamic_cast<sim::SimSurface&>(*static_cast<host::Surface*>(site->shown.back().window));
  EXPECT_EQ(pageObject->IsPageDirty(), S_FALSE);
  sim::SimControl* add = surface.FindByText("Add");
  ASSERT_NE(add, nullptr);
  sim::SimUser::Click(*add);
  EXPECT_EQ(pageObject->IsPageDirty(), S_OK);
  EXPECT_FALSE(site->statusChanges.empty());
  ASSERT_EQ(pageObject->Apply(), S_OK);
  EXPECT_EQ(pageObject->IsPageDirty(), S_FALSE);
  EXPECT_EQ(Text(Get(items.Get(), "Count")), "2");
  EXPECT_EQ(Text(Get(ObjectOf(Get(items.Get(), "Item", {V::I2(2)})).Get(), "Caption")), "Check 1");

  EXPECT_EQ(pageObject->Deactivate(), S_OK);
  pageObject->SetObjects(0, nullptr);
  pageObject->SetPageSite(nullptr);
  pageObject.Reset();
  items.Reset();
  Close(list);
  Close(options);
  EXPECT_EQ(activator->FreeUnused(), 0u);
}

}  // namespace
}  // namespace kv::test
