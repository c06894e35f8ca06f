#pragma once

#include <functional>
#include <string_view>

#include "common/Error.h"
#include "model/UserControl.h"

namespace kv::model::testing {

// A user control surface of the model with no platform under it: every text measures 0.
class BareSurface : public UserControl {
 public:
  BareSurface() : UserControl(4800, 3600) {}

 protected:
  float MeasureTextWidth(std::string_view) override { return 0; }
  float MeasureTextHeight(std::string_view) override { return 0; }
};

// The error number a call raises, 0 when it succeeds.
inline int32_t ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Error& e) {
    return e.Number();
  }
  return 0;
}

}  // namespace kv::model::testing
