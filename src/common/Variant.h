/*
 * Holds one automation value of a fixed set of kinds and reports its kind as a Type. A
 * default-constructed value is Empty, and a counted reference of any object type is stored as a
 * reference to Object.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "common/Object.h"

namespace kv {

// An automation variant: the values that cross the component's interfaces untyped
// (collection keys, search values, property-bag entries, dispatch arguments).
class Variant {
 public:
  struct Empty {
    bool operator==(const Empty&) const = default;
  };
  struct Null {
    bool operator==(const Null&) const = default;
  };
  // An optional argument that the caller left out.
  struct Missing {
    bool operator==(const Missing&) const = default;
  };
  using Value = std::variant<Empty, Null, Missing, bool, int16_t, int32_t, float, double,
                             std::string, Ref<Object>>;

  // GetType casts the variant index, so these enumerators must stay in the order of Value's
  // alternatives: an int32_t, at index 5, reads as Long.
  enum class Type { Empty, Null, Missing, Boolean, Integer, Long, Single, Double, String, Object };

  Variant() = default;
  Variant(bool v) : value_(v) {}
  Variant(int16_t v) : value_(v) {}
  Variant(int32_t v) : value_(v) {}
  Variant(float v) : value_(v) {}
  Variant(double v) : value_(v) {}
  Variant(std::string v) : value_(std::move(v)) {}
  Variant(std::string_view v) : value_(std::string(v)) {}
  Variant(const char* v) : value_(std::string(v)) {}
  template <class T>
  Variant(Ref<T> v) : value_(Ref<Object>(v)) {}
  Variant(Null v) : value_(v) {}
  Variant(Missing v) : value_(v) {}

  Type GetType() const { return static_cast<Type>(value_.index()); }
  const Value& Get() const { return value_; }
  bool IsEmpty() const { return GetType() == Type::Empty; }
  bool IsMissing() const { return GetType() == Type::Missing; }
  bool IsObject() const { return GetType() == Type::Object; }
  bool IsString() const { return GetType() == Type::String; }

  // Compares kind and value together: int16_t 1 differs from int32_t 1, 1.0f differs from 1.0, and
  // objects match only when they are the same object.
  bool operator==(const Variant& o) const = default;

 private:
  Value value_;
};

}  // namespace kv
