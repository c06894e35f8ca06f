/*
 * Creates registered classes from the registry's ClassesRoot. ClassId turns a program id into a
 * class id through its CLSID key. GetClassObject reads the class's InprocServer32 path, loads that
 * component file once into a cache keyed by path and asks it for a factory. CreateInstance chains
 * both and calls the factory without an outer object. FreeUnused drops cached files that say they
 * can unload, and Loaded only looks in the cache.
 */
#include "component/Activator.h"

#include <vector>

namespace kv::component {

using namespace com;
namespace reg = host::reg;

std::optional<std::string> Activator::ReadDefault(const std::string& subKey) {
  reg::Key key = 0;
  if (registry_.OpenKey(reg::ClassesRoot, subKey, reg::KeyRead, key) != reg::Success)
    return std::nullopt;
  uint32_t type = 0, size = 0;
  std::vector<uint8_t> buffer(1024);
  // The value is read in two tries: 1024 bytes first, and on MoreData once more with the buffer
  // grown to the size the first call reported.
  int32_t rc = registry_.QueryValue(key, "", type, buffer, size);
  if (rc == reg::MoreData) {
    buffer.resize(size);
    rc = registry_.QueryValue(key, "", type, buffer, size);
  }
  registry_.CloseKey(key);
  if (rc != reg::Success || type != reg::Sz) return std::nullopt;
  std::string text(buffer.begin(), buffer.begin() + size);
  while (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

std::optional<CLSID> Activator::ClassId(std::string_view classIdOrProgId) {
  if (auto g = Guid::Parse(classIdOrProgId)) return g;
  const auto text = ReadDefault(std::string(classIdOrProgId) + "\\CLSID");
  if (!text) return std::nullopt;
  return Guid::Parse(*text);
}

HRESULT Activator::GetClassObject(const CLSID& clsid, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  const auto path = ReadDefault("CLSID\\" + clsid.ToString() + "\\InprocServer32");
  if (!path) return REGDB_E_CLASSNOTREG;
  auto it = files_.find(*path);
  if (it == files_.end()) {
    auto file = ComponentFile::Open(*path, lastError_);
    if (!file) return CO_E_DLLNOTFOUND;
    it = files_.emplace(*path, std::move(file)).first;
  }
  return it->second->GetClassObject(clsid, iid, out);
}

HRESULT Activator::CreateInstance(std::string_view classIdOrProgId, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  const auto clsid = ClassId(classIdOrProgId);
  if (!clsid) return REGDB_E_CLASSNOTREG;
  ComPtr<IClassFactory> factory;
  const HRESULT hr = GetClassObject(*clsid, IID_IClassFactory, factory.PutVoid());
  if (Failed(hr)) return hr;
  return factory->CreateInstance(nullptr, iid, out);
}

size_t Activator::FreeUnused() {
  std::erase_if(files_, [](const auto& f) { return f.second->CanUnloadNow() == S_OK; });
  return files_.size();
}

const ComponentFile* Activator::Loaded(std::string_view path) const {
  auto it = files_.find(path);
  return it == files_.end() ? nullptr : it->second.get();
}

}  // namespace kv::component
