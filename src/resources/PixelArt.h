#pragma once

#include <initializer_list>
#include <string_view>

#include "common/Picture.h"

namespace kv::resources {

// Turns rows of characters into an image, one character a pixel, each a colour of the
// 16-colour palette the icons are drawn in:
//   '.' transparent  'K' black  'W' white  'R' red  'B' blue  'G' grey  'S' silver
// A short row is padded with transparent pixels. Raises error 5 for another character
// or a row longer than the width: pictures are drawn once and wrong art must not ship.
Picture::Image PixelArt(int width, int height, std::initializer_list<std::string_view> rows);

}  // namespace kv::resources
