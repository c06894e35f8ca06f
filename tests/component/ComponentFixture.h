#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "ContainerSupport.h"
#include "component/Activator.h"
#include "component/ComponentFile.h"
#include "component/Guids.h"
#include "registry/RegistryStore.h"
#include "sim/SimSurface.h"

namespace kv::test {

// The component file, registered in a registry of the test's own, and a container on the
// simulated platform that reaches the component only through its exports and interfaces.
class ComponentTest : public ::testing::Test {
 protected:
  static std::filesystem::path ModulePath() { return KVLISTS_MODULE; }

  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("kvlists-component-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    registryPath_ = dir_ / "registry.sqlite";
    ::setenv("KVLISTS_REGISTRY", registryPath_.c_str(), 1);
    registry = std::make_unique<RegistryStore>(registryPath_);
    activator = std::make_unique<component::Activator>(*registry);
    site = Make<ContainerSite>(platform);
  }
  void TearDown() override {
    site.Reset();
    activator.reset();
    registry.reset();
    ::unsetenv("KVLISTS_REGISTRY");
    std::filesystem::remove_all(dir_);
  }

  // Registers the file through its own DllRegisterServer.
  void Register() {
    std::string error;
    auto file = component::ComponentFile::Open(ModulePath(), error);
    ASSERT_TRUE(file) << error;
    ASSERT_EQ(file->RegisterServer(), S_OK);
  }

  // A control created by program id, sited, initialised and shown in place.
  ComPtr<IDispatch> Activate(std::string_view progId, bool initNew = true) {
    ComPtr<IOleObject> ole;
    EXPECT_EQ(activator->CreateInstance(progId, IID_IOleObject, ole.PutVoid()), S_OK);
    if (!ole) return nullptr;
    EXPECT_EQ(ole->SetClientSite(site.Get()), S_OK);
    if (initNew) {
      EXPECT_EQ(ole.As<IPersistPropertyBag>(IID_IPersistPropertyBag)->InitNew(), S_OK);
    }
    return ole.As<IDispatch>(IID_IDispatch);
  }
  void InPlaceActivate(IDispatch* control, RECT pos = {0, 0, 216, 155}) {
    auto ole = ComPtr<IDispatch>(control).As<IOleObject>(IID_IOleObject);
    EXPECT_EQ(ole->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site.Get(), 0, &form_, &pos), S_OK);
  }
  // The control's surface on the simulated platform, from its window handle.
  sim::SimSurface& SurfaceOf(IDispatch* control) {
    HWND window = nullptr;
    EXPECT_EQ(ComPtr<IDispatch>(control).As<IOleWindow>(IID_IOleWindow)->GetWindow(&window), S_OK);
    return dynamic_cast<sim::SimSurface&>(*static_cast<host::Surface*>(window));
  }
  // Ends the container's hold on a control as a container does.
  static void Close(ComPtr<IDispatch>& control) {
    if (auto ole = control.As<IOleObject>(IID_IOleObject)) ole->Close(OLECLOSE_NOSAVE);
    control.Reset();
  }

  sim::SimPlatform platform;
  std::unique_ptr<RegistryStore> registry;
  std::unique_ptr<component::Activator> activator;
  ComPtr<ContainerSite> site;

 private:
  std::filesystem::path dir_;
  std::filesystem::path registryPath_;
  int form_ = 0;  // stands for the container's form window
};

}  // namespace kv::test
