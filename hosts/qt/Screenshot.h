#pragma once

#include <QImage>

#include <string>

#include "common/host/Controls.h"

namespace kv::qt {

// Renders a control of the Qt platform (a surface with everything on it, or a single
// control) as it looks now, at the screen's device pixel ratio. Works with the offscreen
// platform and for a window that was never shown; a hidden child is left out, as on the
// screen. A null image for another platform's control or one whose widget is gone.
QImage Grab(host::Control& c);

// Writes Grab(c) to a PNG file; false when there is nothing to write or it cannot be
// written.
bool SaveScreenshot(host::Control& c, const std::string& path);

}  // namespace kv::qt
