/*
 * Converts between a form's client size and its outer size: the width gains kBorder on each side,
 * and the height gains the same plus kTitleBar. Modal shows are handed to the owning SimPlatform.
 */
#include "sim/SimForm.h"

#include <algorithm>

#include "common/Error.h"
#include "sim/SimPlatform.h"

namespace kv::sim {

SimForm::SimForm(SimPlatform& platform, host::Twips clientWidth, host::Twips clientHeight)
    : SimTopLevel(clientWidth + 2 * kBorder, clientHeight + 2 * kBorder + kTitleBar),
      platform_(platform) {
  // The base is already built from the outer size when this check raises for a negative client
  // size.
  if (clientWidth < 0 || clientHeight < 0) Raise(errc::InvalidPropertyValue);
}

host::Twips SimForm::ClientWidth() const {
  // Clamped at zero because the outer size can be set smaller than the frame. An outer width of
  // 1000 gives 1000 − 120 = 880.
  return std::max(0.0, Width() - 2 * kBorder);
}

host::Twips SimForm::ClientHeight() const {
  return std::max(0.0, Height() - 2 * kBorder - kTitleBar);
}

void SimForm::SetClientSize(host::Twips width, host::Twips height) {
  if (width < 0 || height < 0) Raise(errc::InvalidPropertyValue);
  Move(Left(), Top(), width + 2 * kBorder, height + 2 * kBorder + kTitleBar);
}

void SimForm::RunModal() {
  platform_.RunModal(*this);
}

}  // namespace kv::sim
