#include "sim/SimUser.h"

#include "common/Error.h"
#include "model/ListBox.h"
#include "model/ScrollBar.h"
#include "sim/SimForm.h"
#include "sim/SimPropertyPage.h"
#include "sim/SimSurface.h"
#include "sim/SimUserControl.h"

namespace kv::sim {

namespace {
// Another platform's controls are model controls too: a control is the simulation's when
// its surface is one of the simulation's surfaces (an orphan, whose surface is gone, is
// out of every user's reach anyway).
bool Simulated(const model::Control& c) {
  const model::Surface* s = c.Surface();
  return !s || dynamic_cast<const SimUserControl*>(s) || dynamic_cast<const SimForm*>(s) ||
         dynamic_cast<const SimPropertyPage*>(s);
}
}  // namespace

SimControl& SimUser::Of(host::Control& c) {
  auto* s = dynamic_cast<SimControl*>(&c);
  if (!s || !Simulated(*s))
    Raise(errc::InvalidProcedureCall, "Not a control of the simulated platform");
  return *s;
}

void SimUser::Click(host::Control& c) {
  SimControl& s = Of(c);
  if (s.UserPress()) s.UserClick();
}

void SimUser::ClickListEntry(host::ListBox& list, int16_t i) {
  auto& s = dynamic_cast<model::ListBox&>(Of(list));
  if (i < 0 || i >= s.ListCount()) Raise(errc::InvalidProcedureCall);
  if (s.UserPress()) s.SetListIndex(i);
}

void SimUser::ScrollTo(host::ScrollBar& bar, int value) {
  auto& s = dynamic_cast<model::ScrollBar&>(Of(bar));
  if (s.UserPress()) s.UserScroll(value);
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
