#pragma once

#include "model/ScriptedBoxes.h"
#include "model/ScriptedForms.h"

namespace kv::qt {

// How modal boxes and forms behave when nobody sits at the screen (tests, CI, the
// offscreen platform): they are answered from a script or by their default and
// recorded, and never wait (see model::ScriptedBoxes and model::ScriptedForms).
class UnattendedScript : public model::ScriptedBoxes, public model::ScriptedForms {
 public:
  // Forgets the boxes and the modal forms shown so far.
  void ClearRecord() {
    ScriptedBoxes::ClearRecord();
    ScriptedForms::ClearRecord();
  }
};

}  // namespace kv::qt
