#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/Color.h"
#include "common/Font.h"
#include "common/Picture.h"

namespace kv::host {

// Positions and sizes at the seam are in twips (1/1440 inch). A platform reports back
// exactly the values last assigned, whatever its own device units.
using Twips = double;

class Control;

// Notifications of a child control. `sender.Index()` tells which element of a control
// array raised it.
class ControlListener {
 public:
  virtual ~ControlListener() = default;
  virtual void Click(Control& /*sender*/) {}
  virtual void GotFocus(Control& /*sender*/) {}
  virtual void LostFocus(Control& /*sender*/) {}
  // A scroll bar's value changed.
  virtual void Change(Control& /*sender*/) {}
};

// What every child control offers. A property a kind of control does not have raises
// error 438 (for example the font of a line).
class Control {
 public:
  virtual ~Control() = default;

  // The element's index in its control array, or -1 outside an array.
  virtual int16_t Index() const = 0;

  // Error 380 for a negative width or height; an omitted size stays as it is.
  virtual void Move(Twips left, Twips top, std::optional<Twips> width = std::nullopt,
                    std::optional<Twips> height = std::nullopt) = 0;
  virtual Twips Left() const = 0;
  virtual Twips Top() const = 0;
  virtual Twips Width() const = 0;
  virtual Twips Height() const = 0;
  void SetLeft(Twips v) { Move(v, Top()); }
  void SetTop(Twips v) { Move(Left(), v); }
  void SetWidth(Twips v) { Move(Left(), Top(), v); }
  void SetHeight(Twips v) { Move(Left(), Top(), Width(), v); }

  virtual bool Visible() const = 0;
  virtual void SetVisible(bool v) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool v) = 0;
  // Error 5 when the control, or a container it stands in, is disabled or hidden.
  virtual void SetFocus() = 0;

  virtual std::string ToolTipText() const = 0;
  virtual void SetToolTipText(std::string_view v) = 0;
  virtual OleColor BackColor() const = 0;
  virtual void SetBackColor(OleColor v) = 0;
  virtual OleColor ForeColor() const = 0;
  virtual void SetForeColor(OleColor v) = 0;
  // The shared font object the control shows; none until one is given.
  virtual Ref<kv::Font> Font() const = 0;
  virtual void SetFont(Ref<kv::Font> f) = 0;  // error 91 for none

  // The control it stands in (a frame, picture box or the surface itself). Re-parenting
  // keeps Left and Top, now measured in the new container.
  virtual Control& Container() const = 0;
  virtual void SetContainer(Control& c) = 0;  // error 5 when c cannot hold controls

  virtual void AddListener(ControlListener* l) = 0;
  virtual void RemoveListener(ControlListener* l) = 0;

  // The name assistive technology gives the control where it differs from what the
  // control shows, such as the whole of a caption cut to fit; empty: the platform names
  // the control from what it shows. Kept here, so every platform reads back what was set.
  const std::string& AccessibleName() const { return accessibleName_; }
  void SetAccessibleName(std::string_view v) { accessibleName_ = v; }

 private:
  std::string accessibleName_;
};

// A frame: a captioned border that holds other controls.
class Frame : public virtual Control {
 public:
  virtual std::string Caption() const = 0;
  virtual void SetCaption(std::string_view v) = 0;
  virtual int16_t BorderStyle() const = 0;
  virtual void SetBorderStyle(int16_t v) = 0;  // 0 none, 1 fixed single; else error 380
};

// A check box: Value 0 unchecked, 1 checked, 2 greyed. Setting a different value raises
// Click before the assignment returns; the same value raises nothing. A user's click on
// an enabled box toggles 0/1 and raises Click.
class CheckBox : public virtual Control {
 public:
  virtual std::string Caption() const = 0;
  virtual void SetCaption(std::string_view v) = 0;
  virtual int16_t Value() const = 0;
  virtual void SetValue(int16_t v) = 0;  // error 380 outside 0…2
};

