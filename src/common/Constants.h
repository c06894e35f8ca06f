#pragma once

#include <cstdint>

namespace kv {

// Border styles of the two list controls.
enum BorderStyleConstants : int32_t { bdrNone = 0, bdrFixedSingle = 1 };

}  // namespace kv
