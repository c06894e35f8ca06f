#pragma once

#include "common/Picture.h"

namespace kv::resources {

// The pointing-hand mouse pointer shown over the About dialog's web link (the platforms'
// custom pointer): a 32 x 32 image; the pointer's hot spot is the fingertip.
Ref<Picture> HandCursor();
inline constexpr int HandCursorHotSpotX = 6;
inline constexpr int HandCursorHotSpotY = 0;

}  // namespace kv::resources
