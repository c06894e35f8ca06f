#pragma once

#include <string_view>

#include "sim/SimTextMetrics.h"

namespace kv::sim {

// A simulated top-level surface: the model's surface of kind `Model` (a user control, a
// form, a property page), measuring text in its own font with SimTextMetrics.
template <class Model>
class SimTopLevel : public Model {
 public:
  using Model::Model;

 protected:
  float MeasureTextWidth(std::string_view text) override {
    return SimTextMetrics::Width(text, *this->Font());
  }
  float MeasureTextHeight(std::string_view text) override {
    return SimTextMetrics::Height(text, *this->Font());
  }
};

}  // namespace kv::sim
