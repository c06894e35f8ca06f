#include "sim/SimUser.h"

#include "common/Error.h"
#include "sim/SimForm.h"
#include "sim/SimListBox.h"
#include "sim/SimScrollBar.h"
#include "sim/SimSurface.h"

namespace kv::sim {

SimControl& SimUser::Of(host::Control& c) {
  auto* s = dynamic_cast<SimControl*>(&c);
  if (!s) Raise(errc::InvalidProcedureCall, "Not a control of the simulated platform");
  return *s;
}

bool SimUser::Focus(SimControl& c) {
  if (!c.Usable()) return false;
  if (!c.TakesFocus() || c.GetKind() == SimControl::Kind::Surface) return true;
  const std::weak_ptr<void> alive = c.AliveToken();
  c.Surface()->MoveFocus(&c);
  return !alive.expired() && c.Usable();
}

void SimUser::Click(host::Control& c) {
  SimControl& s = Of(c);
  if (Focus(s)) s.UserClick();
}

void SimUser::ClickListEntry(host::ListBox& list, int16_t i) {
  auto& s = dynamic_cast<SimListBox&>(Of(list));
  if (i < 0 || i >= s.ListCount()) Raise(errc::InvalidProcedureCall);
  if (Focus(s)) s.SetListIndex(i);
}

void SimUser::ScrollTo(host::ScrollBar& bar, int value) {
  auto& s = dynamic_cast<SimScrollBar&>(Of(bar));
  if (Focus(s)) s.UserScroll(value);
}

void SimUser::PressKey(host::Surface& s, int16_t keyCode, int16_t shift, int16_t keyAscii) {
  dynamic_cast<SimSurface&>(Of(s)).PressKey(keyCode, shift, keyAscii);
}

void SimUser::Resize(host::Surface& s, host::Twips width, host::Twips height) {
  dynamic_cast<SimSurface&>(Of(s)).Resize(width, height);
}

void SimUser::Show(host::Surface& s) {
  dynamic_cast<SimSurface&>(Of(s)).ShowSurface();
}

void SimUser::Close(host::FormWindow& f) {
  dynamic_cast<SimForm&>(Of(f)).UserClose();
}

}  // namespace kv::sim
