/*
 * Implements the standard error object and each thread's slot for it. CreateErrorInfo hands out an
 * ErrorObject holding one reference, and the caller fills it through ICreateErrorInfo. The caller
 * then queries IErrorInfo and passes it to SetErrorInfo, which stores it in the calling thread's
 * Slot with a reference of its own. GetErrorInfo moves that reference out and empties the slot, so
 * one setting can be read only once.
 */
#include "com/ErrorInfo.h"

#include <atomic>
#include <new>
#include <string>
#include <utility>

namespace kv::com {

namespace {

// The standard error object: what ICreateErrorInfo wrote, read back through IErrorInfo.
// It counts its own references (not as an object of any component file).
class ErrorObject final : public IErrorInfo, public ICreateErrorInfo {
 public:
  HRESULT QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    // IUnknown maps to the IErrorInfo base, so every identity query returns the same pointer
    // whichever interface it is asked through.
    if (iid == IID_IUnknown || iid == IID_IErrorInfo)
      *out = static_cast<IErrorInfo*>(this);
    else if (iid == IID_ICreateErrorInfo)
      *out = static_cast<ICreateErrorInfo*>(this);
    else
      *out = nullptr;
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

  HRESULT GetGUID(Guid* iid) override {
    if (!iid) return E_INVALIDARG;
    *iid = iid_;
    return S_OK;
  }
  HRESULT GetSource(BSTR* s) override { return Copy(source_, s); }
  HRESULT GetDescription(BSTR* s) override { return Copy(description_, s); }
  HRESULT GetHelpFile(BSTR* s) override { return Copy(helpFile_, s); }
  HRESULT GetHelpContext(DWORD* context) override {
    if (!context) return E_INVALIDARG;
    *context = helpContext_;
    return S_OK;
  }

  HRESULT SetGUID(REFIID iid) override {
    iid_ = iid;
    return S_OK;
  }
  HRESULT SetSource(const OLECHAR* s) override { return Keep(s, source_); }
  HRESULT SetDescription(const OLECHAR* s) override { return Keep(s, description_); }
  HRESULT SetHelpFile(const OLECHAR* s) override { return Keep(s, helpFile_); }
  HRESULT SetHelpContext(DWORD context) override {
    helpContext_ = context;
    return S_OK;
  }

 private:
  static HRESULT Copy(const std::u16string& from, BSTR* to) {
    if (!to) return E_INVALIDARG;
    *to =
        from.empty() ? nullptr : SysAllocStringLen(from.data(), static_cast<uint32_t>(from.size()));
    // An empty string gives S_OK with a null BSTR; only a failed allocation of a non-empty string
    // gives E_OUTOFMEMORY.
    return from.empty() || *to ? S_OK : E_OUTOFMEMORY;
  }
  static HRESULT Keep(const OLECHAR* from, std::u16string& to) {
    // A null pointer stores the empty string, which Copy later hands back as a null BSTR.
    to = from ? std::u16string(from) : std::u16string();
    return S_OK;
  }

  // Atomic, so AddRef and Release called from different threads do not lose counts.
  std::atomic<ULONG> refs_{0};
  Guid iid_{};
  std::u16string source_, description_, helpFile_;
  DWORD helpContext_ = 0;
};

// Each thread's error object; released when the thread ends.
class Slot {
 public:
  ~Slot() { Put(nullptr); }
  IErrorInfo* Take() { return std::exchange(held_, nullptr); }
  void Put(IErrorInfo* info) {
    if (info) info->AddRef();
    // AddRef runs before the old object is released, so putting the object already held never
    // drops its count to zero in between.
    if (IErrorInfo* old = std::exchange(held_, info)) old->Release();
  }

 private:
  IErrorInfo* held_ = nullptr;
};

// thread_local, so Slot's destructor runs at thread exit and releases any error object that was
// left unread.
thread_local Slot slot;

}  // namespace

HRESULT CreateErrorInfo(ICreateErrorInfo** info) {
  if (!info) return E_INVALIDARG;
  *info = nullptr;
  auto* object = new (std::nothrow) ErrorObject;
  if (!object) return E_OUTOFMEMORY;
  // This first reference goes to the caller, who must release it.
  object->AddRef();
  *info = object;
  return S_OK;
}

HRESULT SetErrorInfo(ULONG, IErrorInfo* info) {
  slot.Put(info);
  return S_OK;
}

HRESULT GetErrorInfo(ULONG, IErrorInfo** info) {
  if (!info) return E_INVALIDARG;
  *info = slot.Take();
  return *info ? S_OK : S_FALSE;
}

}  // namespace kv::com
