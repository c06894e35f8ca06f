/*
 * Setters of the simulated user control: OLEDropMode takes only 0 or 1, and MousePointer only
 * values CheckMousePointer accepts.
 */
#include "sim/SimUserControl.h"

#include "common/Error.h"

namespace kv::sim {

void SimUserControl::SetOLEDropMode(int16_t v) {
  if (v != 0 && v != 1) Raise(errc::InvalidPropertyValue);
  oleDropMode_ = v;
}

void SimUserControl::SetMousePointer(int16_t v) {
  CheckMousePointer(v);
  mousePointer_ = v;
}

}  // namespace kv::sim
