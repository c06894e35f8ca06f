/*
 * Builds a QFont from a font description; the weight is clamped to Qt's 1…1000 first, so 0 becomes
 * 1.
 */
#include "qt/QtFonts.h"

#include <algorithm>

namespace kv::qt {

QFont ToQFont(const FontDescription& d) {
  QFont f;
  f.setFamily(QString::fromStdString(d.name));
  f.setPointSizeF(d.size);
  f.setWeight(static_cast<QFont::Weight>(std::clamp<int>(d.weight, 1, 1000)));
  f.setItalic(d.italic);
  f.setUnderline(d.underline);
  f.setStrikeOut(d.strikethrough);
  return f;
}

}  // namespace kv::qt
