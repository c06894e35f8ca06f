#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/Error.h"
#include "items/CheckCol.h"
#include "items/OptionCol.h"
#include "sim/SimDialogs.h"

namespace kv::test {

// What differs between the two collections, as far as the shared tests care.
template <class Col>
struct Twin;
template <>
struct Twin<CheckCol> {
  static constexpr std::string_view kPrefix = "CheckCol.CheckCol.";
  static constexpr bool kItemTagHasIndexCount = false;
  static bool Flag(const CheckItem& item) { return item.Checked(); }
};
template <>
struct Twin<OptionCol> {
  static constexpr std::string_view kPrefix = "OptionCol.OptionCol.";
  static constexpr bool kItemTagHasIndexCount = true;
  static bool Flag(const OptionItem& item) { return item.Selected(); }
};

// The text of the error box for a number, a description and a tag.
inline std::string Box(int32_t number, std::string_view description, std::string_view tag) {
  return "Error #" + std::to_string(number) + "\r\n" + std::string(description) +
         "\r\n\r\nProcedure Name: " + std::string(tag);
}

inline std::string Box(int32_t number, std::string_view tag) {
  return Box(number, StandardDescription(number), tag);
}

// "Count=3 NewIndex=3 [a b* c~]": the collection as a listener sees it; * marks a checked
// or selected item, ~ a disabled one.
template <class Col>
std::string State(Col& col) {
  std::string s =
      "Count=" + std::to_string(col.Count()) + " NewIndex=" + std::to_string(col.NewIndex()) + " [";
  for (int32_t i = 1; i <= col.Count(); ++i) {
    const auto item = col.Item(static_cast<int16_t>(i));
    if (i > 1) s += ' ';
    s += item->Caption();
    if (Twin<Col>::Flag(*item)) s += '*';
    if (!item->Enabled()) s += '~';
  }
  return s + "]";
}

// Logs every event of one collection with its arguments and the state seen at that
// moment, then runs the hook set for the event, if any.
template <class Col>
class Recorder : public CheckColListener, public OptionColListener {
 public:
  explicit Recorder(Col& col) : col_(col) { col_.AddListener(this); }
  ~Recorder() override { col_.RemoveListener(this); }

  std::vector<std::string> log;
  std::function<void()> onAdded, onRemoved, onRefresh, onCleared, onMoved;

  void ItemAdded(CheckItem& item) override { Added(item); }
  void ItemAdded(OptionItem& item) override { Added(item); }
  void ItemRemoved(int32_t controlIndex) override {
    Record("Removed ci=" + std::to_string(controlIndex), onRemoved);
  }
  void Refresh() override { Record("Refresh", onRefresh); }
  void Refresh(int16_t newSelect) override {
    Record("Refresh(" + std::to_string(newSelect) + ")", onRefresh);
  }
  void Cleared() override { Record("Cleared", onCleared); }
  void ItemMoved(CheckItem& item) override { Moved(item); }
  void ItemMoved(OptionItem& item) override { Moved(item); }

 private:
  template <class Item>
  static std::string Describe(Item& item) {
    const bool member = item.Parent().Get() != nullptr;
    return item.Caption() + " ci=" + std::to_string(item.ControlIndex()) +
           (member ? " at=" + std::to_string(item.Index()) : " detached");
  }
  template <class Item>
  void Added(Item& item) {
    Record("Added " + Describe(item), onAdded);
  }
  template <class Item>
  void Moved(Item& item) {
    Record("Moved " + Describe(item), onMoved);
  }
  void Record(std::string event, const std::function<void()>& hook) {
    log.push_back(std::move(event) + "; " + State(col_));
    const auto run = hook;  // the hook may replace itself
    if (run) run();
  }

  Col& col_;
};

// A collection with a recording listener and the dialogs its errors go to.
template <class Col>
class CollectionTest : public ::testing::Test {
 protected:
  // Adds the captions and forgets what that recorded.
  void Fill(std::initializer_list<const char*> captions) {
    for (const char* c : captions) col->Add(c);
    rec.log.clear();
  }
  std::vector<std::string> Captions() {
    std::vector<std::string> out;
    for (int32_t i = 1; i <= col->Count(); ++i)
      out.push_back(col->Item(static_cast<int16_t>(i))->Caption());
    return out;
  }
  template <class F>
  static int32_t ErrorOf(F&& f) {
    try {
      f();
    } catch (const Error& e) {
      return e.Number();
    }
    return 0;
  }
  static std::string Tag(std::string_view routine) {
    return std::string(Twin<Col>::kPrefix) + std::string(routine);
  }

  sim::SimDialogs dialogs;
  Ref<Col> col = Col::Create(dialogs);
  Recorder<Col> rec{*col};
};

}  // namespace kv::test
