#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "com/Automation.h"

namespace kv::com {

// An owning automation variant: cleared when it goes, copied deeply. It is layout-
// compatible with VARIANT, so an array of them can be handed out as DISPPARAMS.
class ComVariant : public VARIANT {
 public:
  ComVariant() { VariantInit(this); }
  ComVariant(const ComVariant& o) : ComVariant() { VariantCopy(this, &o); }
  explicit ComVariant(const VARIANT& v) : ComVariant() { VariantCopy(this, &v); }
  ComVariant& operator=(const ComVariant& o) {
    VariantCopy(this, &o);
    return *this;
  }
  ~ComVariant() { VariantClear(this); }

  static ComVariant I2(int16_t v);
  static ComVariant I4(int32_t v);
  static ComVariant R4(float v);
  static ComVariant R8(double v);
  static ComVariant Bool(bool v);
  static ComVariant Str(std::string_view utf8);
  // Adds a reference of its own to the object (none gives an object variant holding none).
  static ComVariant Dispatch(IDispatch* d);
  static ComVariant Null();
  // The marker of an optional argument left out.
  static ComVariant Missing();
  // A by-reference short: writes by the callee land in *target.
  static ComVariant I2Ref(int16_t* target);

  // The text form of simple values, for messages and tests ("2", "True", "abc", "<object>").
  std::string Text() const;
  VARIANT* Ptr() { return this; }
};

static_assert(sizeof(ComVariant) == sizeof(VARIANT));

}  // namespace kv::com
