#pragma once

#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <optional>

#include "common/Font.h"
#include "model/Control.h"
#include "qt/QtContext.h"

namespace kv::qt {

// The Qt side of a control: the widget that shows a model control (hosts/model) and how
// the control's values reach it. The control keeps the values last assigned and reports
// them back exactly; its widget gets them converted (rounded pixels, palette colours, a
// Qt font), and only when they changed. Each Qt control is a model control and one of
// these (see QtWidgetControl), so the rules live in the model and only the showing here.
//
// Qt deletes a widget's children with it. A control whose widget is gone keeps its
// values and leaves the widget alone, whichever of the two goes first.
class QtControl {
 public:
  QtControl(const QtControl&) = delete;
  QtControl& operator=(const QtControl&) = delete;
  virtual ~QtControl();

  // The widget that shows the control; none once Qt has deleted it.
  QWidget* Widget() const { return widget_; }
  // The control a widget shows, or none.
  static QtControl* Of(const QObject* widget);
  // The platform's control behind a seam control; none for another platform's control.
  static QtControl* Of(host::Control& c) { return dynamic_cast<QtControl*>(&c); }
  // The widget of a model control of this platform; none for another's or once it is gone.
  static QWidget* WidgetOf(const model::Control& c);
  const std::shared_ptr<QtContext>& Context() const { return ctx_; }

  // The model control this widget shows.
  virtual model::Control& Model() = 0;
  virtual const model::Control& Model() const = 0;

 protected:
  // Takes over `widget`, already created inside the container's widget.
  QtControl(std::shared_ptr<QtContext> ctx, QWidget* widget);
  // Gives the new widget the control's values (font, geometry, visibility, colours,
  // focus policy, enabled state, tooltip). Each kind calls it at the end of its constructor.
  void Realize();

  // Hands a change to the live widget and counts it; does nothing once it is gone. Focus
  // moves that Qt makes on its own while it carries out the change are ignored.
  template <class W = QWidget, class F>
  void Apply(F&& f) {
    if (QWidget* w = widget_) {
      ++ctx_->Counter().widgetCalls;
      QtContext::Quiet quiet(*ctx_);
      f(static_cast<W*>(w));
    }
  }
  // The pixel rectangle of the twips held now, inside the container.
  virtual QRect PixelRect() const;
  // The pixel rectangle last handed to the widget.
  QRect AppliedRect() const { return applied_; }
  void SetAppliedRect(const QRect& r) { applied_ = r; }
  // Told after a font was handed to the widget.
  virtual void FontApplied() {}
  // The palette roles colours go to; kinds override where Qt draws them.
  virtual QPalette::ColorRole BackRole() const { return QPalette::Window; }
  virtual std::initializer_list<QPalette::ColorRole> ForeRoles() const;

  // What the model's hooks do (see QtWidgetControl).
  void ApplyGeometry();
  void ApplyVisible();
  void ApplyEnabled();
  void ApplyToolTip();
  void ApplyBackColor();
  void ApplyForeColor();
  void ApplyFont();
  void ApplyContainer();
  // A mouse pointer constant as the widget's cursor (Default: the widget's own).
  void ApplyMousePointer(int16_t pointer);

 private:
  friend class QtSurface;  // moves the keyboard focus to its children's widgets
  void PaintBack(QPalette& p) const;
  void PaintFore(QPalette& p) const;

  std::shared_ptr<QtContext> ctx_;
  QPointer<QWidget> widget_;
  QRect applied_;
  std::optional<FontDescription> appliedFont_;
};

}  // namespace kv::qt
