#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "common/Variant.h"

namespace kv {

// A container's store of a control's persisted properties, entry by entry.
class PropertyBag {
 public:
  virtual ~PropertyBag() = default;
  // The stored value, or `defaultValue` when the bag holds no such entry.
  virtual Variant ReadProperty(std::string_view name, const Variant& defaultValue) = 0;
  virtual void WriteProperty(std::string_view name, const Variant& value,
                             const Variant& defaultValue) = 0;
};

// An in-memory property bag that keeps its entries in the order they were written.
class MemoryPropertyBag : public PropertyBag {
 public:
  using Entry = std::pair<std::string, Variant>;

  Variant ReadProperty(std::string_view name, const Variant& defaultValue) override;
  void WriteProperty(std::string_view name, const Variant& value,
                     const Variant& defaultValue) override;

  const std::vector<Entry>& Entries() const { return entries_; }
  const Variant* Find(std::string_view name) const;
  void Set(std::string_view name, Variant value);  // replaces or appends
  void Clear() { entries_.clear(); }
  // Names asked for by ReadProperty, in order (for checking what a reader reads).
  const std::vector<std::string>& Reads() const { return reads_; }

 private:
  std::vector<Entry> entries_;
  std::vector<std::string> reads_;
};

}  // namespace kv
