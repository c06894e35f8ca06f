#pragma once

#include <QIcon>
#include <QImage>

#include "common/Picture.h"

namespace kv::qt {

// A picture's image as a Qt image (32-bit ARGB, the same pixels).
QImage ToQImage(const Picture::Image& image);
// Every size of a picture, for buttons that pick the size they draw.
QIcon ToQIcon(const Picture& picture);

}  // namespace kv::qt
