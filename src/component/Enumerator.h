#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "com/ComObject.h"
#include "com/ConnectionPoints.h"

namespace kv::component {

// What the enumerators of connection points and of connections hold and hand out.
inline com::IConnectionPoint* HandOut(const com::ComPtr<com::IConnectionPoint>& p) {
  p->AddRef();
  return p.Get();
}
struct Connection {
  com::ComPtr<com::IUnknown> sink;
  com::DWORD cookie;
};
inline com::CONNECTDATA HandOut(const Connection& c) {
  c.sink->AddRef();
  return {c.sink.Get(), c.cookie};
}

// An enumerator of the IEnum kind (IEnumConnectionPoints, IEnumConnections) over a
// snapshot of elements taken when it was made: later advising or unadvising does not
// change what it hands out. Next hands each element out with a reference of its own.
template <class IEnum, class Element>
class Enumerator final : public com::ComObject<IEnum> {
 public:
  using Item = decltype(HandOut(std::declval<const Element&>()));

  static com::ComPtr<IEnum> Create(const com::IID& iid, std::vector<Element> elements,
                                   size_t at = 0) {
    return com::ComPtr<IEnum>(new Enumerator(iid, std::move(elements), at));
  }

  // E_POINTER without `out`, or without `fetched` when more than one is asked for.
  com::HRESULT Next(com::ULONG count, Item* out, com::ULONG* fetched) override {
    if (!out || (!fetched && count != 1)) return com::E_POINTER;
    com::ULONG given = 0;
    for (; given < count && at_ < elements_.size(); ++given) out[given] = HandOut(elements_[at_++]);
    if (fetched) *fetched = given;
    return given == count ? com::S_OK : com::S_FALSE;
  }
  com::HRESULT Skip(com::ULONG count) override {
    const size_t left = elements_.size() - at_;
    at_ += std::min<size_t>(count, left);
    return count <= left ? com::S_OK : com::S_FALSE;
  }
  com::HRESULT Reset() override {
    at_ = 0;
    return com::S_OK;
  }
  com::HRESULT Clone(IEnum** e) override {
    if (!e) return com::E_POINTER;
    *e = Create(iid_, elements_, at_).Detach();
    return com::S_OK;
  }

 private:
  Enumerator(const com::IID& iid, std::vector<Element> elements, size_t at)
      : iid_(iid), elements_(std::move(elements)), at_(at) {}
  void* Find(const com::IID& iid) override {
    return iid == iid_ ? static_cast<IEnum*>(this) : nullptr;
  }

  com::IID iid_;
  std::vector<Element> elements_;
  size_t at_;
};

using ConnectionPointEnumerator =
    Enumerator<com::IEnumConnectionPoints, com::ComPtr<com::IConnectionPoint>>;
using ConnectionEnumerator = Enumerator<com::IEnumConnections, Connection>;

}  // namespace kv::component
