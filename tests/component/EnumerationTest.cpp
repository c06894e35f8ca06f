// Enumerating an object's connection points and a connection point's connections, as a
// container does that binds events without knowing the interfaces beforehand.
#include <gmock/gmock.h>

#include "ComponentFixture.h"

namespace kv::test {
namespace {

// If the call fails, the zeroed identifier is returned.
IID InterfaceOf(IConnectionPoint* p) {
  IID iid{};
  p->GetConnectionInterface(&iid);
  return iid;
}

// Hands out what remains, one element at a time, as their interface identifiers.
std::vector<IID> Rest(IEnumConnectionPoints* e) {
  std::vector<IID> out;
  IConnectionPoint* p = nullptr;
  // Next for one element may omit the count pointer; the loop ends at S_FALSE, and it releases the
  // reference each returned point carries.
  while (e->Next(1, &p, nullptr) == S_OK) {
    out.push_back(InterfaceOf(p));
    p->Release();
  }
  return out;
}

// The control offers its event interface and property-change notification, the collection only its
// own events, in that order.
TEST_F(ComponentTest, AnObjectEnumeratesItsConnectionPoints) {
  Register();
  ComPtr<IDispatch> list = Activate("KvLists.CheckList");
  ASSERT_TRUE(list);
  ComPtr<IDispatch> items = ObjectOf(Get(list.Get(), "ListItems"));
  struct Case {
    const char* what;
    IDispatch* object;
    std::vector<IID> points;
  };
  const Case cases[] = {
      {"control", list.Get(), {component::guid::CheckListEvents, IID_IPropertyNotifySink}},
      {"collection", items.Get(), {component::guid::CheckColEvents}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto container =
        ComPtr<IDispatch>(c.object).As<IConnectionPointContainer>(IID_IConnectionPointContainer);
    ComPtr<IEnumConnectionPoints> e;
    ASSERT_EQ(container->EnumConnectionPoints(e.Put()), S_OK);

    // Asking for more than there are gives what there is, and S_FALSE.
    IConnectionPoint* points[3] = {};
    // fetched starts at 9 so that Next is seen to overwrite it with the real count.
    ULONG fetched = 9;
    EXPECT_EQ(e->Next(3, points, &fetched), S_FALSE);
    ASSERT_EQ(fetched, c.points.size());
    for (ULONG k = 0; k < fetched; ++k) {
      EXPECT_EQ(InterfaceOf(points[k]), c.points[k]);
      ComPtr<IConnectionPointContainer> owner;
      EXPECT_EQ(points[k]->GetConnectionPointContainer(owner.Put()), S_OK);
      // Identity is compared through IUnknown, because only that pointer is the same for every
      // interface of one object.
      EXPECT_EQ(owner.As<IUnknown>(IID_IUnknown).Get(), container.As<IUnknown>(IID_IUnknown).Get());
      points[k]->Release();
    }
    // Asking for two without a count pointer gives E_POINTER, even though the enumerator is at its
    // end.
    EXPECT_EQ(e->Next(2, points, nullptr), E_POINTER);  // more than one needs the count

    // Reset, Skip and Clone keep their place.
    EXPECT_EQ(e->Reset(), S_OK);
    EXPECT_EQ(e->Skip(1), S_OK);
    ComPtr<IEnumConnectionPoints> clone;
    ASSERT_EQ(e->Clone(clone.Put()), S_OK);
    // After Skip(1), both the enumerator and its clone yield the points from the second on, each
    // moving on its own.
    const std::vector<IID> rest(c.points.begin() + 1, c.points.end());
    EXPECT_EQ(Rest(e.Get()), rest);
    EXPECT_EQ(Rest(clone.Get()), rest);
    // Once everything is consumed, skipping further gives S_FALSE.
    EXPECT_EQ(e->Skip(1), S_FALSE);
    EXPECT_EQ(e->Reset(), S_OK);
    EXPECT_EQ(Rest(e.Get()), c.points);
  }
  // Every reference is dropped before the check that FreeUnused returns 0.
  items.Reset();
  Close(list);
  EXPECT_EQ(activator->FreeUnused(), 0u);
}

TEST_F(ComponentTest, AConnectionPointEnumeratesTheSinksAdvisedWhenAsked) {
  Register();
  ComPtr<IDispatch> list = Activate("KvLists.CheckList");
  ASSERT_TRUE(list);
  auto first = Make<EventSink>(std::map<DISPID, std::string>{});
  auto second = Make<EventSink>(std::map<DISPID, std::string>{});
  const DWORD a = Advise(list.Get(), component::guid::CheckListEvents, first->Identity());
  const DWORD b = Advise(list.Get(), component::guid::CheckListEvents, second->Identity());
  ComPtr<IConnectionPoint> point;
  ASSERT_EQ(list.As<IConnectionPointContainer>(IID_IConnectionPointContainer)
                ->FindConnectionPoint(component::guid::CheckListEvents, point.Put()),
            S_OK);

  // Reads up to four connections, reducing each sink to its IUnknown for comparison and releasing
  // the reference that CONNECTDATA carries.
  const auto connections = [](IEnumConnections* e) {
    std::vector<std::pair<IUnknown*, DWORD>> out;
    CONNECTDATA data[4] = {};
    ULONG fetched = 0;
    e->Next(4, data, &fetched);
    for (ULONG k = 0; k < fetched; ++k) {
      out.emplace_back(ComPtr<IUnknown>(data[k].pUnk).As<IUnknown>(IID_IUnknown).Get(),
                       data[k].dwCookie);
      data[k].pUnk->Release();
    }
    return out;
  };
  ComPtr<IEnumConnections> before;
  ASSERT_EQ(point->EnumConnections(before.Put()), S_OK);
  // before is made while both sinks are advised, after only once the first is unadvised.
  Unadvise(list.Get(), component::guid::CheckListEvents, a);
  ComPtr<IEnumConnections> after;
  ASSERT_EQ(point->EnumConnections(after.Put()), S_OK);
  using Pairs = std::vector<std::pair<IUnknown*, DWORD>>;
  // Each enumerator holds the sinks advised when it was made.
  EXPECT_EQ(connections(before.Get()), (Pairs{{first->Identity(), a}, {second->Identity(), b}}));
  EXPECT_EQ(connections(after.Get()), (Pairs{{second->Identity(), b}}));

  // The enumerators and the point go before the list is closed, and the sinks after it.
  before.Reset();
  after.Reset();
  point.Reset();
  Close(list);
  first.Reset();
  second.Reset();
  EXPECT_EQ(activator->FreeUnused(), 0u);
}

}  // namespace
}  // namespace kv::test
