#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checklist/CheckList.h"
#include "sim/SimClientSite.h"
#include "sim/SimPlatform.h"
#include "sim/SimSurface.h"
#include "sim/SimUser.h"

namespace kv::test {

// Records every event a CheckList raises, in order, with its arguments. It can also act
// on by-reference arguments, as a container's handler may.
class CheckListRecorder : public CheckListListener {
 public:
  std::vector<std::string> log;
  int16_t replaceKeyCode = -1;  // >= 0: the KeyDown handler writes this into KeyCode
  std::function<void(int16_t)> onClick;

  void ItemAdded() override { log.push_back("ItemAdded"); }
  void ItemRemoved() override { log.push_back("ItemRemoved"); }
  void KeyDown(int16_t& KeyCode, int16_t& Shift) override {
    log.push_back("KeyDown(" + std::to_string(KeyCode) + "," + std::to_string(Shift) + ")");
    if (replaceKeyCode >= 0) KeyCode = replaceKeyCode;
  }
  void KeyPress(int16_t& KeyAscii) override {
    log.push_back("KeyPress(" + std::to_string(KeyAscii) + ")");
  }
  void KeyUp(int16_t& KeyCode, int16_t& Shift) override {
    log.push_back("KeyUp(" + std::to_string(KeyCode) + "," + std::to_string(Shift) + ")");
  }
  void Resize() override { log.push_back("Resize"); }
  void Click(int16_t Index) override {
    log.push_back("Click(" + std::to_string(Index) + ")");
    if (onClick) onClick(Index);
  }
  void Cleared() override { log.push_back("Cleared"); }
  std::vector<std::string> Take() { return std::exchange(log, {}); }
};

// A new CheckList (InitProperties run) on the simulated platform, in a container that
// records PropertyChanged, with its frame stretched over a 3240 × 2325 surface.
class CheckListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list = CheckList::Create(platform, &site);
    list->AddListener(&events);
    list->InitProperties();
    Surface().Resize(3240, 2325);
    events.Take();
    site.ClearChanges();
  }
  void TearDown() override {
    list->RemoveListener(&events);
    list->Terminate();
  }

  sim::SimSurface& Surface() { return dynamic_cast<sim::SimSurface&>(list->Surface()); }
  host::CheckBox& Box(int16_t k) { return list->Boxes()[k]; }
  void AddItems(std::initializer_list<const char*> captions) {
    for (const char* c : captions) list->ListItems()->Add(c);
  }
  std::vector<std::string> Boxes() { return platform.ModalBoxes().Prompts(); }

  sim::SimPlatform platform;
  sim::SimClientSite site;
  CheckListRecorder events;
  Ref<CheckList> list;
};

}  // namespace kv::test
