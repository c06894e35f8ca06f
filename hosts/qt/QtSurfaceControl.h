#pragma once

#include <memory>
#include <string_view>

#include "qt/QtSurface.h"
#include "qt/QtWidgetControl.h"

namespace kv::qt {

// A model surface of kind `M` (a user control, a form, a property page) shown in a
// top-level widget: the model's surface hooks go to the QtSurface side.
template <class M>
class QtSurfaceControl : public QtWidgetControl<M, QtSurface> {
  using Base = QtWidgetControl<M, QtSurface>;

 public:
  model::Surface& SurfaceModel() override { return *this; }

 protected:
  using Base::Base;

  std::unique_ptr<model::Control> NewControl(model::Control::Kind kind, model::Control& holder,
                                             host::Surface::Layout l, int16_t index) override {
    return QtSurface::NewChild(kind, holder, l, index);
  }
  float MeasureTextWidth(std::string_view text) override { return QtSurface::MeasureWidth(text); }
  float MeasureTextHeight(std::string_view text) override { return QtSurface::MeasureHeight(text); }
  void ShowFocus(model::Control& holder) override { QtSurface::ApplyFocus(holder); }
  void ShowFocusForgotten() override { QtSurface::ApplyFocusForgotten(); }
};

}  // namespace kv::qt
