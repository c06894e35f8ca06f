#pragma once

#include "com/Guid.h"
#include "com/Result.h"

// The object model's root interfaces. Every interface is an abstract class whose virtual
// functions are its slots in order, with no virtual destructor, so that its table of
// function pointers is what a C caller sees through the object's first pointer.
namespace kv::com {

class IUnknown {
 public:
  virtual HRESULT QueryInterface(REFIID iid, void** out) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  ~IUnknown() = default;
};

class IClassFactory : public IUnknown {
 public:
  virtual HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** out) = 0;
  virtual HRESULT LockServer(BOOL lock) = 0;

 protected:
  ~IClassFactory() = default;
};

inline constexpr IID IID_IUnknown = Guid::From("00000000-0000-0000-C000-000000000046");
inline constexpr IID IID_IClassFactory = Guid::From("00000001-0000-0000-C000-000000000046");

// A counted interface pointer that releases what it holds.
template <class I>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(std::nullptr_t) {}
  // Takes over a reference the caller already owns.
  static ComPtr Attach(I* p) {
    ComPtr c;
    c.p_ = p;
    return c;
  }
  // Adds a reference of its own.
  explicit ComPtr(I* p) : p_(p) {
    if (p_) p_->AddRef();
  }
  ComPtr(const ComPtr& o) : ComPtr(o.p_) {}
  ComPtr(ComPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
  ComPtr& operator=(ComPtr o) noexcept {
    I* t = p_;
    p_ = o.p_;
    o.p_ = t;
    return *this;
  }
  ~ComPtr() { Reset(); }

  void Reset() {
    if (I* p = p_) {
      p_ = nullptr;
      p->Release();
    }
  }
  I* Get() const { return p_; }
  I* operator->() const { return p_; }
  I& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  // For out parameters: releases what is held and gives the slot.
  I** Put() {
    Reset();
    return &p_;
  }
  void** PutVoid() { return reinterpret_cast<void**>(Put()); }
  I* Detach() {
    I* p = p_;
    p_ = nullptr;
    return p;
  }

  // Asks for another interface; none when the object does not answer to it.
  template <class J>
  ComPtr<J> As(REFIID iid) const {
    ComPtr<J> out;
    if (p_) p_->QueryInterface(iid, out.PutVoid());
    return out;
  }

 private:
  I* p_ = nullptr;
};

}  // namespace kv::com
