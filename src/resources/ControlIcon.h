#pragma once

#include "common/Picture.h"

namespace kv::resources {

// The controls' icon, which they hand to the About dialog: a ruled memo sheet with the
// red word MEMO, as a 32 x 32 and a 16 x 16 image (largest first) in 16 colours. Every
// call returns the same picture.
Ref<Picture> ControlIcon();

}  // namespace kv::resources
