/*
 * One static slot for the whole program, built on the first call.
 */
#include "about/AboutPicture.h"

namespace kv {

Ref<Picture>& AboutPicture() {
  static Ref<Picture> slot;
  return slot;
}

}  // namespace kv
