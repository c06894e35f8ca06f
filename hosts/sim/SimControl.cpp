/*
 * Implements the behaviour all simulated controls share. Each control registers with its surface
 * when built. A property accessor raises NotSupported on any kind that lacks that property.
 * Showing, enabling or reparenting a control re-checks whether the surface's focused control is
 * still usable and takes the focus away if not. A control is usable only when it and every
 * container up to its live surface are visible and enabled. Events reach listeners through Notify,
 * which keeps the shared life record alive for the call, so a handler may destroy the control that
 * raised it.
 */
#include "sim/SimControl.h"

#include <atomic>

#include "common/Error.h"
#include "common/host/Platform.h"
#include "sim/SimSurface.h"

namespace kv::sim {

namespace {
// Every newly built control draws a fresh group number from here, starting at 1, while a clone
// shares its template's group; it is atomic so controls built on different threads never get the
// same number.
std::atomic<uint64_t> nextGroup{1};

// Zero is a valid size; only a negative width or height raises InvalidPropertyValue.
void CheckSize(host::Twips width, host::Twips height) {
  if (width < 0 || height < 0) Raise(errc::InvalidPropertyValue);
}
}  // namespace

// List boxes start with window colours and every other kind with button colours. The size is
// checked before Register, so a control with a negative size raises before its surface ever lists
// it.
SimControl::SimControl(Kind kind, SimSurface* surface, SimControl* container,
                       host::Surface::Layout l, int16_t index)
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
  CheckSize(l.width, l.height);
  if (surface_) surface_->Register(this);
}

// A clone copies its template's surface, container, layout, group, enabled state, tooltip, colours
// and font, but takes the given index and starts hidden. A template without a surface raises
// ObjectNotSet.
SimControl::SimControl(const SimControl& t, int16_t index)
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
  if (!surface_) Raise(errc::ObjectNotSet);
  surface_->Register(this);
}

SimControl::~SimControl() {
  // A handler still running for this control (it unloaded its own sender) skips the
  // listeners it has not reached yet.
  life_->events = EventSource<host::ControlListener>{};
  // A surface control is its own surface_, so it must not unregister from itself.
  if (surface_ && surface_ != this) surface_->Unregister(this);
}

// Lines raise NotSupported. An omitted size keeps the current one, for example Move(100, 200) on a
// 300 by 400 control checks 300 by 400 and places it at (100, 200).
void SimControl::Move(host::Twips left, host::Twips top, std::optional<host::Twips> width,
                      std::optional<host::Twips> height) {
  RequireProperty(kind_ != Kind::Line);
  const host::Twips w = width.value_or(width_);
  const host::Twips h = height.value_or(height_);
  CheckSize(w, h);
  Place(left, top, w, h);
}

// Place stores the box unchecked; Move validates first, and SimLine calls it directly because Move
// refuses lines.
void SimControl::Place(host::Twips left, host::Twips top, host::Twips width, host::Twips height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
}

// Hiding a control may leave the focused control, which may be this control or a child of it,
// unusable; ReviewFocus takes the focus away in that case.
void SimControl::SetVisible(bool v) {
  visible_ = v;
  ReviewFocus();
}

bool SimControl::Enabled() const {
  RequireProperty(kind_ != Kind::Line);
  return enabled_;
}

void SimControl::SetEnabled(bool v) {
  RequireProperty(kind_ != Kind::Line);
  enabled_ = v;
  ReviewFocus();
}

// A kind that takes no focus raises NotSupported; a hidden or disabled control, or one inside a
// hidden or disabled container, raises InvalidProcedureCall.
void SimControl::SetFocus() {
  RequireProperty(TakesFocus());
  if (!Usable()) Raise(errc::InvalidProcedureCall);
  surface_->MoveFocus(this);
}

std::string SimControl::ToolTipText() const {
  RequireProperty(kind_ != Kind::Line);
  return toolTip_;
}

void SimControl::SetToolTipText(std::string_view v) {
  RequireProperty(kind_ != Kind::Line);
  toolTip_ = std::string(v);
}

OleColor SimControl::BackColor() const {
  RequireProperty(HasColours());
  return backColor_;
}

