#pragma once

#include "common/Picture.h"

namespace kv {

// The component-wide picture slot through which a control hands its icon to the About
// dialog: set just before the dialog loads, set back to none once it has closed. Empty
// until then.
Ref<Picture>& AboutPicture();

}  // namespace kv
