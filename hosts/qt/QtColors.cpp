#include "qt/QtColors.h"

#include <QApplication>

namespace kv::qt {

namespace {
struct RoleOf {
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};
// Indexed by the system colour's index (scroll bar 0 … menu bar 30).
constexpr QPalette::ColorGroup A = QPalette::Active;
constexpr RoleOf kRoles[] = {
    {A, QPalette::Mid},                          // 0 scroll bar
    {A, QPalette::Dark},                         // 1 desktop
    {A, QPalette::Highlight},                    // 2 active title bar
    {QPalette::Inactive, QPalette::Highlight},   // 3 inactive title bar
    {A, QPalette::Window},                       // 4 menu bar
    {A, QPalette::Base},                         // 5 window background
    {A, QPalette::Shadow},                       // 6 window frame
    {A, QPalette::WindowText},                   // 7 menu text
    {A, QPalette::Text},                         // 8 window text
    {A, QPalette::HighlightedText},              // 9 title bar text
    {A, QPalette::Button},                       // 10 active border
    {A, QPalette::Button},                       // 11 inactive border
    {A, QPalette::Mid},                          // 12 application workspace
    {A, QPalette::Highlight},                    // 13 highlight
    {A, QPalette::HighlightedText},              // 14 highlight text
    {A, QPalette::Button},                       // 15 button face
    {A, QPalette::Dark},                         // 16 button shadow
    {QPalette::Disabled, QPalette::Text},        // 17 grey text
    {A, QPalette::ButtonText},                   // 18 button text
    {QPalette::Inactive, QPalette::WindowText},  // 19 inactive title bar text
    {A, QPalette::Light},                        // 20 button highlight
    {A, QPalette::Shadow},                       // 21 3-D dark shadow
    {A, QPalette::Midlight},                     // 22 3-D light
    {A, QPalette::ToolTipText},                  // 23 tooltip text
    {A, QPalette::ToolTipBase},                  // 24 tooltip background
    {A, QPalette::Window},                       // 25 (unused index)
    {A, QPalette::Link},                         // 26 hot-tracked item
    {A, QPalette::Highlight},                    // 27 active title gradient
    {QPalette::Inactive, QPalette::Highlight},   // 28 inactive title gradient
    {A, QPalette::Highlight},                    // 29 menu highlight
    {A, QPalette::Window},                       // 30 menu bar
};
}  // namespace

bool SystemColorRole(uint8_t index, QPalette::ColorGroup& group, QPalette::ColorRole& role) {
  if (index >= std::size(kRoles) || index == 25) return false;
  group = kRoles[index].group;
  role = kRoles[index].role;
  return true;
}

QColor ToQColor(OleColor c) {
  if (color::IsSystem(c)) {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    if (!SystemColorRole(color::SystemIndex(c), group, role)) return QColor(Qt::black);
    return QApplication::palette().color(group, role);
  }
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

}  // namespace kv::qt
