#pragma once

#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "common/EventSource.h"
#include "common/host/Surface.h"
#include "qt/QtContext.h"

namespace kv::qt {

class QtSurface;

// What every Qt-backed control has: geometry in twips, state, colours, font, tooltip,
// its container and its listeners. The control keeps the values last assigned and reports
// them back exactly; its widget gets them converted (rounded pixels, palette colours, a
// Qt font). An assignment of the value a control already has reaches no widget.
//
// The kinds differ in what they hold and which properties they lack (error 438):
//   Line: no Enabled, ToolTipText, colours, Font, Move (its points place it; Left, Top,
//         Width and Height read the box around them);
//   Image and ScrollBar: no colours, Font.
// Frames, picture boxes and surfaces hold controls. Check boxes, option buttons, command
// buttons, list boxes, scroll bars, picture boxes and surfaces take the focus.
//
// Qt deletes a widget's children with it. A control whose widget is gone keeps its
// values and leaves the widget alone, whichever of the two goes first.
class QtControl : public virtual host::Control, private FontListener {
 public:
  enum class Kind {
    Surface,
    Frame,
    CheckBox,
    OptionButton,
    PictureBox,
    Image,
    ScrollBar,
    ListBox,
    CommandButton,
    Label,
    Line
  };

  QtControl(const QtControl&) = delete;
  QtControl& operator=(const QtControl&) = delete;
  ~QtControl() override;

  int16_t Index() const override { return index_; }

  void Move(host::Twips left, host::Twips top, std::optional<host::Twips> width = std::nullopt,
            std::optional<host::Twips> height = std::nullopt) override;  // 380, 438 (line)
  host::Twips Left() const override { return left_; }
  host::Twips Top() const override { return top_; }
  host::Twips Width() const override { return width_; }
  host::Twips Height() const override { return height_; }

  bool Visible() const override { return visible_; }
  void SetVisible(bool v) override;
  bool Enabled() const override;  // 438 (line)
  void SetEnabled(bool v) override;
  // Error 5 when it or a container is disabled or hidden; 438 for a kind without focus.
  void SetFocus() override;

  std::string ToolTipText() const override;  // 438 (line)
  void SetToolTipText(std::string_view v) override;
  OleColor BackColor() const override;  // 438 (line, image, scroll bar)
  void SetBackColor(OleColor v) override;
  OleColor ForeColor() const override;
  void SetForeColor(OleColor v) override;
  Ref<kv::Font> Font() const override;     // 438 (line, image, scroll bar)
  void SetFont(Ref<kv::Font> f) override;  // 91 for none

  // 91 once the container is gone; 438 for a surface, which stands in nothing.
  host::Control& Container() const override;
  // Error 5 unless `c` is a frame, picture box or the surface of this control's own
  // surface, and not the control itself or one inside it.
  void SetContainer(host::Control& c) override;

  void AddListener(host::ControlListener* l) override { life_->events.Add(l); }
  void RemoveListener(host::ControlListener* l) override { life_->events.Remove(l); }

  // --- the platform's own view, for the event router, drivers and tests ---
  Kind GetKind() const { return kind_; }
  // The widget that shows the control; none once Qt has deleted it.
  QWidget* Widget() const { return widget_; }
  // The control a widget shows, or none.
  static QtControl* Of(const QObject* widget);
  // The platform's control behind a seam control; none for another platform's control.
  static QtControl* Of(host::Control& c) { return dynamic_cast<QtControl*>(&c); }
  // The surface it belongs to (the surface itself for a surface); none once it is gone.
  QtSurface* Surface() const { return surface_; }
  // The control it stands in; none for a surface or once the container is gone.
  QtControl* Parent() const { return container_; }
  bool CanHoldControls() const;
  bool TakesFocus() const;
  // Enabled and visible, and so is every container up to and including the surface.
  bool Usable() const;
  bool Inside(const QtControl& holder) const;
  const std::shared_ptr<QtContext>& Context() const { return ctx_; }
  // Whether the control still exists: raisers check it after a handler ran.
  std::weak_ptr<void> AliveToken() const { return life_; }
  // Orders the controls of one container: creation order, elements of one array by Index.
  std::pair<uint64_t, int16_t> Order() const { return {group_, index_}; }

