#pragma once

#include <QWidget>

#include <memory>
#include <utility>

#include "qt/QtControl.h"

namespace kv::qt {

// A model control of kind `M` shown in a widget: the model keeps the values and the rules,
// and its hooks hand every change to the widget through `Glue` (QtControl, or QtSurface
// for a surface). Each Qt kind derives from it and shows what its own kind adds.
template <class M, class Glue = QtControl>
class QtWidgetControl : public M, public Glue {
 public:
  model::Control& Model() override { return *this; }
  const model::Control& Model() const override { return *this; }
  bool HasWindow() const override { return Glue::Widget() != nullptr; }

 protected:
  // Makes the model control from `modelArgs`, then its widget with `makeWidget(parent)`,
  // where parent is the widget of the control's container (none for a surface).
  template <class MakeWidget, class... A>
  QtWidgetControl(std::shared_ptr<QtContext> ctx, MakeWidget&& makeWidget, A&&... modelArgs)
      : M(std::forward<A>(modelArgs)...),
        Glue(std::move(ctx), makeWidget(ContainerWidget(static_cast<const M&>(*this)))) {}

  void ShowGeometry() override { Glue::ApplyGeometry(); }
  void ShowVisible() override { Glue::ApplyVisible(); }
  void ShowEnabled() override { Glue::ApplyEnabled(); }
  void ShowToolTip() override { Glue::ApplyToolTip(); }
  void ShowBackColor() override { Glue::ApplyBackColor(); }
  void ShowForeColor() override { Glue::ApplyForeColor(); }
  void ShowFont() override { Glue::ApplyFont(); }
  void ShowContainer() override { Glue::ApplyContainer(); }

 private:
  static QWidget* ContainerWidget(const model::Control& c) {
    return c.Parent() ? QtControl::WidgetOf(*c.Parent()) : nullptr;
  }
};

}  // namespace kv::qt
