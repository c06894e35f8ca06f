/*
 * The simulated top-level surface: it keeps the list of every control made on it, creates controls
 * and control arrays inside a container it has checked, measures text with SimTextMetrics, tracks
 * the focus and routes simulated keys through its listener, the focused control and the default
 * and cancel buttons. Controls enter controls_ and leave through Unregister; the destructor
 * orphans any still listed. Event handlers can end the surface or its controls, so focus moves and
 * key routing check alive tokens after each raised event.
 */
#include "sim/SimSurface.h"

#include <algorithm>

#include "common/Error.h"
#include "sim/SimCheckBox.h"
#include "sim/SimCommandButton.h"
#include "sim/SimFrame.h"
#include "sim/SimImage.h"
#include "sim/SimLabel.h"
#include "sim/SimLine.h"
#include "sim/SimListBox.h"
#include "sim/SimOptionButton.h"
#include "sim/SimPictureBox.h"
#include "sim/SimScrollBar.h"
#include "sim/SimTextMetrics.h"

namespace kv::sim {

// The surface is its own surface, has no container and index -1, and its rectangle starts at 0,0
// with the given size.
SimSurface::SimSurface(host::Twips width, host::Twips height, bool visible)
    : SimControl(Kind::Surface, nullptr, nullptr, {0, 0, width, height}, -1) {
  surface_ = this;
  visible_ = visible;
  font_ = kv::Font::Create();
}

SimSurface::~SimSurface() {
  // Children that outlive their surface are orphans: unusable, without a container.
  for (SimControl* c : controls_) {
    c->surface_ = nullptr;
    c->container_ = nullptr;
  }
}

// Besides dropping c, this clears the focus when c held it and detaches c's direct children, so no
// control keeps a pointer to c.
void SimSurface::Unregister(SimControl* c) {
  std::erase(controls_, c);
  if (focused_ == c) focused_ = nullptr;
  for (SimControl* d : controls_)
    if (d->container_ == c) d->container_ = nullptr;
}

// Raises InvalidProcedureCall unless the container is a simulated control of this very surface
// that can hold controls.
SimControl& SimSurface::HolderFor(host::Control& container) {
  auto* holder = dynamic_cast<SimControl*>(&container);
  if (!holder || holder->surface_ != this || !holder->CanHoldControls())
    Raise(errc::InvalidProcedureCall);
  return *holder;
}

std::unique_ptr<host::Frame> SimSurface::CreateFrame(host::Control& container, Layout l) {
  return std::make_unique<SimFrame>(*this, HolderFor(container), l);
}

std::unique_ptr<host::CheckBox> SimSurface::CreateCheckBox(host::Control& container, Layout l) {
  // Index -1 marks a control outside any array; array templates get index 0.
  return std::make_unique<SimCheckBox>(*this, HolderFor(container), l, -1);
}

std::unique_ptr<host::OptionButton> SimSurface::CreateOptionButton(host::Control& container,
                                                                   Layout l) {
  return std::make_unique<SimOptionButton>(*this, HolderFor(container), l, -1);
}

std::unique_ptr<host::PictureBox> SimSurface::CreatePictureBox(host::Control& container, Layout l) {
  return std::make_unique<SimPictureBox>(*this, HolderFor(container), l);
}

std::unique_ptr<host::Image> SimSurface::CreateImage(host::Control& container, Layout l) {
  return std::make_unique<SimImage>(*this, HolderFor(container), l);
}

std::unique_ptr<host::ScrollBar> SimSurface::CreateVScrollBar(host::Control& container, Layout l) {
  return std::make_unique<SimScrollBar>(*this, HolderFor(container), l);
}

std::unique_ptr<host::ListBox> SimSurface::CreateListBox(host::Control& container, Layout l) {
  return std::make_unique<SimListBox>(*this, HolderFor(container), l);
}

std::unique_ptr<host::CommandButton> SimSurface::CreateCommandButton(host::Control& container,
                                                                     Layout l) {
  return std::make_unique<SimCommandButton>(*this, HolderFor(container), l, -1);
}

std::unique_ptr<host::Label> SimSurface::CreateLabel(host::Control& container, Layout l) {
  return std::make_unique<SimLabel>(*this, HolderFor(container), l);
}

std::unique_ptr<host::Line> SimSurface::CreateLine(host::Control& container, Layout l) {
  return std::make_unique<SimLine>(*this, HolderFor(container), l);
}

namespace {
// Element 0 of an array is a hidden template; Load copies it through its Clone.
template <class Seam, class Sim>
host::ControlArray<Seam> ArrayOf(std::unique_ptr<Sim> templateElement) {
  // Hiding the template keeps element 0 off the screen; the clone lambda casts every element to
  // Sim, the template's own type.
  templateElement->SetVisible(false);
  return host::ControlArray<Seam>(
      std::move(templateElement),
      [](Seam& t, int16_t k) -> std::unique_ptr<Seam> { return dynamic_cast<Sim&>(t).Clone(k); });
}
}  // namespace

host::ControlArray<host::CheckBox> SimSurface::CreateCheckBoxArray(host::Control& container,
                                                                   Layout l) {
  return ArrayOf<host::CheckBox>(std::make_unique<SimCheckBox>(*this, HolderFor(container), l, 0));
}

host::ControlArray<host::OptionButton> SimSurface::CreateOptionButtonArray(host::Control& container,
                                                                           Layout l) {
  return ArrayOf<host::OptionButton>(
      std::make_unique<SimOptionButton>(*this, HolderFor(container), l, 0));
}

host::ControlArray<host::CommandButton> SimSurface::CreateCommandButtonArray(
    host::Control& container, Layout l) {
  return ArrayOf<host::CommandButton>(
      std::make_unique<SimCommandButton>(*this, HolderFor(container), l, 0));
}

float SimSurface::TextWidth(std::string_view text) {
  // Each call counts as one measurement, whatever the text.
  ++measurements_;
  return SimTextMetrics::Width(text, *Font());
}

float SimSurface::TextHeight(std::string_view text) {
  ++measurements_;
  return SimTextMetrics::Height(text, *Font());
}

// Focus on the surface itself means that no child holds it, hence the null target.
void SimSurface::SetFocus() {
  if (!Usable()) Raise(errc::InvalidProcedureCall);
  MoveFocus(nullptr);
}

// focused_ changes before LostFocus, so that handler already sees the target; GotFocus follows
// only while the surface and target are alive and the target still has the focus.
void SimSurface::MoveFocus(SimControl* target) {
  if (target == focused_) return;
  SimControl* old = focused_;
  focused_ = target;
  const std::weak_ptr<void> self = AliveToken();
  const std::weak_ptr<void> targetAlive = target ? target->AliveToken() : self;
  if (old) old->RaiseLostFocus();
  // A LostFocus handler may have moved the focus on or ended the target.
  if (target && !self.expired() && !targetAlive.expired() && focused_ == target)
    target->RaiseGotFocus();
}

void SimSurface::Place(host::Twips left, host::Twips top, host::Twips width, host::Twips height) {
  // Resize is raised only when the width or height changes, not for a move alone.
  const bool resized = width != Width() || height != Height();
  SimControl::Place(left, top, width, height);
  if (resized) RaiseResize();
}

void SimSurface::Resize(host::Twips width, host::Twips height) {
  // Unlike Place, this raises Resize even when the size is unchanged.
  if (width < 0 || height < 0) Raise(errc::InvalidPropertyValue);
  SimControl::Place(Left(), Top(), width, height);
  RaiseResize();
}

void SimSurface::RaiseResize() {
  if (listener_) listener_->Resize();
}

void SimSurface::ShowSurface() {
  if (listener_) listener_->Show();
}

// Raises KeyDown, gives the key to the focused usable control or else to Return and Escape
// handling, then raises KeyPress when keyAscii is non-zero, then KeyUp, stopping once a handler
// has ended the surface. hears() is checked again before each stage because handlers may move the
// focus or change KeyPreview.
void SimSurface::PressKey(int16_t keyCode, int16_t shift, int16_t keyAscii) {
  const std::weak_ptr<void> alive = AliveToken();
  // The surface hears keys first with KeyPreview on, and alone while it has the focus.
  auto hears = [this] { return listener_ && (keyPreview_ || !focused_); };

  int16_t code = keyCode;
  int16_t downShift = shift;
  if (hears()) {
    listener_->KeyDown(code, downShift);
    if (alive.expired()) return;
  }
  // A code of 0 after KeyDown keeps the key from both the focused control and the default and
  // cancel buttons.
  if (code != 0) {
    SimControl* child = focused_ && focused_->Usable() ? focused_ : nullptr;
    const bool taken = child && child->UserKeyDown(code, downShift);
    if (alive.expired()) return;
    if (!taken) TakeReturnOrEscape(code);
    if (alive.expired()) return;
  }
  if (keyAscii != 0 && hears()) {
    int16_t ascii = keyAscii;
    listener_->KeyPress(ascii);
    if (alive.expired()) return;
  }
  if (hears()) {
    // KeyUp gets the original code and shift, not what KeyDown left in its copies.
    int16_t upCode = keyCode;
    int16_t upShift = shift;
    listener_->KeyUp(upCode, upShift);
  }
}

// Presses the first command button, in list order, that is Default for Return or Cancel for
// Escape. Escape with no cancel button calls EscapeNotTaken and still counts as taken; Return with
// no default button returns false.
bool SimSurface::TakeReturnOrEscape(int16_t keyCode) {
  if (keyCode != host::key::Return && keyCode != host::key::Escape) return false;
  for (SimControl* c : ControlsOfKind(Kind::CommandButton)) {
    auto* button = static_cast<SimCommandButton*>(c);
    if (keyCode == host::key::Return ? button->Default() : button->Cancel()) {
      button->Press();
      return true;
    }
  }
  if (keyCode == host::key::Escape) EscapeNotTaken();
  return keyCode == host::key::Escape;
}

// The first control in list order whose Text equals text exactly; nullptr when none does.
SimControl* SimSurface::FindByText(std::string_view text) const {
  for (SimControl* c : controls_)
    if (c->Text() == text) return c;
  return nullptr;
}

// Only direct children of holder are returned; the stable sort by Order keeps list order among
// equal Orders.
std::vector<SimControl*> SimSurface::ChildrenOf(const SimControl& holder, Kind kind) const {
  std::vector<SimControl*> out;
  for (SimControl* c : controls_)
    if (c->container_ == &holder && c->kind_ == kind) out.push_back(c);
  std::stable_sort(out.begin(), out.end(),
                   [](SimControl* a, SimControl* b) { return a->Order() < b->Order(); });
  return out;
}

// Every control of the kind anywhere on the surface, whatever its container, in list order.
std::vector<SimControl*> SimSurface::ControlsOfKind(Kind kind) const {
  std::vector<SimControl*> out;
  for (SimControl* c : controls_)
    if (c->kind_ == kind) out.push_back(c);
  return out;
}

}  // namespace kv::sim
