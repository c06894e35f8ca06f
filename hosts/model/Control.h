#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/EventSource.h"
#include "common/host/Surface.h"

namespace kv::model {

class Surface;

// What every control of every platform is and does, written once: geometry kept in twips
// exactly as assigned, state, colours, font, tooltip, its container and its listeners,
// and the rules the seam promises about them. A platform shows the control by overriding
// the Show... hooks, each called after the value it names changed and never for an
// assignment of the value the control already has; the simulated platform overrides
// nothing.
//
// The kinds differ in what they hold and which properties they lack (error 438):
//   Line: no Enabled, ToolTipText, colours, Font, Move (its points place it; Left, Top,
//         Width and Height read the box around them);
//   Image and ScrollBar: no colours, Font.
// Frames, picture boxes and surfaces hold controls. Check boxes, option buttons, command
// buttons, list boxes, scroll bars, picture boxes and surfaces take the focus. "Usable"
// means enabled and visible, and so is every container up to and including the surface:
// only a usable control takes the focus or hears the user.
class Control : public virtual host::Control, private FontListener {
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

  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  ~Control() override;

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

  // --- views for platforms, drivers and tests ---
  Kind GetKind() const { return kind_; }
  // The surface it belongs to (the surface itself for a surface); none once it is gone.
  model::Surface* Surface() const { return surface_; }
  // The control it stands in; none for a surface or once the container is gone.
  Control* Parent() const { return container_; }
  bool CanHoldControls() const;
  bool TakesFocus() const;
  bool HasColours() const;
  bool HasFont() const { return HasColours(); }
  bool Usable() const;
  bool Inside(const Control& holder) const;
  // The geometry as last placed. A platform may report Width and Height otherwise (a
  // form adds its window frame); this is what it shows.
  host::Surface::Layout Placement() const { return {left_, top_, width_, height_}; }
  // Whether the platform still has what shows the control (a platform whose windows can
  // go before their controls says no once the window is gone). Only a control that is
  // shown can hold new controls or lend its place to a new array element.
  virtual bool HasWindow() const { return true; }
  // The caption a user reads on it ("" for kinds without one); tests find controls by it.
  virtual std::string Text() const { return {}; }

  // A user's press on the control: it takes the focus when it is a kind that takes it
  // (LostFocus, GotFocus). Returns whether the control is still there and usable, that
  // is whether the press may go on to click it.
  bool UserPress();
  // A user's click on the usable control: a check box toggles, an option button turns on,
  // a command button presses; a label, image, frame, picture box or surface raises Click;
  // a line, list box or scroll bar does nothing.
  virtual void UserClick();
  // A key the focused control receives after the surface's preview; true when it acted
  // on it (Space toggles a check box, and so on).
  virtual bool UserKeyDown(int16_t /*keyCode*/, int16_t /*shift*/) { return false; }
  // Error 380 unless `v` is one of the pointer constants (0…15, 99).
  static void CheckMousePointer(int16_t v);

  // Raised by the surface when the focus moves.
  void RaiseGotFocus() { Notify(&host::ControlListener::GotFocus); }
  void RaiseLostFocus() { Notify(&host::ControlListener::LostFocus); }
  // Whether the control still exists: raisers and drivers check it after a handler ran.
  std::weak_ptr<void> AliveToken() const { return life_; }
  // Orders the controls of one container: creation order, elements of one array by Index.
  std::pair<uint64_t, int16_t> Order() const { return {group_, index_}; }

 protected:
  // `surface` and `container` are null for a surface, which stands on its own. Error 380
  // for a negative width or height.
  Control(Kind kind, model::Surface* surface, Control* container, host::Surface::Layout l,
          int16_t index);
  // The start of an element that a control array loads: same kind, surface and container,
  // and the template's geometry, state, colours, font and listeners (the array's handlers
  // hear every element); hidden. Error 91 when the template's surface or container is
  // gone or no longer shown.
  Control(const Control& templateElement, int16_t index);

  // Raises a notification. The handler may destroy this control: callers raise last.
  void Notify(void (host::ControlListener::*handler)(host::Control&));
  void RaiseClick() { Notify(&host::ControlListener::Click); }
  void RaiseChange() { Notify(&host::ControlListener::Change); }

  // Geometry without checks (surfaces add their Resize).
  virtual void Place(host::Twips left, host::Twips top, host::Twips width, host::Twips height);
  // Turns a focus holder that is no longer usable into no focus (it hears LostFocus).
  void ReviewFocus();
  // Error 438 unless `has`.
  static void RequireProperty(bool has);
  // After SetContainer moved the control (option buttons keep one on per container).
  virtual void ContainerChanged() {}
  // Visibility without a platform call (a form shows and hides its window itself).
  void SetVisibleFlag(bool v) { visible_ = v; }

  // --- the platform's hooks ---
  virtual void ShowGeometry() {}
  virtual void ShowVisible() {}
  virtual void ShowEnabled() {}
  virtual void ShowToolTip() {}
  virtual void ShowBackColor() {}
  virtual void ShowForeColor() {}
  // A font object was given, or the one held changed.
  virtual void ShowFont() {}
  // The control moved to another container.
  virtual void ShowContainer() {}

 private:
  friend class model::Surface;
  struct Life {
    EventSource<host::ControlListener> events;
  };
  void FontChanged(kv::Font& font) override;

  Kind kind_;
  model::Surface* surface_;
  Control* container_;
  int16_t index_;
  uint64_t group_;
  host::Twips left_, top_, width_, height_;
  bool visible_ = true;
  bool enabled_ = true;
  std::string toolTip_;
  OleColor backColor_;
  OleColor foreColor_;
  Ref<kv::Font> font_;
  size_t slot_ = 0;  // place in the surface's list of controls
  std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

}  // namespace kv::model
