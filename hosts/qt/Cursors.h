#pragma once

#include <Qt>

#include <cstdint>

namespace kv::qt {

// The Qt cursor a mouse pointer constant (host::pointer) stands for; the custom pointer
// is the pointing hand. False for a value that is no pointer constant.
bool CursorShapeOf(int16_t pointer, Qt::CursorShape& shape);

}  // namespace kv::qt
