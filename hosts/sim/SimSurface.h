#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "sim/SimControl.h"

namespace kv::sim {

// What every simulated top-level surface has: its child controls, the one focused
// control, key delivery with preview, text measurement (see SimTextMetrics) and the
// test drivers for Show, Resize and keys.
//
// Keys (PressKey): KeyDown goes to the surface listener first when KeyPreview is on (or
// when no child has the focus); unless the handler set keyCode to 0, the focused child
// then acts on it: Space toggles a check box, turns an option button on, presses a
// command button; Return presses a focused command button; the arrow keys move an
// option button's group. A Return nobody took presses the surface's Default button, an
// Escape its Cancel button (on a form without one the user closes the form). KeyPress
// follows when keyAscii is not 0, then KeyUp, both to the listener on the same terms.
//
// A change of the surface's own size (Move, SetWidth, ...) raises Resize at once, as when
// a control resizes itself; the Resize driver raises it whatever the size.
class SimSurface : public SimControl, public virtual host::Surface {
 public:
  ~SimSurface() override;

  // Each raises 5 when `container` is not a frame, picture box or this surface, and 380
  // for a negative width or height.
  std::unique_ptr<host::Frame> CreateFrame(host::Control& container, Layout l) override;
  std::unique_ptr<host::CheckBox> CreateCheckBox(host::Control& container, Layout l) override;
  std::unique_ptr<host::OptionButton> CreateOptionButton(host::Control& container,
                                                         Layout l) override;
  std::unique_ptr<host::PictureBox> CreatePictureBox(host::Control& container, Layout l) override;
  std::unique_ptr<host::Image> CreateImage(host::Control& container, Layout l) override;
  std::unique_ptr<host::ScrollBar> CreateVScrollBar(host::Control& container, Layout l) override;
  std::unique_ptr<host::ListBox> CreateListBox(host::Control& container, Layout l) override;
  std::unique_ptr<host::CommandButton> CreateCommandButton(host::Control& container,
                                                           Layout l) override;
  std::unique_ptr<host::Label> CreateLabel(host::Control& container, Layout l) override;
  std::unique_ptr<host::Line> CreateLine(host::Control& container, Layout l) override;

  host::ControlArray<host::CheckBox> CreateCheckBoxArray(host::Control& container,
                                                         Layout l) override;
  host::ControlArray<host::OptionButton> CreateOptionButtonArray(host::Control& container,
                                                                 Layout l) override;
  host::ControlArray<host::CommandButton> CreateCommandButtonArray(host::Control& container,
                                                                   Layout l) override;

  float TextWidth(std::string_view text) override;
  float TextHeight(std::string_view text) override;

  void SetSurfaceListener(host::SurfaceListener* l) override { listener_ = l; }
  bool KeyPreview() const override { return keyPreview_; }
  void SetKeyPreview(bool v) override { keyPreview_ = v; }

  // The surface itself takes the focus from its children. Error 5 when it is disabled
  // or hidden.
  void SetFocus() override;

  // --- drivers and views for tests ---
  // Sets the size and raises Resize (also when the size stays); 380 for a negative size.
  void Resize(host::Twips width, host::Twips height);
  // Raises Show, as when the container shows the surface.
  void ShowSurface();
  void PressKey(int16_t keyCode, int16_t shift = 0, int16_t keyAscii = 0);
  // The focused child; none when the surface itself has the focus.
  SimControl* Focused() const { return focused_; }
  // Every live child control in creation order.
  const std::vector<SimControl*>& Controls() const { return controls_; }
  // The first child whose caption reads `text`, or none.
  SimControl* FindByText(std::string_view text) const;
  // The controls of `kind` standing directly in `holder`, in Order().
  std::vector<SimControl*> ChildrenOf(const SimControl& holder, Kind kind) const;
  std::vector<SimControl*> ControlsOfKind(Kind kind) const;
  host::SurfaceListener* Listener() const { return listener_; }
  // How many texts have been measured on this surface (TextWidth and TextHeight calls).
  uint64_t Measurements() const { return measurements_; }

  // Moves the focus to `target` (none: the surface itself): LostFocus on the old
  // holder, then GotFocus on the new one, which already has the focus by then.
  void MoveFocus(SimControl* target);
  // The holder lost the focus without a notification (unloaded, form closed).
  void ForgetFocus() { focused_ = nullptr; }

 protected:
  SimSurface(host::Twips width, host::Twips height, bool visible);
  // Raises Resize when the size changes.
  void Place(host::Twips left, host::Twips top, host::Twips width, host::Twips height) override;
  // An Escape that no Cancel button took.
  virtual void EscapeNotTaken() {}

 private:
  friend class SimControl;
  void Register(SimControl* c) { controls_.push_back(c); }
  void Unregister(SimControl* c);
  SimControl& HolderFor(host::Control& container);
  void RaiseResize();
  bool TakeReturnOrEscape(int16_t keyCode);

  std::vector<SimControl*> controls_;
  SimControl* focused_ = nullptr;
  host::SurfaceListener* listener_ = nullptr;
  bool keyPreview_ = false;
  uint64_t measurements_ = 0;
};

}  // namespace kv::sim
