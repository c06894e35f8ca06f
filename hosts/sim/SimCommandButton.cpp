/*
 * Keeps Default and Cancel exclusive on a surface, and routes every kind of press through Press.
 */
#include "sim/SimCommandButton.h"

#include "sim/SimSurface.h"

namespace kv::sim {

std::unique_ptr<SimCommandButton> SimCommandButton::Clone(int16_t index) const {
  return std::unique_ptr<SimCommandButton>(new SimCommandButton(*this, index));
}

void SimCommandButton::SetDefault(bool v) {
  // The loop also clears this button's flag; a button without a surface sets only its own flag.
  if (v && Surface())
    for (SimControl* c : Surface()->ControlsOfKind(Kind::CommandButton))
      static_cast<SimCommandButton*>(c)->default_ = false;
  default_ = v;
}

void SimCommandButton::SetCancel(bool v) {
  if (v && Surface())
    for (SimControl* c : Surface()->ControlsOfKind(Kind::CommandButton))
      static_cast<SimCommandButton*>(c)->cancel_ = false;
  cancel_ = v;
}

void SimCommandButton::Press() {
  // An unusable button ignores the press silently.
  if (Usable()) RaiseClick();
}

bool SimCommandButton::UserKeyDown(int16_t keyCode, int16_t /*shift*/) {
  // Space and Return count as handled even when the button is unusable.
  if (keyCode != host::key::Space && keyCode != host::key::Return) return false;
  Press();
  return true;
}

}  // namespace kv::sim
