/*
 * Keeps a user control surface's OLE drop mode and mouse pointer, validating each new value and
 * calling its Show hook only on change.
 */
#include "model/UserControl.h"

#include "common/Error.h"

namespace kv::model {

UserControl::UserControl(host::Twips width, host::Twips height)
    : model::Surface(width, height, true) {}

void UserControl::SetOLEDropMode(int16_t v) {
  if (v != 0 && v != 1) Raise(errc::InvalidPropertyValue);
  if (v == oleDropMode_) return;
  oleDropMode_ = v;
  ShowOLEDropMode();
}

void UserControl::SetMousePointer(int16_t v) {
  // Raises before storing, so an unknown pointer leaves the old one in place.
  CheckMousePointer(v);
  if (v == mousePointer_) return;
  mousePointer_ = v;
  ShowMousePointer();
}

}  // namespace kv::model
