#pragma once

#include <atomic>

#include "com/Unknown.h"

namespace kv::com {

// The live objects and server locks of the module that links this runtime. Each shared
// library keeps its own count, which is what its DllCanUnloadNow reports on.
std::atomic<long>& ModuleObjects();
std::atomic<long>& ModuleLocks();

// The reference counting and interface queries of an object that implements `Primary`
// and `Others`. A new object has no reference; whoever creates it takes the first. The
// object counts in ModuleObjects from construction to destruction.
template <class Primary, class... Others>
class ComObject : public Primary, public Others... {
 public:
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;

  HRESULT QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = iid == IID_IUnknown ? static_cast<Primary*>(this) : Find(iid);
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }

  // The object's identity, as IUnknown.
  IUnknown* Identity() { return static_cast<Primary*>(this); }

 protected:
  ComObject() { ++ModuleObjects(); }
  virtual ~ComObject() { --ModuleObjects(); }
  // The interface pointer answering `iid` (IUnknown aside), or none.
  virtual void* Find(REFIID iid) = 0;

 private:
  ULONG refs_ = 0;
};

// Hands out the interface asked for of a new object (that has no reference yet); the
// object goes again when it does not answer to it.
template <class T>
HRESULT QueryNew(T* object, REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  object->AddRef();
  const HRESULT hr = object->QueryInterface(iid, out);
  object->Release();
  return hr;
}

}  // namespace kv::com
