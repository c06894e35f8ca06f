#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CheckListFixture.h"
#include "PlatformUnderTest.h"

namespace kv::test {

// What a person does with a check list on a screen, run on every platform: the control is
// created as a container creates it, shown, sized 3240 × 2325 twips, and filled with
// short captions that fit their boxes whatever the text metrics.
class CheckListScenario : public ::testing::TestWithParam<conformance::PlatformCase> {
 protected:
  void SetUp() override {
    platform = GetParam().make();
    list = CheckList::Create(platform->Get());
    list->AddListener(&events);
    list->InitProperties();
    platform->Present(list->Surface());
    platform->Resize(list->Surface(), 3240, 2325);
    for (const char* c : {"Red", "Green", "Blue"}) list->ListItems()->Add(c);
    events.Take();
  }
  void TearDown() override {
    list->RemoveListener(&events);
    list->Terminate();
    list.Reset();
  }
  host::CheckBox& BoxAt(int16_t i) {
    return list->Boxes()[list->ListItems()->Item(i)->ControlIndex()];
  }
  void PressKey(int16_t keyCode, int16_t shift = 0, int16_t keyAscii = 0) {
    platform->PressKey(list->Surface(), keyCode, shift, keyAscii);
  }

  std::unique_ptr<conformance::PlatformUnderTest> platform;
  CheckListRecorder events;
  Ref<CheckList> list;
};

}  // namespace kv::test