// An option button. Turning one on turns the others of its container off; turning one
// on that was off raises its Click before the assignment returns.
class OptionButton : public virtual Control {
 public:
  virtual std::string Caption() const = 0;
  virtual void SetCaption(std::string_view v) = 0;
  virtual bool Value() const = 0;
  virtual void SetValue(bool v) = 0;
};

// A picture box without border: a container that can show a picture.
class PictureBox : public virtual Control {
 public:
  virtual Ref<kv::Picture> Picture() const = 0;
  virtual void SetPicture(Ref<kv::Picture> p) = 0;
  // Sizes the box to its picture when set.
  virtual bool AutoSize() const = 0;
  virtual void SetAutoSize(bool v) = 0;
};

// An image control: shows a picture, holds nothing.
class Image : public virtual Control {
 public:
  virtual Ref<kv::Picture> Picture() const = 0;
  virtual void SetPicture(Ref<kv::Picture> p) = 0;
};

// A vertical scroll bar. Change comes whenever Value changes: by the user, by assignment,
// or because a new Min or Max moved it into range; never for an assignment of the same
// value. Error 380 for a Value outside Min…Max.
class ScrollBar : public virtual Control {
 public:
  virtual int16_t Min() const = 0;
  virtual void SetMin(int16_t v) = 0;
  virtual int16_t Max() const = 0;
  virtual void SetMax(int16_t v) = 0;
  virtual int16_t Value() const = 0;
  virtual void SetValue(int16_t v) = 0;
  virtual int16_t SmallChange() const = 0;
  virtual void SetSmallChange(int16_t v) = 0;
  virtual int16_t LargeChange() const = 0;
  virtual void SetLargeChange(int16_t v) = 0;  // error 380 below 1
};

// A single-selection, unsorted list box. Positions are 0-based; ListIndex -1 is none.
// Error 5 for a position that holds no entry.
class ListBox : public virtual Control {
 public:
  virtual void AddItem(std::string_view text) = 0;
  virtual void RemoveItem(int16_t i) = 0;
  virtual void Clear() = 0;
  virtual std::string List(int16_t i) const = 0;
  virtual void SetList(int16_t i, std::string_view text) = 0;
  virtual int16_t ListCount() const = 0;
  virtual int16_t ListIndex() const = 0;
  // Selecting a different entry raises Click.
  virtual void SetListIndex(int16_t i) = 0;
  virtual int16_t SelCount() const = 0;
};

// A command button; graphical style shows Picture instead of the caption.
class CommandButton : public virtual Control {
 public:
  virtual std::string Caption() const = 0;
  virtual void SetCaption(std::string_view v) = 0;
  virtual Ref<kv::Picture> Picture() const = 0;
  virtual void SetPicture(Ref<kv::Picture> p) = 0;
  virtual bool Graphical() const = 0;
  virtual void SetGraphical(bool v) = 0;
  // The button Enter presses / the button Esc presses on its form.
  virtual bool Default() const = 0;
  virtual void SetDefault(bool v) = 0;
  virtual bool Cancel() const = 0;
  virtual void SetCancel(bool v) = 0;
  // Presses the button as a user would (raises Click when enabled).
  virtual void Press() = 0;
};

// A text label; may be clickable and may show its own mouse pointer.
class Label : public virtual Control {
 public:
  virtual std::string Caption() const = 0;
  virtual void SetCaption(std::string_view v) = 0;
  virtual int16_t MousePointer() const = 0;
  virtual void SetMousePointer(int16_t v) = 0;  // see Screen's pointer constants
};

// A straight line, drawn in BorderColor.
class Line : public virtual Control {
 public:
  virtual Twips X1() const = 0;
  virtual Twips Y1() const = 0;
  virtual Twips X2() const = 0;
  virtual Twips Y2() const = 0;
  virtual void SetPoints(Twips x1, Twips y1, Twips x2, Twips y2) = 0;
  virtual OleColor BorderColor() const = 0;
  virtual void SetBorderColor(OleColor c) = 0;
};

}  // namespace kv::host
