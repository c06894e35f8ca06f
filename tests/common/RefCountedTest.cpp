#include <gtest/gtest.h>

#include "common/EventSource.h"
#include "common/RefCounted.h"

namespace kv {
namespace {

int gAlive = 0;

struct Node : RefCounted {
  Node() { ++gAlive; }
  ~Node() override { --gAlive; }
  InternalRef<Node> back;  // a reference that belongs to a cycle
  Ref<Node> child;
  void OnOnlyInternalReferencesLeft() override {
    Ref<Node> keep(this);
    if (child) child->back.Reset();
    child.Reset();
  }
};

TEST(Ref, NoneRaisesObjectNotSet) {
  Ref<Node> none;
  try {
    (void)none->child;
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), errc::ObjectNotSet);
  }
}

TEST(Ref, CycleIsBrokenWhenOnlyInternalReferencesRemain) {
  {
    auto parent = Ref<Node>::Make();
    auto child = Ref<Node>::Make();
    parent->child = child;
    child->back.Set(parent.Get());
    EXPECT_EQ(gAlive, 2);
    child.Reset();
    EXPECT_EQ(gAlive, 2);  // the parent still holds the child
  }
  EXPECT_EQ(gAlive, 0);
}

TEST(Ref, ObjectHeldFromOutsideTheCycleStaysAlive) {
  Ref<Node> child;
  {
    auto parent = Ref<Node>::Make();
    child = Ref<Node>::Make();
    parent->child = child;
    child->back.Set(parent.Get());
  }
  // The parent broke the cycle when its last outside reference went: the child is detached.
  EXPECT_EQ(gAlive, 1);
  EXPECT_EQ(child->back.Get(), nullptr);
  child.Reset();
  EXPECT_EQ(gAlive, 0);
}

struct Listener {
  virtual ~Listener() = default;
  virtual void Fired(int& value) = 0;
};

struct Recorder : Listener {
  std::vector<int>* log;
  int id;
  EventSource<Listener>* source = nullptr;
  bool removeOther = false;
  Listener* other = nullptr;
  Recorder(std::vector<int>* l, int i) : log(l), id(i) {}
  void Fired(int& value) override {
    log->push_back(id);
    value += id;
    if (removeOther) source->Remove(other);
  }
};

TEST(EventSource, ByReferenceArgumentsAndRemovalDuringRaise) {
  std::vector<int> log;
  EventSource<Listener> source;
  Recorder a(&log, 1), b(&log, 2), c(&log, 3);
  a.source = &source;
  a.removeOther = true;
  a.other = &b;
  source.Add(&a);
  source.Add(&b);
  source.Add(&c);
  source.Add(&a);  // added once only
  int value = 0;
  source.Raise(&Listener::Fired, value);
  EXPECT_EQ(log, (std::vector<int>{1, 3}));  // b was removed by a before its turn
  EXPECT_EQ(value, 4);
}

}  // namespace
}  // namespace kv
