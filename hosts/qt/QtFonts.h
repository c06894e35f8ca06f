#pragma once

#include <QFont>

#include "common/Font.h"

namespace kv::qt {

// The Qt font a font object describes: family, point size, weight (Qt's 1…1000 scale is
// the same as the automation weight), italic, underline and strikethrough. The
// character set has no Qt counterpart; the font database picks glyphs per character.
QFont ToQFont(const FontDescription& d);

}  // namespace kv::qt
