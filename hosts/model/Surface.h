#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "model/Control.h"

namespace kv::model {

// What every top-level surface is and does, on every platform: its child controls, the
// one focused control, key delivery with preview, Show and Resize. A platform makes the
// child controls (NewControl), measures text (MeasureTextWidth, MeasureTextHeight) and
// shows where the focus went (ShowFocus, ShowFocusForgotten).
//
// Keys: KeyDown goes to the surface listener first when KeyPreview is on (or when no
// child has the focus); unless the handler set keyCode to 0, the focused child then acts
// on the code the handler left: Space toggles a check box, turns an option button on,
// presses a command button; Return presses a focused command button; the arrow keys move
// an option button's group, a list box's selection and a scroll bar. A Return nobody took
// presses the surface's Default button, an Escape its Cancel button (on a form without
// one the user closes the form). KeyPress follows when keyAscii is not 0, then KeyUp,
// both to the listener on the same terms.
//
// A change of the surface's own size (Move, SetWidth, ...) raises Resize at once, as when
// a control resizes itself; Resize raises it whatever the size.
class Surface : public Control, public virtual host::Surface {
 public:
  ~Surface() override;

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

  // Element 0 is a hidden template; Load copies it (see Control's copying constructor).
  host::ControlArray<host::CheckBox> CreateCheckBoxArray(host::Control& container,
                                                         Layout l) override;
  host::ControlArray<host::OptionButton> CreateOptionButtonArray(host::Control& container,
                                                                 Layout l) override;
  host::ControlArray<host::CommandButton> CreateCommandButtonArray(host::Control& container,
                                                                   Layout l) override;

  // In the surface's own font, as the platform measures it.
  float TextWidth(std::string_view text) override;
  float TextHeight(std::string_view text) override;

  void SetSurfaceListener(host::SurfaceListener* l) override { listener_ = l; }
  bool KeyPreview() const override { return keyPreview_; }
  void SetKeyPreview(bool v) override { keyPreview_ = v; }

  // The surface itself takes the focus from its children. Error 5 when it is disabled
  // or hidden.
  void SetFocus() override;

  // --- what the container and the user do ---
  // The container sets the size (exactly these twips) and the surface hears Resize, also
  // when the size stays. Error 380 for a negative size.
  void Resize(host::Twips width, host::Twips height);
  // Raises Show, as when the container shows the surface.
  void ShowSurface();
  // A whole keystroke (see above): KeyDown, what the focused control or a default or
  // cancel button does with it, KeyPress with `keyAscii` when it is not 0, KeyUp.
  void PressKey(int16_t keyCode, int16_t shift = 0, int16_t keyAscii = 0);
  // The same in steps, for a platform whose keys arrive as separate events. Each returns
  // false when a handler ended the surface. DeliverKeyDown leaves in keyCode what the
  // preview made of it and in `taken` whether a control acted on it.
  bool DeliverKeyDown(int16_t& keyCode, int16_t shift, bool& taken);
  bool DeliverKeyPress(int16_t keyAscii);
  void DeliverKeyUp(int16_t keyCode, int16_t shift);

  // --- views ---
  // The focused child; none when the surface itself has the focus.
  Control* Focused() const { return focused_; }
  // Every live child control in creation order.
  const std::vector<Control*>& Controls() const;
  // The first child whose caption reads `text`, or none.
  Control* FindByText(std::string_view text) const;
  // The controls of `kind` standing directly in `holder`, in Order().
  std::vector<Control*> ChildrenOf(const Control& holder, Kind kind) const;
  // The controls of `kind` in creation order.
  std::vector<Control*> ControlsOfKind(Kind kind) const;
  host::SurfaceListener* Listener() const { return listener_; }
  // How many texts have been measured on this surface (TextWidth and TextHeight calls).
  uint64_t Measurements() const { return measurements_; }

  // Moves the focus to `target` (none: the surface itself): LostFocus on the old
  // holder, then GotFocus on the new one, which already has the focus by then.
  void MoveFocus(Control* target);
  // The holder lost the focus without a notification (unloaded, form closed).
  void ForgetFocus();

 protected:
  // A surface of the given size, visible or hidden, with a font object of its own.
  // Error 380 for a negative size.
  Surface(host::Twips width, host::Twips height, bool visible);
  // Raises Resize when the size changes.
  void Place(host::Twips left, host::Twips top, host::Twips width, host::Twips height) override;
  // An Escape that no Cancel button took.
  virtual void EscapeNotTaken() {}

  // --- the platform's hooks ---
  // Makes a child control of `kind` in `holder` (already checked to hold controls of this
  // surface); `index` is 0 for an array's template, else -1. By default the model's own.
  virtual std::unique_ptr<Control> NewControl(Kind kind, Control& holder, Layout l, int16_t index);
  virtual float MeasureTextWidth(std::string_view text) = 0;
  virtual float MeasureTextHeight(std::string_view text) = 0;
  // The focus went to `holder` (the surface itself for none), before LostFocus and
  // GotFocus are raised.
  virtual void ShowFocus(Control& /*holder*/) {}
  // The focus holder lost the focus without a move (ForgetFocus).
  virtual void ShowFocusForgotten() {}

 private:
  friend class Control;
  void Register(Control* c);
  void Unregister(Control* c);
  void Compact() const;
  Control& HolderFor(host::Control& container);
  template <class T>
  std::unique_ptr<T> Make(Kind kind, host::Control& container, Layout l, int16_t index);
  bool Hears() const { return listener_ && (keyPreview_ || !focused_); }
  bool TakeReturnOrEscape(int16_t keyCode);
  void RaiseResize();

  // Creation order; an unregistered control leaves a hole until the next Compact, so that
  // unloading thousands of controls stays linear.
  mutable std::vector<Control*> controls_;
  mutable size_t holes_ = 0;
  Control* focused_ = nullptr;
  host::SurfaceListener* listener_ = nullptr;
  bool keyPreview_ = false;
  uint64_t measurements_ = 0;
};

}  // namespace kv::model