  // A key the focused control receives after the surface's preview; true when the
  // control acted on it (Space toggles a check box, and so on).
  virtual bool UserKeyDown(int16_t /*keyCode*/, int16_t /*shift*/) { return false; }
  // A user's click on a kind that Qt does not click by itself (label, image, frame,
  // picture box, surface): raises Click.
  void UserClick() { RaiseClick(); }

  void RaiseGotFocus() { Notify(&host::ControlListener::GotFocus); }
  void RaiseLostFocus() { Notify(&host::ControlListener::LostFocus); }

  // Error 380 for a value that is no mouse pointer constant.
  static void CheckMousePointer(int16_t v);

 protected:
  // Takes over `widget`, already created inside the container's widget. `surface` and
  // `container` are null for a surface, which stands on its own.
  QtControl(std::shared_ptr<QtContext> ctx, Kind kind, QtSurface* surface, QtControl* container,
            QWidget* widget, host::Surface::Layout l, int16_t index);
  // The start of an element that a control array loads: same kind, surface and container,
  // and the template's geometry, state, colours, font and listeners; hidden.
  QtControl(const QtControl& templateElement, QWidget* widget, int16_t index);
  // Gives the new widget the control's values (geometry, visibility, colours, focus
  // policy). Each kind calls it at the end of its constructor.
  void Realize();

  // Raises a notification. The handler may destroy this control: callers raise last.
  void Notify(void (host::ControlListener::*handler)(host::Control&));
  void RaiseClick() { Notify(&host::ControlListener::Click); }
  void RaiseChange() { Notify(&host::ControlListener::Change); }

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
  // Geometry without checks: keeps the twips and gives the widget the rounded pixels.
  virtual void Place(host::Twips left, host::Twips top, host::Twips width, host::Twips height);
  // The pixel rectangle of the twips held now, inside the container.
  virtual QRect PixelRect() const;
  void ApplyGeometry();
  // The pixel rectangle last handed to the widget.
  QRect AppliedRect() const { return applied_; }
  void SetAppliedRect(const QRect& r) { applied_ = r; }
  // Error 438 unless `has`.
  static void RequireProperty(bool has);
  void BecomeSurface(QtSurface* self) { surface_ = self; }
  // Told after the container changed (option buttons keep one on per container).
  virtual void ContainerChanged() {}
  // Told after a font was handed to the widget.
  virtual void FontApplied() {}
  // The palette roles colours go to; kinds override where Qt draws them.
  virtual QPalette::ColorRole BackRole() const { return QPalette::Window; }
  virtual std::initializer_list<QPalette::ColorRole> ForeRoles() const;
  // Turns a focus holder that is no longer usable into no focus (it hears LostFocus).
  void ReviewFocus();
  void SetVisibleFlag(bool v) { visible_ = v; }

 private:
  friend class QtSurface;
  struct Life {
    EventSource<host::ControlListener> events;
  };
  void FontChanged(kv::Font& font) override;
  bool HasColours() const;
  bool HasFont() const { return HasColours(); }
  void PaintBack(QPalette& p) const;
  void PaintFore(QPalette& p) const;
  void ApplyBackColor();
  void ApplyForeColor();
  void ApplyFont();

  std::shared_ptr<QtContext> ctx_;
  Kind kind_;
  QtSurface* surface_;
  QtControl* container_;
  QPointer<QWidget> widget_;
  int16_t index_;
  uint64_t group_;
  host::Twips left_, top_, width_, height_;
  QRect applied_;
  bool visible_ = true;
  bool enabled_ = true;
  std::string toolTip_;
  OleColor backColor_;
  OleColor foreColor_;
  Ref<kv::Font> font_;
  std::optional<FontDescription> appliedFont_;
  size_t slot_ = 0;  // place in the surface's list of controls
  std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

}  // namespace kv::qt
