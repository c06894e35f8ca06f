#include "sim/SimFrame.h"

#include "common/Error.h"

namespace kv::sim {

// Only 0 and 1 are accepted; any other value raises InvalidPropertyValue and leaves the style
// unchanged.
void SimFrame::SetBorderStyle(int16_t v) {
  if (v != 0 && v != 1) Raise(errc::InvalidPropertyValue);
  borderStyle_ = v;
}

}  // namespace kv::sim
