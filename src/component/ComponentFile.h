#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "com/Unknown.h"

namespace kv::component {

// A component file loaded into this process, reached only through its four exports.
class ComponentFile {
 public:
  // Loads the file; none, with the loader's message in `error`, when it cannot be loaded
  // or lacks an export.
  static std::unique_ptr<ComponentFile> Open(const std::filesystem::path& path, std::string& error);
  // Unloads the file. Objects of it that are still alive must not be used afterwards.
  ~ComponentFile();
  ComponentFile(const ComponentFile&) = delete;
  ComponentFile& operator=(const ComponentFile&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  com::HRESULT GetClassObject(const com::CLSID& clsid, const com::IID& iid, void** out) const;
  // S_OK when the file may be unloaded, S_FALSE while an object or lock of it is alive.
  com::HRESULT CanUnloadNow() const;
  com::HRESULT RegisterServer() const;
  com::HRESULT UnregisterServer() const;

 private:
  using GetClassObjectFn = com::HRESULT (*)(const com::CLSID&, const com::IID&, void**);
  using PlainFn = com::HRESULT (*)();
  ComponentFile() = default;

  std::filesystem::path path_;
  void* handle_ = nullptr;
  GetClassObjectFn getClassObject_ = nullptr;
  PlainFn canUnloadNow_ = nullptr;
  PlainFn registerServer_ = nullptr;
  PlainFn unregisterServer_ = nullptr;
};

}  // namespace kv::component
