#pragma once

#include "common/Picture.h"

namespace kv {

// The pictures of the page's move buttons: a black arrow on a transparent 32 × 32 icon.
Ref<Picture> UpArrowPicture();
Ref<Picture> DownArrowPicture();

}  // namespace kv
