#pragma once

#include <QColor>
#include <QPalette>

#include "common/Color.h"

namespace kv::qt {

// An automation colour as Qt draws it: an RGB value as it stands, a system colour as the
// application palette's colour for the role its index names (button face is the Button
// role, button text ButtonText, window Base, window text Text, grey text the disabled
// Text, and so on). An index that names no system colour gives black.
QColor ToQColor(OleColor c);

// The palette role and group a system colour index stands for; false for an unknown index.
bool SystemColorRole(uint8_t index, QPalette::ColorGroup& group, QPalette::ColorRole& role);

}  // namespace kv::qt
