#pragma once

#include <cmath>
#include <cstdint>

#include "common/host/Controls.h"
#include "qt/TextMeasureCache.h"
#include "qt/UnattendedScript.h"

namespace kv::qt {

// Counts the work that reaches Qt, so that tests and the benchmark can see that an
// assignment which changes nothing costs nothing.
struct QtCallCounter {
  uint64_t widgetCalls = 0;  // property changes handed to a widget
};

// What every control and surface of one platform shares: the twip scale, the call
// counter, the text measurement cache, the unattended-mode script and the depth of
// event dispatch from Qt.
class QtContext {
 public:
  explicit QtContext(double logicalDpi) : twipsPerPixel_(1440.0 / logicalDpi) {}

  // 15 at 96 dots per logical inch. Logical pixels are device independent, so a
  // screen scale factor changes device pixels, not this.
  double TwipsPerPixel() const { return twipsPerPixel_; }
  int ToPixels(host::Twips t) const { return static_cast<int>(std::lround(t / twipsPerPixel_)); }
  host::Twips ToTwips(double pixels) const { return pixels * twipsPerPixel_; }

  QtCallCounter& Counter() { return counter_; }
  TextMeasureCache& Measures() { return measures_; }
  UnattendedScript& Script() { return script_; }
  bool Unattended() const { return unattended_; }
  void SetUnattended(bool v) { unattended_ = v; }

  // Marks the time in which Qt is delivering an event or signal to us. A control
  // destroyed meanwhile leaves its widget to Qt's deferred deletion, because Qt may
  // still touch the widget after our handler returns.
  class Dispatch {
   public:
    explicit Dispatch(QtContext& c) : c_(c) { ++c_.dispatchDepth_; }
    ~Dispatch() { --c_.dispatchDepth_; }
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;

   private:
    QtContext& c_;
  };
  bool InDispatch() const { return dispatchDepth_ > 0; }

  // Marks the time in which we hand a change to Qt: focus moves that Qt makes on its own
  // meanwhile (the focused widget was hidden, disabled or re-parented) are not the user's.
  class Quiet {
   public:
    explicit Quiet(QtContext& c) : c_(c) { ++c_.quietDepth_; }
    ~Quiet() { --c_.quietDepth_; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

   private:
    QtContext& c_;
  };
  bool IsQuiet() const { return quietDepth_ > 0; }

 private:
  double twipsPerPixel_;
  QtCallCounter counter_;
  TextMeasureCache measures_;
  UnattendedScript script_;
  bool unattended_ = false;
  int dispatchDepth_ = 0;
  int quietDepth_ = 0;
};

}  // namespace kv::qt
