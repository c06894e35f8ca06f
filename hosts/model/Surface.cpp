/*
 * Keeps the model side of a top-level surface: the registry of its child controls, the one focused
 * control, and keystroke routing. Controls add and remove themselves through Register and
 * Unregister, and each keeps its slot index. Removal leaves null holes, which Compact squeezes out
 * later. Create* calls check the container, build the child through the NewControl hook, and cast
 * it to the requested type; the array variants hide element 0 as a template. A keystroke goes to
 * the listener (when Hears allows), then to the usable focused child, then to a Default or Cancel
 * button, with weak alive tokens stopping the chain if a handler destroys the surface.
 */
#include "model/Surface.h"

#include <algorithm>

#include "common/Error.h"
#include "model/CheckBox.h"
#include "model/CommandButton.h"
#include "model/Frame.h"
#include "model/Image.h"
#include "model/Label.h"
#include "model/Line.h"
#include "model/ListBox.h"
#include "model/OptionButton.h"
#include "model/PictureBox.h"
#include "model/ScrollBar.h"

namespace kv::model {

// The base Control gets no surface or container and sits at origin 0,0 with index -1.
Surface::Surface(host::Twips width, host::Twips height, bool visible)
    : Control(Kind::Surface, nullptr, nullptr, {0, 0, width, height}, -1) {
  // HolderFor accepts a container only if its surface_ is this surface, so without this line the
  // surface could not hold its own children.
  surface_ = this;
  SetVisibleFlag(visible);
  font_ = kv::Font::Create();
  font_->AddListener(this);
}

Surface::~Surface() {
  // Children that outlive their surface are orphans: unusable, without a container.
  for (Control* c : controls_) {
    // Slots of unregistered controls hold null until the next Compact.
    if (!c) continue;
    c->surface_ = nullptr;
    c->container_ = nullptr;
  }
}

void Surface::Register(Control* c) {
  // slot_ is the index the control occupies, which lets Unregister clear it without a search; for
  // example, the third control registered gets slot 2.
  c->slot_ = controls_.size();
  controls_.push_back(c);
}

void Surface::Unregister(Control* c) {
  // The slot is nulled rather than erased so every other control's slot_ stays valid; c must be
  // registered here with an up-to-date slot_.
  controls_[c->slot_] = nullptr;
  ++holes_;
  // Focus is dropped silently: no LostFocus and no ShowFocus.
  if (focused_ == c) focused_ = nullptr;
  // Children of a removed frame or picture box stay registered but lose their container.
  if (c->CanHoldControls())
    for (Control* d : controls_)
      if (d && d->container_ == c) d->container_ = nullptr;
  // Compaction runs only when there are more than 16 holes and they fill over half the vector. For
  // example, 21 holes among 40 slots compacts, but 30 holes among 100 do not.
  if (holes_ > 16 && holes_ * 2 > controls_.size()) Compact();
}

// Declared const because it is called from Controls() const; controls_ and holes_ are mutable.
void Surface::Compact() const {
  size_t n = 0;
  for (Control* c : controls_) {
    if (!c) continue;
    // Renumbering keeps slot_ equal to the index. For example, [A, null, B] becomes [A, B] with B
    // moving to slot 1.
    c->slot_ = n;
    controls_[n++] = c;
  }
  controls_.resize(n);
  holes_ = 0;
}

const std::vector<Control*>& Surface::Controls() const {
  // Compacts first, so the returned vector never holds null; the other views skip nulls instead.
  if (holes_ > 0) Compact();
  return controls_;
}

Control& Surface::HolderFor(host::Control& container) {
  auto* holder = dynamic_cast<Control*>(&container);
  // Rejects anything that is not a model Control, a control of another surface, a control that
  // cannot hold children, and one without a window.
  if (!holder || holder->surface_ != this || !holder->CanHoldControls() || !holder->HasWindow())
    Raise(errc::InvalidProcedureCall);
  return *holder;
}

// index reaches the control's constructor unchanged: -1 from the single Create calls, 0 from the
// array ones.
std::unique_ptr<Control> Surface::NewControl(Kind kind, Control& holder, Layout l, int16_t index) {
  switch (kind) {
    case Kind::Frame:
      return std::make_unique<Frame>(*this, holder, l, index);
    case Kind::CheckBox:
      return std::make_unique<CheckBox>(*this, holder, l, index);
    case Kind::OptionButton:
      return std::make_unique<OptionButton>(*this, holder, l, index);
    case Kind::PictureBox:
      return std::make_unique<PictureBox>(*this, holder, l, index);
    case Kind::Image:
      return std::make_unique<Image>(*this, holder, l, index);
    case Kind::ScrollBar:
      return std::make_unique<ScrollBar>(*this, holder, l, index);
    case Kind::ListBox:
      return std::make_unique<ListBox>(*this, holder, l, index);
    case Kind::CommandButton:
      return std::make_unique<CommandButton>(*this, holder, l, index);
    case Kind::Label:
      return std::make_unique<Label>(*this, holder, l, index);
    case Kind::Line:
      return std::make_unique<Line>(*this, holder, l, index);
    case Kind::Surface:
      // A surface is never created as a child; it falls through to the error below.
      break;
  }
  Raise(errc::InvalidProcedureCall);
}

template <class T>
std::unique_ptr<T> Surface::Make(Kind kind, host::Control& container, Layout l, int16_t index) {
  // The container is checked before the size, so a bad container reports InvalidProcedureCall even
  // when the size is negative as well.
  Control& holder = HolderFor(container);
  if (l.width < 0 || l.height < 0) Raise(errc::InvalidPropertyValue);
  // The platform makes the kind asked for: the model's own class or one derived from it.
  return std::unique_ptr<T>(static_cast<T*>(NewControl(kind, holder, l, index).release()));
}

// Each single Create passes index -1, which marks a control that does not belong to an array.
std::unique_ptr<host::Frame> Surface::CreateFrame(host::Control& container, Layout l) {
  return Make<Frame>(Kind::Frame, container, l, -1);
}

std::unique_ptr<host::CheckBox> Surface::CreateCheckBox(host::Control& container, Layout l) {
  return Make<CheckBox>(Kind::CheckBox, container, l, -1);
}

std::unique_ptr<host::OptionButton> Surface::CreateOptionButton(host::Control& container,
                                                                Layout l) {
  return Make<OptionButton>(Kind::OptionButton, container, l, -1);
}

std::unique_ptr<host::PictureBox> Surface::CreatePictureBox(host::Control& container, Layout l) {
  return Make<PictureBox>(Kind::PictureBox, container, l, -1);
}

std::unique_ptr<host::Image> Surface::CreateImage(host::Control& container, Layout l) {
  return Make<Image>(Kind::Image, container, l, -1);
}

std::unique_ptr<host::ScrollBar> Surface::CreateVScrollBar(host::Control& container, Layout l) {
  return Make<ScrollBar>(Kind::ScrollBar, container, l, -1);
}

std::unique_ptr<host::ListBox> Surface::CreateListBox(host::Control& container, Layout l) {
  return Make<ListBox>(Kind::ListBox, container, l, -1);
}

std::unique_ptr<host::CommandButton> Surface::CreateCommandButton(host::Control& container,
                                                                  Layout l) {
  return Make<CommandButton>(Kind::CommandButton, container, l, -1);
}

std::unique_ptr<host::Label> Surface::CreateLabel(host::Control& container, Layout l) {
  return Make<Label>(Kind::Label, container, l, -1);
}

std::unique_ptr<host::Line> Surface::CreateLine(host::Control& container, Layout l) {
  return Make<Line>(Kind::Line, container, l, -1);
}

namespace {
// Element 0 of an array is a hidden template; Load copies it through its Clone.
template <class Seam, class Element>
host::ControlArray<Seam> ArrayOf(std::unique_ptr<Element> templateElement) {
  // The template is hidden before it is wrapped, so only clones made by Load appear.
  templateElement->SetVisible(false);
  return host::ControlArray<Seam>(std::move(templateElement),
                                  [](Seam& t, int16_t k) -> std::unique_ptr<Seam> {
                                    // The copier casts back to the model class to reach its Clone,
                                    // passing the new element's index k.
                                    return dynamic_cast<Element&>(t).Clone(k);
                                  });
}
}  // namespace

host::ControlArray<host::CheckBox> Surface::CreateCheckBoxArray(host::Control& container,
                                                                Layout l) {
  // Index 0 marks this control as the array's template.
  return ArrayOf<host::CheckBox>(Make<CheckBox>(Kind::CheckBox, container, l, 0));
}

host::ControlArray<host::OptionButton> Surface::CreateOptionButtonArray(host::Control& container,
                                                                        Layout l) {
  return ArrayOf<host::OptionButton>(Make<OptionButton>(Kind::OptionButton, container, l, 0));
}

host::ControlArray<host::CommandButton> Surface::CreateCommandButtonArray(host::Control& container,
                                                                          Layout l) {
  return ArrayOf<host::CommandButton>(Make<CommandButton>(Kind::CommandButton, container, l, 0));
}

float Surface::TextWidth(std::string_view text) {
  // The counter rises before the platform measures, so a measurement that raises still counts.
  ++measurements_;
  return MeasureTextWidth(text);
}

float Surface::TextHeight(std::string_view text) {
  ++measurements_;
  return MeasureTextHeight(text);
}

void Surface::SetFocus() {
  // Usable() is the condition behind the documented error 5 for a disabled or hidden surface.
  if (!Usable()) Raise(errc::InvalidProcedureCall);
  // If the surface already holds the focus, MoveFocus returns at once and raises no events.
  MoveFocus(nullptr);
}

void Surface::MoveFocus(Control* target) {
  if (target == focused_) return;
  Control* old = focused_;
  // focused_ changes before any event fires, so LostFocus handlers already see the new holder.
  focused_ = target;
  const std::weak_ptr<void> self = AliveToken();
  // With no target, the surface's own token stands in; GotFocus is skipped anyway because target
  // is null.
  const std::weak_ptr<void> targetAlive = target ? target->AliveToken() : self;
  // The platform shows the move before LostFocus runs; with no target, the surface itself is
  // shown.
  ShowFocus(target ? *target : *this);
  if (old) old->RaiseLostFocus();
  // A LostFocus handler may have moved the focus on or ended the target.
  if (target && !self.expired() && !targetAlive.expired() && focused_ == target)
    target->RaiseGotFocus();
}

void Surface::ForgetFocus() {
  focused_ = nullptr;
  // Unlike MoveFocus, no LostFocus or GotFocus is raised; only the platform hook runs.
  ShowFocusForgotten();
}

void Surface::Place(host::Twips left, host::Twips top, host::Twips width, host::Twips height) {
  // Width and Height as the platform reports them: a form that adds a window frame to
  // them hears Resize for every placement.
  const bool resized = width != Width() || height != Height();
  Control::Place(left, top, width, height);
  if (resized) RaiseResize();
}

void Surface::Resize(host::Twips width, host::Twips height) {
  // The size is validated before anything changes, so a rejected call leaves the surface as it
  // was.
  if (width < 0 || height < 0) Raise(errc::InvalidPropertyValue);
  // The position stays where it is; only the size is set.
  Control::Place(Left(), Top(), width, height);
  RaiseResize();
}

void Surface::RaiseResize() {
  if (listener_) listener_->Resize();
}

void Surface::ShowSurface() {
  if (listener_) listener_->Show();
}

void Surface::PressKey(int16_t keyCode, int16_t shift, int16_t keyAscii) {
  // The copy goes to DeliverKeyDown, which may rewrite it. KeyUp still gets the original keyCode:
  // if the preview sets the code to 0, no child acts, yet KeyPress and KeyUp still fire with the
  // key that was pressed.
  int16_t code = keyCode;
  bool taken = false;
  // Stops the keystroke when a handler has ended the surface.
  if (!DeliverKeyDown(code, shift, taken)) return;
  if (keyAscii != 0 && !DeliverKeyPress(keyAscii)) return;
  DeliverKeyUp(keyCode, shift);
}

bool Surface::DeliverKeyDown(int16_t& keyCode, int16_t shift, bool& taken) {
  const std::weak_ptr<void> alive = AliveToken();
  taken = false;
  // A shift value changed by the preview handler is what the focused child receives.
  int16_t downShift = shift;
  if (Hears()) {
    listener_->KeyDown(keyCode, downShift);
    // The surface was destroyed inside the handler, so no member may be touched after this.
    if (alive.expired()) return false;
  }
  if (keyCode == 0) return true;  // swallowed by the preview
  // A focused child that is disabled or hidden gets nothing, and Return or Escape then falls to
  // the buttons.
  Control* child = focused_ && focused_->Usable() ? focused_ : nullptr;
  taken = child && child->UserKeyDown(keyCode, downShift);
  if (alive.expired()) return false;
  // Default and Cancel buttons are tried only when the child did not act on the key.
  if (!taken) taken = TakeReturnOrEscape(keyCode);
  return !alive.expired();
}

bool Surface::DeliverKeyPress(int16_t keyAscii) {
  if (keyAscii == 0 || !Hears()) return true;
  const std::weak_ptr<void> alive = AliveToken();
  // A change the handler makes to ascii is not passed on.
  int16_t ascii = keyAscii;
  listener_->KeyPress(ascii);
  return !alive.expired();
}

void Surface::DeliverKeyUp(int16_t keyCode, int16_t shift) {
  if (!Hears()) return;
  int16_t upCode = keyCode;
  int16_t upShift = shift;
  // The handler may change these copies, but nothing reads them afterwards.
  listener_->KeyUp(upCode, upShift);
}

bool Surface::TakeReturnOrEscape(int16_t keyCode) {
  if (keyCode != host::key::Return && keyCode != host::key::Escape) return false;
  // Buttons are tried in creation order and the first with the matching flag is pressed, so a
  // second Default button is never reached.
  for (Control* c : ControlsOfKind(Kind::CommandButton)) {
    auto* button = static_cast<CommandButton*>(c);
    if (keyCode == host::key::Return ? button->Default() : button->Cancel()) {
      button->Press();
      return true;
    }
  }
  if (keyCode == host::key::Escape) EscapeNotTaken();
  // An Escape with no Cancel button counts as taken, after EscapeNotTaken; a Return with no
  // Default button does not.
  return keyCode == host::key::Escape;
}

Control* Surface::FindByText(std::string_view text) const {
  // Skips holes instead of compacting, since this method is const and does not use Controls().
  for (Control* c : controls_)
    if (c && c->Text() == text) return c;
  return nullptr;
}

std::vector<Control*> Surface::ChildrenOf(const Control& holder, Kind kind) const {
  std::vector<Control*> out;
  for (Control* c : controls_)
    if (c && c->container_ == &holder && c->kind_ == kind) out.push_back(c);
  // A stable sort keeps creation order among children with equal Order().
  std::stable_sort(out.begin(), out.end(),
                   [](Control* a, Control* b) { return a->Order() < b->Order(); });
  return out;
}

std::vector<Control*> Surface::ControlsOfKind(Kind kind) const {
  std::vector<Control*> out;
  // Matches controls in every container, nested ones included, not only direct children.
  for (Control* c : controls_)
    if (c && c->kind_ == kind) out.push_back(c);
  return out;
}

}  // namespace kv::model
