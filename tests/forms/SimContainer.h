#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "component/Activator.h"
#include "component/ComponentFile.h"
#include "forms/FormHost.h"
#include "forms/KeyStroke.h"
#include "forms/UserInput.h"
#include "registry/RegistryStore.h"
#include "sim/SimPlatform.h"
#include "sim/SimSurface.h"
#include "sim/SimUser.h"

namespace kv::forms {

// A form container on the simulated platform: the component file registered in a
// registry of the test's own, a form host that reaches it through the registry and its
// exports, and a person who clicks items by caption and presses keys.
class SimContainer : public ::testing::Test, public UserInput {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("kvforms-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    ::setenv("KVLISTS_REGISTRY", (dir_ / "registry.sqlite").c_str(), 1);
    registry_ = std::make_unique<RegistryStore>(dir_ / "registry.sqlite");
    activator_ = std::make_unique<component::Activator>(*registry_);
    form = std::make_unique<FormHost>(platform, *activator_, log, Place);
  }
  void TearDown() override {
    form.reset();
    activator_.reset();
    registry_.reset();
    ::unsetenv("KVLISTS_REGISTRY");
    std::filesystem::remove_all(dir_);
  }

  void Register() {
    std::string error;
    auto file = component::ComponentFile::Open(KVLISTS_MODULE, error);
    ASSERT_TRUE(file) << error;
    ASSERT_EQ(file->RegisterServer(), com::S_OK);
  }
  std::filesystem::path Dir() const { return dir_; }

  // The sim platform has no parent windows: a placed window takes the rectangle's size
  // and is shown.
  static com::HRESULT Place(com::HWND window, com::HWND, const com::RECT& pos) {
    auto& s = *static_cast<host::Surface*>(window);
    sim::SimUser::Resize(s, (pos.right - pos.left) * com::TwipsPerPixel,
                         (pos.bottom - pos.top) * com::TwipsPerPixel);
    sim::SimUser::Show(s);
    return com::S_OK;
  }

  sim::SimSurface& SurfaceOf(const std::string& control) {
    com::HWND window = nullptr;
    form->Find(control)->ole.As<com::IOleWindow>(com::IID_IOleWindow)->GetWindow(&window);
    return dynamic_cast<sim::SimSurface&>(*static_cast<host::Surface*>(window));
  }

  // UserInput
  std::string Click(const std::string& control, const std::string& caption) override {
    for (sim::SimControl* c : SurfaceOf(control).Controls())
      if (c->Visible() && c->ToolTipText() == caption) {
        sim::SimUser::Click(*c);
        return {};
      }
    return "no item \"" + caption + "\"";
  }
  std::string Key(const std::string& control, const std::string& key) override {
    const auto k = KeyStroke::Parse(key);
    if (!k) return "unknown key";
    sim::SimUser::PressKey(SurfaceOf(control), k->keyCode, k->shift, k->keyAscii);
    return {};
  }
  std::string Page(const std::string&) override { return "no pages here"; }
  std::string Select(const std::string&) override { return {}; }
  void Settle() override {}

  sim::SimPlatform platform;
  EventLog log;
  std::unique_ptr<FormHost> form;

 private:
  std::filesystem::path dir_;
  std::unique_ptr<RegistryStore> registry_;
  std::unique_ptr<component::Activator> activator_;
};

}  // namespace kv::forms
