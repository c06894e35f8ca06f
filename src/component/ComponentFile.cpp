/*
 * Loads a shared library with dlopen and resolves its four COM-style exports into function
 * pointers. The wrapper methods only call through those pointers, so Open must have succeeded
 * before any of them is used. The destructor unloads the library.
 */
#include "component/ComponentFile.h"

#include <dlfcn.h>

namespace kv::component {

using namespace com;

std::unique_ptr<ComponentFile> ComponentFile::Open(const std::filesystem::path& path,
                                                   std::string& error) {
  std::unique_ptr<ComponentFile> file(new ComponentFile);
  file->path_ = path;
  // RTLD_NOW resolves every symbol now, so unresolved dependencies fail here rather than at a
  // first call. RTLD_LOCAL keeps the library's symbols out of later lookups.
  file->handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!file->handle_) {
    const char* message = dlerror();
    error = message ? message : "cannot load " + path.string();
    return nullptr;
  }
  const auto find = [&](const char* name) {
    void* symbol = dlsym(file->handle_, name);
    // Each missing export overwrites `error`, so the message names the last export missing.
    if (!symbol) error = path.string() + ": no export " + name;
    return symbol;
  };
  file->getClassObject_ = reinterpret_cast<GetClassObjectFn>(find("DllGetClassObject"));
  file->canUnloadNow_ = reinterpret_cast<PlainFn>(find("DllCanUnloadNow"));
  file->registerServer_ = reinterpret_cast<PlainFn>(find("DllRegisterServer"));
  file->unregisterServer_ = reinterpret_cast<PlainFn>(find("DllUnregisterServer"));
  // Returning null destroys `file`, and its destructor closes the library already loaded.
  if (!file->getClassObject_ || !file->canUnloadNow_ || !file->registerServer_ ||
      !file->unregisterServer_)
    return nullptr;
  return file;
}

ComponentFile::~ComponentFile() {
  if (handle_) dlclose(handle_);
}

HRESULT ComponentFile::GetClassObject(const CLSID& clsid, const IID& iid, void** out) const {
  return getClassObject_(clsid, iid, out);
}
HRESULT ComponentFile::CanUnloadNow() const {
  return canUnloadNow_();
}
HRESULT ComponentFile::RegisterServer() const {
  return registerServer_();
}
HRESULT ComponentFile::UnregisterServer() const {
  return unregisterServer_();
}

}  // namespace kv::component
