// kvregister: registers or unregisters a component file through its own exports, as the
// system's server-registration tool does.
//   kvregister [-u] [--registry <store>] <component file>
// -u unregisters. The registry store is $KVLISTS_REGISTRY, or the default store of the
// user, unless --registry names one. Exits 0 on success, 1 when the file fails, 2 on a
// wrong command line.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "component/ComponentFile.h"

int main(int argc, char** argv) {
  bool unregister = false;
  std::string registry;
  std::string file;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-u" || arg == "/u") {
      unregister = true;
    } else if (arg == "--registry" && i + 1 < argc) {
      registry = argv[++i];
    } else if (file.empty() && !arg.empty() && arg[0] != '-') {
      file = arg;
    } else {
      file.clear();
      break;
    }
  }
  if (file.empty()) {
    std::cerr << "usage: kvregister [-u] [--registry <store>] <component file>\n";
    return 2;
  }
  if (!registry.empty()) ::setenv("KVLISTS_REGISTRY", registry.c_str(), 1);

  std::string error;
  const auto component = kv::component::ComponentFile::Open(file, error);
  if (!component) {
    std::cerr << "kvregister: " << error << "\n";
    return 1;
  }
  const kv::com::HRESULT hr =
      unregister ? component->UnregisterServer() : component->RegisterServer();
  if (kv::com::Failed(hr)) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(hr));
    std::cerr << "kvregister: " << (unregister ? "DllUnregisterServer" : "DllRegisterServer")
              << " in " << file << " failed with " << code << "\n";
    return 1;
  }
  std::cout << (unregister ? "Unregistered " : "Registered ") << file << "\n";
  return 0;
}
