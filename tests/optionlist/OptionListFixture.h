#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "optionlist/OptionList.h"
#include "sim/SimClientSite.h"
#include "sim/SimPlatform.h"
#include "sim/SimSurface.h"
#include "sim/SimUser.h"

namespace kv::test {

// Records every event an OptionList raises, in order, with its arguments. Its handlers
// can act as a container's may: write into by-reference arguments or call back.
class OptionListRecorder : public OptionListListener {
 public:
  std::vector<std::string> log;
  int16_t replaceKeyCode = -1;  // >= 0: the KeyDown handler writes this into KeyCode
  std::function<void()> onClick;
  std::function<void()> onScrollChange;
  std::function<void()> onItemAdded;

  void ItemAdded() override {
    log.push_back("ItemAdded");
    if (onItemAdded) onItemAdded();
  }
  void ItemRemoved() override { log.push_back("ItemRemoved"); }
  void Click() override {
    log.push_back("Click");
    if (onClick) onClick();
  }
  void Resize() override { log.push_back("Resize"); }
  void Cleared() override { log.push_back("Cleared"); }
  void ScrollChange() override {
    log.push_back("ScrollChange");
    if (onScrollChange) onScrollChange();
  }
  void KeyUp(int16_t& KeyCode, int16_t& Shift) override {
    log.push_back("KeyUp(" + std::to_string(KeyCode) + "," + std::to_string(Shift) + ")");
  }
  void KeyPress(int16_t& KeyAscii) override {
    log.push_back("KeyPress(" + std::to_string(KeyAscii) + ")");
  }
  void KeyDown(int16_t& KeyCode, int16_t& Shift) override {
    log.push_back("KeyDown(" + std::to_string(KeyCode) + "," + std::to_string(Shift) + ")");
    if (replaceKeyCode >= 0) KeyCode = replaceKeyCode;
  }
  std::vector<std::string> Take() { return std::exchange(log, {}); }
};

// Where a control stands: left, top, width and height in twips.
struct Rect {
  double left, top, width, height;
  bool operator==(const Rect&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << r.left << ", " << r.top << ", " << r.width << " x " << r.height;
}
inline Rect RectOf(const host::Control& c) {
  return {c.Left(), c.Top(), c.Width(), c.Height()};
}

// A new OptionList (InitProperties run) on the simulated platform, in a container that
// records PropertyChanged, sized by the container to its designer size of 4875 × 2640.
class OptionListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list = OptionList::Create(platform, &site);
    list->AddListener(&events);
    list->InitProperties();
    sim::SimUser::Resize(list->Surface(), 4875, 2640);
    events.Take();
    site.ClearChanges();
  }
  void TearDown() override {
    list->RemoveListener(&events);
    list->Terminate();
  }

  sim::SimSurface& Surface() { return dynamic_cast<sim::SimSurface&>(list->Surface()); }
  host::OptionButton& Button(int16_t k) { return list->Buttons()[k]; }
  // The button of the item at position i.
  host::OptionButton& ButtonAt(int16_t i) { return Button(Item(i)->ControlIndex()); }
  Ref<OptionItem> Item(int16_t i) { return list->ListItems()->Item(i); }
  void AddItems(std::initializer_list<const char*> captions) {
    for (const char* c : captions) list->ListItems()->Add(c);
  }
  void AddItems(int n) {
    for (int i = 1; i <= n; ++i) list->ListItems()->Add("Item " + std::to_string(i));
  }
  // Positions (1-based) whose buttons are on.
  std::vector<int> ButtonsOn() {
    std::vector<int> on;
    for (int16_t i = 1; i <= list->ListItems()->Count(); ++i)
      if (ButtonAt(i).Value()) on.push_back(i);
    return on;
  }
  std::vector<std::string> Boxes() { return platform.ModalBoxes().Prompts(); }
  void PressKey(int16_t keyCode, int16_t shift = 0, int16_t keyAscii = 0) {
    sim::SimUser::PressKey(list->Surface(), keyCode, shift, keyAscii);
  }
  sim::SimControl* Focused() { return Surface().Focused(); }
  sim::SimControl* Sim(host::Control& c) { return &sim::SimUser::Of(c); }

  sim::SimPlatform platform;
  sim::SimClientSite site;
  OptionListRecorder events;
  Ref<OptionList> list;
};

// The text ShowError shows for an error number, its description and a tag.
inline std::string ErrorBox(int32_t number, const std::string& description,
                            const std::string& tag) {
  return "Error #" + std::to_string(number) + "\r\n" + description +
         "\r\n\r\nProcedure Name: " + tag;
}

}  // namespace kv::test
