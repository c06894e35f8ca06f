#pragma once

#include <functional>
#include <map>
#include <memory>

#include "common/Error.h"

namespace kv::host {

// A control array: element 0 is the template made by the surface; Load(k) makes a
// hidden copy of it as element k, Unload(k) destroys element k.
//   Load of a loaded element: error 360; Unload or use of a missing element: error 340;
//   Unload of element 0: error 362.
template <class T>
class ControlArray {
 public:
  // Makes a hidden copy of the template carrying the given index.
  using Cloner = std::function<std::unique_ptr<T>(T& templateElement, int16_t index)>;

  ControlArray(std::unique_ptr<T> templateElement, Cloner clone) : clone_(std::move(clone)) {
    elements_.emplace(int16_t{0}, std::move(templateElement));
  }

  T& operator[](int16_t k) const {
    auto it = elements_.find(k);
    if (it == elements_.end()) Raise(errc::ControlArrayElementMissing);
    return *it->second;
  }
  T* Find(int16_t k) const {
    auto it = elements_.find(k);
    return it == elements_.end() ? nullptr : it->second.get();
  }
  bool IsLoaded(int16_t k) const { return elements_.count(k) != 0; }

  T& Load(int16_t k) {
    if (IsLoaded(k)) Raise(errc::ObjectAlreadyLoaded);
    auto element = clone_(*elements_.at(0), k);
    return *elements_.emplace(k, std::move(element)).first->second;
  }
  void Unload(int16_t k) {
    if (k == 0) Raise(errc::CannotUnloadDesignControl);
    auto it = elements_.find(k);
    if (it == elements_.end()) Raise(errc::ControlArrayElementMissing);
    auto doomed = std::move(it->second);  // destroyed after the map no longer lists it
    elements_.erase(it);
  }
  // Loaded elements including the template.
  size_t Count() const { return elements_.size(); }
  template <class F>
  void ForEach(F&& f) const {
    for (auto& [k, e] : elements_) f(k, *e);
  }

 private:
  Cloner clone_;
  std::map<int16_t, std::unique_ptr<T>> elements_;
};

}  // namespace kv::host
