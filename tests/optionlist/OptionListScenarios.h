#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlatformUnderTest.h"
#include "optionlist/OptionList.h"

namespace kv::test {

// Records the option list's events by name, for scenarios on any platform.
class ScenarioRecorder : public OptionListListener {
 public:
  std::vector<std::string> log;
  void ItemAdded() override { log.push_back("ItemAdded"); }
  void ItemRemoved() override { log.push_back("ItemRemoved"); }
  void Click() override { log.push_back("Click"); }
  void Resize() override { log.push_back("Resize"); }
  void Cleared() override { log.push_back("Cleared"); }
  void ScrollChange() override { log.push_back("ScrollChange"); }
  void KeyUp(int16_t& KeyCode, int16_t&) override { log.push_back("KeyUp(" + Code(KeyCode) + ")"); }
  void KeyPress(int16_t&) override { log.push_back("KeyPress"); }
  void KeyDown(int16_t& KeyCode, int16_t&) override {
    log.push_back("KeyDown(" + Code(KeyCode) + ")");
  }
  std::vector<std::string> Take() { return std::exchange(log, {}); }

 private:
  static std::string Code(int16_t c) { return std::to_string(c); }
};

// What a person does with an option list on a screen, run on every platform: the control
// is created as a container creates it, shown and sized 4875 × 2640 twips, and filled with
// short captions that fit their buttons whatever the text metrics.
class OptionListScenario : public ::testing::TestWithParam<conformance::PlatformCase> {
 protected:
  void SetUp() override {
    platform = GetParam().make();
    list = OptionList::Create(platform->Get());
    list->AddListener(&events);
    list->InitProperties();
    platform->Present(list->Surface());
    platform->Resize(list->Surface(), 4875, 2640);
  }
  void TearDown() override {
    list->RemoveListener(&events);
    list->Terminate();
    list.Reset();
  }
  void Fill(int n) {
    for (int i = 1; i <= n; ++i) list->ListItems()->Add("Item " + std::to_string(i));
    events.Take();
  }
  Ref<OptionItem> Item(int16_t i) { return list->ListItems()->Item(i); }
  host::OptionButton& ButtonAt(int16_t i) { return list->Buttons()[Item(i)->ControlIndex()]; }
  void PressKey(int16_t keyCode, int16_t shift = 0, int16_t keyAscii = 0) {
    platform->PressKey(list->Surface(), keyCode, shift, keyAscii);
  }

  std::unique_ptr<conformance::PlatformUnderTest> platform;
  ScenarioRecorder events;
  Ref<OptionList> list;
};

}  // namespace kv::test
