#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "com/Unknown.h"
#include "component/ComponentFile.h"
#include "registry/RegistryStore.h"

namespace kv::component {

// What a container does to create a registered class: finds the class by its class id
// or program id in the registry, loads the component file the registry names for it
// (once) and asks that file's class factory. Files stay loaded until FreeUnused finds
// them unused, or the activator goes.
class Activator {
 public:
  explicit Activator(RegistryStore& registry) : registry_(registry) {}

  // The class id for "{...}" or a registered program id.
  std::optional<com::CLSID> ClassId(std::string_view classIdOrProgId);
  // The class factory: REGDB_E_CLASSNOTREG for a class the registry does not know,
  // CO_E_DLLNOTFOUND for a file that cannot be loaded, or the file's own result.
  com::HRESULT GetClassObject(const com::CLSID& clsid, const com::IID& iid, void** out);
  // A new object of the class, through its factory.
  com::HRESULT CreateInstance(std::string_view classIdOrProgId, const com::IID& iid, void** out);
  // Unloads the files whose DllCanUnloadNow says yes; returns how many are still loaded.
  size_t FreeUnused();
  // The loaded file at that path, or none.
  const ComponentFile* Loaded(std::string_view path) const;
  // The loader's message of the last load that failed.
  const std::string& LastError() const { return lastError_; }

 private:
  std::optional<std::string> ReadDefault(const std::string& subKey);

  RegistryStore& registry_;
  std::map<std::string, std::unique_ptr<ComponentFile>, std::less<>> files_;
  std::string lastError_;
};

}  // namespace kv::component
