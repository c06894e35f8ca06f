/*
 * UserMode raises the error set by FailUserMode before it answers.
 */
#include "sim/SimClientSite.h"

#include "common/Error.h"

namespace kv::sim {

bool SimClientSite::UserMode() {
  if (userModeError_) Raise(*userModeError_);
  return userMode_;
}

}  // namespace kv::sim