void SimControl::SetBackColor(OleColor v) {
  RequireProperty(HasColours());
  backColor_ = v;
}

OleColor SimControl::ForeColor() const {
  RequireProperty(HasColours());
  return foreColor_;
}

void SimControl::SetForeColor(OleColor v) {
  RequireProperty(HasColours());
  foreColor_ = v;
}

Ref<kv::Font> SimControl::Font() const {
  RequireProperty(HasFont());
  return font_;
}

void SimControl::SetFont(Ref<kv::Font> f) {
  RequireProperty(HasFont());
  if (!f) Raise(errc::ObjectNotSet);
  font_ = std::move(f);
}

host::Control& SimControl::Container() const {
  RequireProperty(kind_ != Kind::Surface);
  if (!container_) Raise(errc::ObjectNotSet);
  return *container_;
}

// The new holder must be a control on the same surface that can hold controls, and must not be
// this control or any control inside it, since either would make the container chain loop.
// ContainerChanged runs before ReviewFocus so subclasses settle their state first.
void SimControl::SetContainer(host::Control& c) {
  RequireProperty(kind_ != Kind::Surface);
  auto* holder = dynamic_cast<SimControl*>(&c);
  if (!holder || !surface_ || holder->surface_ != surface_ || !holder->CanHoldControls() ||
      holder == this || holder->Inside(*this))
    Raise(errc::InvalidProcedureCall);
  container_ = holder;  // Left and Top stay, now measured in the new container
  ContainerChanged();
  ReviewFocus();
}

bool SimControl::CanHoldControls() const {
  return kind_ == Kind::Frame || kind_ == Kind::PictureBox || kind_ == Kind::Surface;
}

bool SimControl::TakesFocus() const {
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

// For a surface itself the loop does not run and only its own flags are checked. A button inside a
// hidden frame stops at the frame and returns false.
bool SimControl::Usable() const {
  if (!surface_) return false;
  const SimControl* p = this;
  for (; p->container_; p = p->container_)
    if (!p->visible_ || !p->enabled_) return false;
  // The chain must end at a live surface, which must be shown and enabled too.
  return p->kind_ == Kind::Surface && surface_ == p && p->visible_ && p->enabled_;
}

// Only the container chain is walked, so a control is never Inside itself.
bool SimControl::Inside(const SimControl& holder) const {
  for (const SimControl* p = container_; p; p = p->container_)
    if (p == &holder) return true;
  return false;
}

// Lines and scroll bars ignore a user's click; every other kind raises Click.
void SimControl::UserClick() {
  if (kind_ == Kind::Line || kind_ == Kind::ScrollBar) return;
  RaiseClick();
}

// The local copy of life_ keeps the listener list alive even if a handler destroys this control
// mid-call; the destructor then empties that list so later listeners are skipped.
void SimControl::Notify(void (host::ControlListener::*handler)(host::Control&)) {
  const std::shared_ptr<Life> keep = life_;
  keep->events.Raise(handler, static_cast<host::Control&>(*this));
}

// The check covers whichever control holds the surface's focus, not just this one, because
// changing a container affects everything inside it. Focus is forgotten before LostFocus is
// raised, so the handler sees no focused control.
void SimControl::ReviewFocus() {
  if (!surface_) return;
  SimControl* focused = surface_->Focused();
  if (focused && !focused->Usable()) {
    surface_->ForgetFocus();
    focused->RaiseLostFocus();
  }
}

// Values from Default through SizeAll, plus Custom, are accepted; anything else raises
// InvalidPropertyValue.
void SimControl::CheckMousePointer(int16_t v) {
  if ((v < host::pointer::Default || v > host::pointer::SizeAll) && v != host::pointer::Custom)
    Raise(errc::InvalidPropertyValue);
}

void SimControl::RequireProperty(bool has) const {
  if (!has) Raise(errc::NotSupported);
}

// HasFont returns this same answer, so fonts exist exactly where colours do.
bool SimControl::HasColours() const {
  return kind_ != Kind::Line && kind_ != Kind::Image && kind_ != Kind::ScrollBar;
}

bool SimControl::HasFont() const {
  return HasColours();
}

}  // namespace kv::sim
