/*
 * Keeps this module's counts of live objects and server locks as function-local statics, which
 * start at zero on first use.
 */
#include "com/ComObject.h"

namespace kv::com {

std::atomic<long>& ModuleObjects() {
  static std::atomic<long> count{0};
  return count;
}

std::atomic<long>& ModuleLocks() {
  static std::atomic<long> count{0};
  return count;
}

}  // namespace kv::com
