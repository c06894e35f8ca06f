#pragma once

namespace kv::qt {

// Makes the platform's controls known to Qt's accessibility as what they are. An option
// button presents itself as a radio button (Qt would call a button that keeps no
// exclusivity of its own a check box), on or off, named by the control's accessible name
// when it has one and by its caption otherwise. Installing twice does nothing more.
void InstallAccessibility();

}  // namespace kv::qt
