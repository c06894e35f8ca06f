#pragma once

#include <memory>
#include <string_view>

#include "common/host/ControlArray.h"
#include "common/host/Controls.h"

namespace kv::host {

// Notifications of a top-level surface (a user control, a form, a property page).
class SurfaceListener {
 public:
  virtual ~SurfaceListener() = default;
  virtual void Show() {}
  virtual void Resize() {}
  // A form became the active window.
  virtual void Activate() {}
  // The user closed a form (close button, Esc on a form without a cancel button).
  virtual void QueryUnload() {}
  // Keys reach the surface before the focused child when KeyPreview is on. A handler
  // that sets keyCode or keyAscii to 0 swallows the key.
  virtual void KeyDown(int16_t& /*keyCode*/, int16_t& /*shift*/) {}
  virtual void KeyPress(int16_t& /*keyAscii*/) {}
  virtual void KeyUp(int16_t& /*keyCode*/, int16_t& /*shift*/) {}
};

// Key codes and shift bits that the platform reports.
namespace key {
inline constexpr int16_t Tab = 9;
inline constexpr int16_t Return = 13;
inline constexpr int16_t Escape = 27;
inline constexpr int16_t Space = 32;
inline constexpr int16_t PageUp = 33;
inline constexpr int16_t PageDown = 34;
inline constexpr int16_t End = 35;
inline constexpr int16_t Home = 36;
inline constexpr int16_t Left = 37;
inline constexpr int16_t Up = 38;
inline constexpr int16_t Right = 39;
inline constexpr int16_t Down = 40;
inline constexpr int16_t ShiftMask = 1;
inline constexpr int16_t CtrlMask = 2;
inline constexpr int16_t AltMask = 4;
}  // namespace key

// A top-level drawing surface that owns child controls: the control surface of a user
// control, a form, or a property page. Children are created inside `container` (the
// surface itself, a frame or a picture box of this surface) with the given design layout.
class Surface : public virtual Control {
 public:
  struct Layout {
    Twips left = 0, top = 0, width = 0, height = 0;
  };

  virtual std::unique_ptr<host::Frame> CreateFrame(Control& container, Layout l) = 0;
  virtual std::unique_ptr<host::CheckBox> CreateCheckBox(Control& container, Layout l) = 0;
  virtual std::unique_ptr<host::OptionButton> CreateOptionButton(Control& container, Layout l) = 0;
  virtual std::unique_ptr<host::PictureBox> CreatePictureBox(Control& container, Layout l) = 0;
  virtual std::unique_ptr<host::Image> CreateImage(Control& container, Layout l) = 0;
  virtual std::unique_ptr<host::ScrollBar> CreateVScrollBar(Control& container, Layout l) = 0;
  virtual std::unique_ptr<host::ListBox> CreateListBox(Control& container, Layout l) = 0;
  virtual std::unique_ptr<host::CommandButton> CreateCommandButton(Control& container,
                                                                   Layout l) = 0;
  virtual std::unique_ptr<host::Label> CreateLabel(Control& container, Layout l) = 0;
  virtual std::unique_ptr<host::Line> CreateLine(Control& container, Layout l) = 0;

  // Control arrays whose element 0 is a hidden template with the given layout.
  virtual ControlArray<host::CheckBox> CreateCheckBoxArray(Control& container, Layout l) = 0;
  virtual ControlArray<host::OptionButton> CreateOptionButtonArray(Control& container,
                                                                   Layout l) = 0;
  virtual ControlArray<host::CommandButton> CreateCommandButtonArray(Control& container,
                                                                     Layout l) = 0;

  // Width and height in twips of a text in the surface's own font.
  virtual float TextWidth(std::string_view text) = 0;
  virtual float TextHeight(std::string_view text) = 0;

  virtual void SetSurfaceListener(SurfaceListener* l) = 0;
  virtual bool KeyPreview() const = 0;
  virtual void SetKeyPreview(bool v) = 0;
};

// The drawing surface of a user control, placed by its container.
class UserControlSurface : public virtual Surface {
 public:
  virtual int16_t OLEDropMode() const = 0;
  virtual void SetOLEDropMode(int16_t v) = 0;
  // The mouse pointer shown over the surface (the same constants as the screen's).
  virtual void SetMousePointer(int16_t v) = 0;
};

// A top-level dialog window.
class FormWindow : public virtual Surface {
 public:
  virtual std::string Caption() const = 0;
  virtual void SetCaption(std::string_view v) = 0;
  // Size of the client area (Width/Height are the outer size, title bar and border included).
  virtual Twips ClientWidth() const = 0;
  virtual Twips ClientHeight() const = 0;
  virtual void SetClientSize(Twips width, Twips height) = 0;
  // Shows the form modally; returns when it has been unloaded. Raises Activate when it
  // becomes the active window.
  virtual void ShowModal() = 0;
  // Closes the form (ends a modal show). Harmless when not shown.
  virtual void Unload() = 0;
  virtual bool IsShown() const = 0;
};

// The surface of a property page, shown by a property frame.
class PropertyPageSurface : public virtual Surface {
 public:
  virtual std::string Caption() const = 0;
  virtual void SetCaption(std::string_view v) = 0;
};

}  // namespace kv::host
