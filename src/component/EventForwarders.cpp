/*
 * Turns notifications from the library's list controls and collections into automation events
 * raised through a connection point. ForwardEvents tries each supported source class in turn and
 * builds the matching forwarder, which adds itself as the source's listener in its constructor and
 * removes itself in its destructor, so the forwarder's lifetime is the subscription. Each listener
 * callback packs its arguments into variants and hands them to a Raiser. The Raiser finds the
 * event's row by name in the event interface table and fires it. The source, the table and the
 * connection point must all outlive the forwarder.
 */
#include "component/EventForwarders.h"

#include "checklist/CheckList.h"
#include "component/Marshal.h"
#include "items/CheckCol.h"
#include "items/OptionCol.h"
#include "optionlist/OptionList.h"

namespace kv::component {

using com::ComVariant;

namespace {

// What every forwarder does: find the event's row once, then raise it by name.
class Raiser {
 public:
  // Holds the table by reference, so the table must outlive the Raiser; the tables in EventTables
  // are function statics and live for the program.
  Raiser(const InterfaceDesc& events, ConnectionPoint& point) : events_(events), point_(&point) {}

  template <class... A>
  void Raise(std::string_view name, A&&... args) {
    // A name with no row in the table is dropped silently, so a misspelt name in a forwarder
    // raises nothing and reports no error.
    const MemberDesc* row = events_.FindByName(name);
    if (!row) return;
    // Values keep the callback's argument order, which must match the row's parameter order.
    std::vector<ComVariant> values{std::forward<A>(args)...};
    const com::ComPtr<ConnectionPoint> point(point_.Get());  // a sink may end the source
    point->Fire(*row, values);
  }

 private:
  const InterfaceDesc& events_;
  com::ComPtr<ConnectionPoint> point_;
};

// Wraps a library item as an automation dispatch value, so an ItemAdded sink receives the new item
// as an object.
ComVariant ObjectArg(Object& o) {
  return ComVariant::Dispatch(Wrap(Ref<Object>(&o)).Get());
}

// Removes the listener from its source when the forwarder goes.
template <class Source, class Listener>
class Forwarder : public EventForwarder, public Listener {
 public:
  // Registers with the source only after raise_ is built, so a callback arriving at once already
  // has a Raiser to use.
  Forwarder(Source& source, const InterfaceDesc& events, ConnectionPoint& point)
      : source_(source), raise_(events, point) {
    source_.AddListener(this);
  }
  // Unregisters before source_ and raise_ go, so the source never calls back into a destroyed
  // forwarder.
  ~Forwarder() override { source_.RemoveListener(this); }

 protected:
  Source& source_;
  Raiser raise_;
};

// Each Raise name must match a row in CheckListEvents; KeyDown, KeyPress and KeyUp pass the
// listener's variables by address, to fit the table's ByRef rows.
class CheckListForwarder : public Forwarder<CheckList, CheckListListener> {
 public:
  using Forwarder::Forwarder;
  void ItemAdded() override { raise_.Raise("ItemAdded"); }
  void ItemRemoved() override { raise_.Raise("ItemRemoved"); }
  void KeyDown(int16_t& KeyCode, int16_t& Shift) override {
    raise_.Raise("KeyDown", ComVariant::I2Ref(&KeyCode), ComVariant::I2Ref(&Shift));
  }
  void KeyPress(int16_t& KeyAscii) override {
    raise_.Raise("KeyPress", ComVariant::I2Ref(&KeyAscii));
  }
  void KeyUp(int16_t& KeyCode, int16_t& Shift) override {
    raise_.Raise("KeyUp", ComVariant::I2Ref(&KeyCode), ComVariant::I2Ref(&Shift));
  }
  void Resize() override { raise_.Raise("Resize"); }
  // Index goes by value as I2, matching the Click row's non-ByRef parameter.
  void Click(int16_t Index) override { raise_.Raise("Click", ComVariant::I2(Index)); }
  void Cleared() override { raise_.Raise("Cleared"); }
};

class OptionListForwarder : public Forwarder<OptionList, OptionListListener> {
 public:
  using Forwarder::Forwarder;
  void ItemAdded() override { raise_.Raise("ItemAdded"); }
  void ItemRemoved() override { raise_.Raise("ItemRemoved"); }
  void Click() override { raise_.Raise("Click"); }
  void Resize() override { raise_.Raise("Resize"); }
  void Cleared() override { raise_.Raise("Cleared"); }
  void ScrollChange() override { raise_.Raise("ScrollChange"); }
  void KeyUp(int16_t& KeyCode, int16_t& Shift) override {
    raise_.Raise("KeyUp", ComVariant::I2Ref(&KeyCode), ComVariant::I2Ref(&Shift));
  }
  void KeyPress(int16_t& KeyAscii) override {
    raise_.Raise("KeyPress", ComVariant::I2Ref(&KeyAscii));
  }
  void KeyDown(int16_t& KeyCode, int16_t& Shift) override {
    raise_.Raise("KeyDown", ComVariant::I2Ref(&KeyCode), ComVariant::I2Ref(&Shift));
  }
};

class CheckColForwarder : public Forwarder<CheckCol, CheckColListener> {
 public:
  using Forwarder::Forwarder;
  void ItemAdded(CheckItem& NewEl) override { raise_.Raise("ItemAdded", ObjectArg(NewEl)); }
  // ControlIndex goes as I4, the type of the ItemRemoved row in the collection tables.
  void ItemRemoved(int32_t ControlIndex) override {
    raise_.Raise("ItemRemoved", ComVariant::I4(ControlIndex));
  }
  void Refresh() override { raise_.Raise("Refresh"); }
  void Cleared() override { raise_.Raise("Cleared"); }
};

class OptionColForwarder : public Forwarder<OptionCol, OptionColListener> {
 public:
  using Forwarder::Forwarder;
  void ItemAdded(OptionItem& NewEl) override { raise_.Raise("ItemAdded", ObjectArg(NewEl)); }
  void ItemRemoved(int32_t ControlIndex) override {
    raise_.Raise("ItemRemoved", ComVariant::I4(ControlIndex));
  }
  void Refresh(int16_t NewSelect) override { raise_.Raise("Refresh", ComVariant::I2(NewSelect)); }
  void Cleared() override { raise_.Raise("Cleared"); }
};

// Returns null when source is not a Source, so the caller can try the next class.
template <class F, class Source>
std::unique_ptr<EventForwarder> Make(Object& source, const InterfaceDesc& events,
                                     ConnectionPoint& point) {
  if (auto* s = dynamic_cast<Source*>(&source)) return std::make_unique<F>(*s, events, point);
  return nullptr;
}

}  // namespace

// Tries the classes in this order and returns the first match; any other object, such as a single
// item, gets null and so raises no events.
std::unique_ptr<EventForwarder> ForwardEvents(Object& source, const InterfaceDesc& events,
                                              ConnectionPoint& point) {
  if (auto f = Make<CheckListForwarder, CheckList>(source, events, point)) return f;
  if (auto f = Make<OptionListForwarder, OptionList>(source, events, point)) return f;
  if (auto f = Make<CheckColForwarder, CheckCol>(source, events, point)) return f;
  if (auto f = Make<OptionColForwarder, OptionCol>(source, events, point)) return f;
  return nullptr;
}

}  // namespace kv::component
