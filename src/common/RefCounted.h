#pragma once

#include <cstddef>
#include <utility>

#include "common/Error.h"

namespace kv {

// Intrusive reference count shared by every automation object of the library.
//
// An object may also be held by "internal" references: references that belong to a
// cycle the object is part of (an item's reference to its collection). When every
// reference left is internal, nobody outside the cycle can reach the object any more,
// and OnOnlyInternalReferencesLeft() lets it break the cycle instead of leaking.
class RefCounted {
 public:
  RefCounted() = default;
  RefCounted(const RefCounted&) = delete;
  RefCounted& operator=(const RefCounted&) = delete;

  void AddRef() const noexcept { ++refs_; }
  void Release() const noexcept {
    if (--refs_ == 0) {
      delete this;
    } else if (refs_ == internalRefs_ && !breakingCycle_) {
      breakingCycle_ = true;
      const_cast<RefCounted*>(this)->OnOnlyInternalReferencesLeft();
    }
  }
  std::size_t ReferenceCount() const noexcept { return refs_; }

  void AddInternalRef() const noexcept {
    ++internalRefs_;
    AddRef();
  }
  void ReleaseInternalRef() const noexcept {
    --internalRefs_;
    Release();
  }

 protected:
  virtual ~RefCounted() = default;
  // Called once, when only internal references are left. The object must drop them;
  // it is deleted when the last one goes.
  virtual void OnOnlyInternalReferencesLeft() {}

 private:
  mutable std::size_t refs_ = 0;
  mutable std::size_t internalRefs_ = 0;
  mutable bool breakingCycle_ = false;
};

// A counted reference, or none. Dereferencing none raises error 91, as a null object
// reference does for an automation client.
template <class T>
class Ref {
 public:
  Ref() noexcept = default;
  Ref(std::nullptr_t) noexcept {}
  explicit Ref(T* p) noexcept : p_(p) {
    if (p_) p_->AddRef();
  }
  Ref(const Ref& o) noexcept : Ref(o.p_) {}
  Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U>
  Ref(const Ref<U>& o) noexcept : Ref(o.Get()) {}
  ~Ref() { Reset(); }

  Ref& operator=(Ref o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }

  void Reset() noexcept {
    if (T* p = std::exchange(p_, nullptr)) p->Release();
  }
  T* Get() const noexcept { return p_; }
  T& operator*() const { return Checked(); }
  T* operator->() const { return &Checked(); }
  explicit operator bool() const noexcept { return p_ != nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.p_ == b.p_; }
  friend bool operator==(const Ref& a, const T* b) noexcept { return a.p_ == b; }

  template <class... A>
  static Ref Make(A&&... args) {
    return Ref(new T(std::forward<A>(args)...));
  }

 private:
  T& Checked() const {
    if (!p_) Raise(errc::ObjectNotSet);
    return *p_;
  }
  T* p_ = nullptr;
};

// A counted reference that is part of a reference cycle (see RefCounted).
template <class T>
class InternalRef {
 public:
  InternalRef() noexcept = default;
  InternalRef(const InternalRef&) = delete;
  InternalRef& operator=(const InternalRef&) = delete;
  ~InternalRef() { Reset(); }

  void Set(T* p) noexcept {
    if (p) p->AddInternalRef();
    Reset();
    p_ = p;
  }
  void Reset() noexcept {
    if (T* p = std::exchange(p_, nullptr)) p->ReleaseInternalRef();
  }
  T* Get() const noexcept { return p_; }
  Ref<T> Strong() const noexcept { return Ref<T>(p_); }

 private:
  T* p_ = nullptr;
};

}  // namespace kv
