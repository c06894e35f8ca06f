/*
 * Command button state over the Control base: setters store changed values and call their Show
 * hooks, while Default and Cancel reach across every command button the surface lists to keep one
 * of each.
 */
#include "model/CommandButton.h"

#include "model/Surface.h"

namespace kv::model {

CommandButton::CommandButton(model::Surface& surface, Control& container, host::Surface::Layout l,
                             int16_t index)
    : Control(Kind::CommandButton, &surface, &container, l, index) {}

CommandButton::CommandButton(const CommandButton& t, int16_t index)
    : Control(t, index), caption_(t.caption_), picture_(t.picture_), graphical_(t.graphical_) {}

std::unique_ptr<CommandButton> CommandButton::Clone(int16_t index) const {
  return std::unique_ptr<CommandButton>(new CommandButton(*this, index));
}

void CommandButton::SetCaption(std::string_view v) {
  if (v == caption_) return;
  caption_ = std::string(v);
  ShowCaption();
}

void CommandButton::SetPicture(Ref<kv::Picture> p) {
  if (p == picture_) return;
  picture_ = std::move(p);
  ShowPicture();
}

void CommandButton::SetGraphical(bool v) {
  if (v == graphical_) return;
  graphical_ = v;
  ShowGraphical();
}

// Others are cleared before the equality check, so True on a button that is already Default still
// clears any other; without a surface only this button changes.
void CommandButton::SetDefault(bool v) {
  if (v && Surface())
    for (Control* c : Surface()->ControlsOfKind(Kind::CommandButton)) {
      auto* other = static_cast<CommandButton*>(c);
      if (other != this && other->default_) {
        other->default_ = false;
        other->ShowDefault();
      }
    }
  if (v == default_) return;
  default_ = v;
  ShowDefault();
}

// Clears Cancel on every listed button, this one included, then sets it; no Show hook runs for
// Cancel.
void CommandButton::SetCancel(bool v) {
  if (v && Surface())
    for (Control* c : Surface()->ControlsOfKind(Kind::CommandButton))
      static_cast<CommandButton*>(c)->cancel_ = false;
  cancel_ = v;
}

void CommandButton::Press() {
  if (Usable()) RaiseClick();
}

// Returns true for Space or Return even when Press raises nothing because the button is not
// usable.
bool CommandButton::UserKeyDown(int16_t keyCode, int16_t /*shift*/) {
  if (keyCode != host::key::Space && keyCode != host::key::Return) return false;
  Press();
  return true;
}

}  // namespace kv::model
