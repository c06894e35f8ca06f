#pragma once

#include <QFont>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "qt/QtControl.h"

class QKeyEvent;

namespace kv::qt {

// What every Qt top-level surface has: its child controls, the one focused control,
// key delivery with preview, text measurement in its own font, and Show and Resize.
//
// Keys: the event router hands every key event whose receiver lies in this surface to
// PreviewKey. KeyDown goes to the surface listener first when KeyPreview is on (or when
// no child has the focus); unless the handler set keyCode to 0, the focused child then
// acts on it: Space toggles a check box, turns an option button on, presses a command
// button; Return presses a focused command button; the arrow keys move an option
// button's group, a list box's selection and a scroll bar. A Return nobody took presses
// the surface's Default button, an Escape its Cancel button (on a form without one the
// user closes the form). KeyPress follows when the key types a character and keyAscii is
// not 0, then, when the key goes up, KeyUp, both to the listener on the same terms. Only
// Tab reaches Qt, which moves the focus along the tab chain.
class QtSurface : public QtControl, public virtual host::Surface {
 public:
  ~QtSurface() override;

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

  // Measured with Qt's font metrics in the surface's font, cached per font and text.
  float TextWidth(std::string_view text) override;
  float TextHeight(std::string_view text) override;

  void SetSurfaceListener(host::SurfaceListener* l) override { listener_ = l; }
  bool KeyPreview() const override { return keyPreview_; }
  void SetKeyPreview(bool v) override { keyPreview_ = v; }

  // The surface itself takes the focus from its children. Error 5 when it is disabled
  // or hidden.
  void SetFocus() override;

  // --- the platform's own view ---
  // The focused child; none when the surface itself has the focus.
  QtControl* Focused() const { return focused_; }
  // Moves the focus to `target` (none: the surface itself): LostFocus on the old
  // holder, then GotFocus on the new one, which already has the focus by then.
  void MoveFocus(QtControl* target);
  // The holder lost the focus without a notification (unloaded, form closed).
  void ForgetFocus();
  // Every live child control, in no particular order.
  const std::vector<QtControl*>& Controls() const { return controls_; }
  // The controls of `kind` standing directly in `holder`, in Order().
  std::vector<QtControl*> ChildrenOf(const QtControl& holder, Kind kind) const;
  std::vector<QtControl*> ControlsOfKind(Kind kind) const;
  host::SurfaceListener* Listener() const { return listener_; }

  // A key event from Qt whose first receiver lies in this surface (see above). Returns
  // whether Qt must not deliver it any further.
  bool PreviewKey(QKeyEvent& event);
  // The container sets the size (exactly these twips) and the surface hears Resize, also
  // when the size stays. Error 380 for a negative size.
  void Resize(host::Twips width, host::Twips height);
  // Raises Show, as when the widget became visible.
  void RaiseShow();
  void RaiseResize();
  // The window system gave the top-level widget a new size.
  void WidgetResized(QSize pixels);

 protected:
  // `widget` is the surface's own top-level widget.
  QtSurface(std::shared_ptr<QtContext> ctx, QWidget* widget, host::Twips width, host::Twips height,
            bool visible);
  // Raises Resize when the size changes.
  void Place(host::Twips left, host::Twips top, host::Twips width, host::Twips height) override;
  QRect PixelRect() const override;
  void FontApplied() override { measureKey_.clear(); }
  // An Escape that no Cancel button took.
  virtual void EscapeNotTaken() {}

 private:
  friend class QtControl;
  void Register(QtControl* c);
  void Unregister(QtControl* c);
  QtControl& HolderFor(host::Control& container);
  bool TakeReturnOrEscape(int16_t keyCode);
  bool Hears() const { return listener_ && (keyPreview_ || !focused_); }
  template <class T>
  std::unique_ptr<T> Make(host::Control& container, Layout l, int16_t index = -1);
  const std::string& MeasureKey();

  std::vector<QtControl*> controls_;
  QtControl* focused_ = nullptr;
  host::SurfaceListener* listener_ = nullptr;
  bool keyPreview_ = false;
  QFont measureFont_;
  std::string measureKey_;  // empty: to be worked out from the font again
};

}  // namespace kv::qt
