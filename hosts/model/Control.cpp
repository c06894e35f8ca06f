/*
 * Behaviour every control shares: constructors register each control with its surface, properties
 * pass RequireProperty for the kind, setters store only changed values and call their Show hooks,
 * and visibility, enabling and container changes end with ReviewFocus. Listeners sit in a shared
 * Life block that Notify holds while raising and the destructor empties, so a handler may destroy
 * its sender.
 */
#include "model/Control.h"

#include <atomic>

#include "common/Error.h"
#include "common/host/Platform.h"
#include "model/Surface.h"

namespace kv::model {

namespace {
// Every new control draws a fresh group; array elements copy their template's, so Order sorts
// controls by creation and an array's elements by Index.
std::atomic<uint64_t> nextGroup{1};

void CheckSize(host::Twips width, host::Twips height) {
  if (width < 0 || height < 0) Raise(errc::InvalidPropertyValue);
}
}  // namespace

Control::Control(Kind kind, model::Surface* surface, Control* container, host::Surface::Layout l,
                 int16_t index)
    : kind_(kind),
      surface_(surface),
      container_(container),
      index_(index),
      group_(nextGroup++),
      left_(l.left),
      top_(l.top),
      width_(l.width),
      height_(l.height),
      backColor_(kind == Kind::ListBox ? color::Window : color::ButtonFace),
      foreColor_(kind == Kind::ListBox ? color::WindowText : color::ButtonText) {
  // The size check precedes registration, so a control rejected with 380 never enters the
  // surface's list.
  CheckSize(l.width, l.height);
  if (surface_) surface_->Register(this);
}

Control::Control(const Control& t, int16_t index)
    : kind_(t.kind_),
      surface_(t.surface_),
      container_(t.container_),
      index_(index),
      group_(t.group_),
      left_(t.left_),
      top_(t.top_),
      width_(t.width_),
      height_(t.height_),
      visible_(false),
      enabled_(t.enabled_),
      toolTip_(t.toolTip_),
      backColor_(t.backColor_),
      foreColor_(t.foreColor_),
      font_(t.font_) {
  // Checked before the font listener is added or the surface registers the element, so error 91
  // leaves neither behind.
  if (!surface_ || !container_ || !container_->HasWindow()) Raise(errc::ObjectNotSet);
  life_->events = t.life_->events;
  if (font_) font_->AddListener(this);
  surface_->Register(this);
}

Control::~Control() {
  // A handler still running for this control (it unloaded its own sender) skips the
  // listeners it has not reached yet.
  life_->events = EventSource<host::ControlListener>{};
  if (font_) font_->RemoveListener(this);
  // A surface is its own surface and does not unregister from itself.
  if (surface_ && kind_ != Kind::Surface) surface_->Unregister(this);
}

void Control::Move(host::Twips left, host::Twips top, std::optional<host::Twips> width,
                   std::optional<host::Twips> height) {
  RequireProperty(kind_ != Kind::Line);
  // An omitted size keeps the current one: Move(100, 200) on a 300 by 400 control places it at
  // 100, 200, still 300 by 400.
  const host::Twips w = width.value_or(width_);
  const host::Twips h = height.value_or(height_);
  CheckSize(w, h);
  Place(left, top, w, h);
}

void Control::Place(host::Twips left, host::Twips top, host::Twips width, host::Twips height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  ShowGeometry();
}

void Control::SetVisible(bool v) {
  if (v != visible_) {
    visible_ = v;
    ShowVisible();
  }
  // Focus is reviewed even for an unchanged value; the check covers whichever control holds the
  // surface's focus, not only this one.
  ReviewFocus();
}

bool Control::Enabled() const {
  RequireProperty(kind_ != Kind::Line);
  return enabled_;
}

void Control::SetEnabled(bool v) {
  RequireProperty(kind_ != Kind::Line);
  if (v != enabled_) {
    enabled_ = v;
    ShowEnabled();
  }
  ReviewFocus();
}

void Control::SetFocus() {
  // Error 438 for a kind without focus is checked before error 5 for an unusable one.
  RequireProperty(TakesFocus());
  if (!Usable()) Raise(errc::InvalidProcedureCall);
  surface_->MoveFocus(this);
}

std::string Control::ToolTipText() const {
  RequireProperty(kind_ != Kind::Line);
  return toolTip_;
}

void Control::SetToolTipText(std::string_view v) {
  RequireProperty(kind_ != Kind::Line);
  if (v == toolTip_) return;
  toolTip_ = std::string(v);
  ShowToolTip();
}

OleColor Control::BackColor() const {
  RequireProperty(HasColours());
  return backColor_;
}

void Control::SetBackColor(OleColor v) {
  RequireProperty(HasColours());
  if (v == backColor_) return;
  backColor_ = v;
  ShowBackColor();
}

OleColor Control::ForeColor() const {
  RequireProperty(HasColours());
  return foreColor_;
}

void Control::SetForeColor(OleColor v) {
  RequireProperty(HasColours());
  if (v == foreColor_) return;
  foreColor_ = v;
  ShowForeColor();
}

Ref<kv::Font> Control::Font() const {
  RequireProperty(HasFont());
  return font_;
}

void Control::SetFont(Ref<kv::Font> f) {
  RequireProperty(HasFont());
  if (!f) Raise(errc::ObjectNotSet);
  if (f == font_) return;
  if (font_) font_->RemoveListener(this);
  font_ = std::move(f);
  font_->AddListener(this);
  ShowFont();
}

void Control::FontChanged(kv::Font& /*font*/) {
  ShowFont();
}

host::Control& Control::Container() const {
  RequireProperty(kind_ != Kind::Surface);
  if (!container_) Raise(errc::ObjectNotSet);
  return *container_;
}

void Control::SetContainer(host::Control& c) {
  RequireProperty(kind_ != Kind::Surface);
  auto* holder = dynamic_cast<Control*>(&c);
  // Inside rejects a move into a descendant: with frame A holding frame B, A.SetContainer(B)
  // raises 5. These checks precede the same-container return, so an invalid target always raises.
  if (!holder || !surface_ || holder->surface_ != surface_ || !holder->CanHoldControls() ||
      holder == this || holder->Inside(*this))
    Raise(errc::InvalidProcedureCall);
  if (holder == container_) return;
  container_ = holder;  // Left and Top stay, now measured in the new container
  // The platform moves the window first, then subclass rules run, then focus is reviewed against
  // the new chain.
  ShowContainer();
  ContainerChanged();
  ReviewFocus();
}

bool Control::CanHoldControls() const {
  return kind_ == Kind::Frame || kind_ == Kind::PictureBox || kind_ == Kind::Surface;
}

bool Control::TakesFocus() const {
  switch (kind_) {
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::CommandButton:
    case Kind::ListBox:
    case Kind::ScrollBar:
    case Kind::PictureBox:
    case Kind::Surface:
      return true;
    default:
      return false;
  }
}

bool Control::HasColours() const {
  return kind_ != Kind::Line && kind_ != Kind::Image && kind_ != Kind::ScrollBar;
}

bool Control::Usable() const {
  if (!surface_) return false;
  const Control* p = this;
  // Each link up the chain must be visible and enabled, so a button in a hidden frame is not
  // usable; a chain cut short ends at a non-surface and fails.
  for (; p->container_; p = p->container_)
    if (!p->visible_ || !p->enabled_) return false;
  // The chain must end at a live surface, which must be shown and enabled too.
  return p->kind_ == Kind::Surface && surface_ == p && p->visible_ && p->enabled_;
}

bool Control::Inside(const Control& holder) const {
  for (const Control* p = container_; p; p = p->container_)
    if (p == &holder) return true;
  return false;
}

bool Control::UserPress() {
  if (!Usable()) return false;
  // Kinds without focus and the surface itself pass straight to the click without moving focus.
  if (!TakesFocus() || kind_ == Kind::Surface) return true;
  const std::weak_ptr<void> alive = AliveToken();
  surface_->MoveFocus(this);
  // A focus handler that disabled, hid or ended the control takes the press with it.
  return !alive.expired() && Usable();
}

void Control::UserClick() {
  if (kind_ == Kind::Line || kind_ == Kind::ScrollBar) return;
  RaiseClick();
}

void Control::Notify(void (host::ControlListener::*handler)(host::Control&)) {
  // The local copy keeps Life alive if a handler destroys this control mid-raise.
  const std::shared_ptr<Life> keep = life_;
  keep->events.Raise(handler, static_cast<host::Control&>(*this));
}

void Control::ReviewFocus() {
  if (!surface_) return;
  Control* focused = surface_->Focused();
  if (focused && !focused->Usable()) {
    // ForgetFocus runs before LostFocus is raised, as that handler may destroy the control.
    surface_->ForgetFocus();
    focused->RaiseLostFocus();
  }
}

void Control::CheckMousePointer(int16_t v) {
  if ((v < host::pointer::Default || v > host::pointer::SizeAll) && v != host::pointer::Custom)
    Raise(errc::InvalidPropertyValue);
}

void Control::RequireProperty(bool has) {
  if (!has) Raise(errc::NotSupported);
}

}  // namespace kv::model
