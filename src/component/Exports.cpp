// The component file's four exports: the only names it shows to the outside.
#include <dlfcn.h>

#include <filesystem>

#include "com/Unknown.h"
#include "component/ClassFactory.h"
#include "component/Registration.h"

// C linkage keeps the names unmangled, and default visibility exports them even when the build
// hides symbols by default.
#define KV_EXPORT extern "C" __attribute__((visibility("default")))

using kv::com::HRESULT;

KV_EXPORT HRESULT DllCanUnloadNow();
KV_EXPORT HRESULT DllGetClassObject(const kv::com::CLSID& clsid, const kv::com::IID& iid,
                                    void** out);
KV_EXPORT HRESULT DllRegisterServer();
KV_EXPORT HRESULT DllUnregisterServer();

namespace {

// The path of this very file, as the registry must name it.
std::string ModulePath() {
  Dl_info info{};
  // dladdr on one of this module's own functions locates the loaded file that holds it. On failure
  // the empty path makes registration return SELFREG_E_CLASS.
  if (!dladdr(reinterpret_cast<void*>(&DllRegisterServer), &info) || !info.dli_fname) return {};
  std::error_code ec;
  // The error_code overload of canonical does not throw; if it fails, the path is taken as the
  // loader gave it.
  const std::filesystem::path p = std::filesystem::canonical(info.dli_fname, ec);
  return ec ? std::string(info.dli_fname) : p.string();
}

}  // namespace

HRESULT DllCanUnloadNow() {
  // S_FALSE tells the caller the module still has live objects or locks and must stay loaded.
  return kv::component::CanUnloadNow() ? kv::com::S_OK : kv::com::S_FALSE;
}

HRESULT DllGetClassObject(const kv::com::CLSID& clsid, const kv::com::IID& iid, void** out) {
  try {
    return kv::component::GetClassObject(clsid, iid, out);
  } catch (...) {
    // No exception may cross the C boundary, so every one is reported as out of memory.
    return kv::com::E_OUTOFMEMORY;
  }
}

HRESULT DllRegisterServer() {
  try {
    kv::RegistryStore store;
    // Registration and unregistration both refuse a read-only store before writing anything.
    if (store.IsReadOnly()) return kv::com::SELFREG_E_CLASS;
    const std::string path = ModulePath();
    if (path.empty()) return kv::com::SELFREG_E_CLASS;
    return kv::component::RegisterServer(store, path);
  } catch (...) {
    return kv::com::SELFREG_E_CLASS;
  }
}

HRESULT DllUnregisterServer() {
  try {
    kv::RegistryStore store;
    if (store.IsReadOnly()) return kv::com::SELFREG_E_CLASS;
    return kv::component::UnregisterServer(store);
  } catch (...) {
    return kv::com::SELFREG_E_CLASS;
  }
}
