#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/EventSource.h"
#include "common/host/Surface.h"

namespace kv::sim {

class SimSurface;

// What every simulated control has: geometry, state, colours, font, tooltip, its
// container and its listeners. The kinds differ in what they hold and which of these
// properties they lack (a property a kind lacks raises error 438):
//   Line: no Enabled, ToolTipText, colours, Font, Move (its points place it; Left, Top,
//         Width and Height read the box around them);
//   Image: no colours, Font;  ScrollBar: no colours, Font.
// Only frames, picture boxes and surfaces hold controls. Check boxes, option buttons,
// command buttons, list boxes, scroll bars, picture boxes and surfaces take the focus.
class SimControl : public virtual host::Control {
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

  SimControl(const SimControl&) = delete;
  SimControl& operator=(const SimControl&) = delete;
  ~SimControl() override;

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

  // --- the simulation's own view, for drivers and tests ---
  Kind GetKind() const { return kind_; }
  // The surface it belongs to (the surface itself for a surface); none once it is gone.
  SimSurface* Surface() const { return surface_; }
  SimControl* Parent() const { return container_; }
  bool CanHoldControls() const;
  bool TakesFocus() const;
  // Enabled and visible, and so is every container up to and including the surface.
  bool Usable() const;
  bool Inside(const SimControl& holder) const;
  // The caption a user reads on it ("" for kinds without one); tests find controls by it.
  virtual std::string Text() const { return {}; }

  // A user's click (see SimUser); the control is usable and has the focus if it takes it.
  virtual void UserClick();
  // A key the focused control receives after the surface's preview; true when it took it.
  virtual bool UserKeyDown(int16_t /*keyCode*/, int16_t /*shift*/) { return false; }
  // Error 380 unless `v` is one of the pointer constants (0…15, 99).
  static void CheckMousePointer(int16_t v);

  // Raised by the surface when the focus moves.
  void RaiseGotFocus() { Notify(&host::ControlListener::GotFocus); }
  void RaiseLostFocus() { Notify(&host::ControlListener::LostFocus); }
  // Whether the control still exists: drivers check it after raising an event.
  std::weak_ptr<void> AliveToken() const { return life_; }
  // Orders the controls of one container: creation order, elements of one array by Index.
  std::pair<uint64_t, int16_t> Order() const { return {group_, index_}; }

 protected:
  // `surface` is null for a surface under construction (it is its own surface).
  SimControl(Kind kind, SimSurface* surface, SimControl* container, host::Surface::Layout l,
             int16_t index);
  // For a copy made by a control array: same kind, surface and container.
  SimControl(const SimControl& templateElement, int16_t index);

  // Raises a notification. The handler may destroy this control: callers raise last.
  void Notify(void (host::ControlListener::*handler)(host::Control&));
  void RaiseClick() { Notify(&host::ControlListener::Click); }
  void RaiseChange() { Notify(&host::ControlListener::Change); }

  // Geometry without checks or side effects (surfaces add their Resize, lines their points).
  virtual void Place(host::Twips left, host::Twips top, host::Twips width, host::Twips height);
  // Turns a disabled or hidden focus holder back into no focus.
  void ReviewFocus();
  void RequireProperty(bool has) const;
  // After SetContainer moved the control.
  virtual void ContainerChanged() {}

 private:
  friend class SimSurface;
  struct Life {
    EventSource<host::ControlListener> events;
  };
  bool HasColours() const;
  bool HasFont() const;

  Kind kind_;
  SimSurface* surface_;
  SimControl* container_;
  int16_t index_;
  uint64_t group_;
  host::Twips left_, top_, width_, height_;
  bool visible_ = true;
  bool enabled_ = true;
  std::string toolTip_;
  OleColor backColor_;
  OleColor foreColor_;
  Ref<kv::Font> font_;
  std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

}  // namespace kv::sim
