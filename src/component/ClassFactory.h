#pragma once

#include "com/ComObject.h"

namespace kv::component {

// The class factory of one served class. A lock (LockServer) keeps the component loaded
// as a live object does.
class ClassFactory : public com::ComObject<com::IClassFactory> {
 public:
  using Creator = com::HRESULT (*)(const com::IID& iid, void** out);
  explicit ClassFactory(Creator create) : create_(create) {}

  // CLASS_E_NOAGGREGATION for an outer object: the component's classes are not aggregable.
  com::HRESULT CreateInstance(com::IUnknown* outer, const com::IID& iid, void** out) override;
  com::HRESULT LockServer(com::BOOL lock) override;

 private:
  void* Find(const com::IID& iid) override;
  Creator create_;
};

// The factory of a class, or CLASS_E_CLASSNOTAVAILABLE for a class DllGetClassObject
// does not serve.
com::HRESULT GetClassObject(const com::CLSID& clsid, const com::IID& iid, void** out);
// Whether no object of the component and no lock is alive.
bool CanUnloadNow();

}  // namespace kv::component
