#pragma once

#include <gtest/gtest.h>

#include <QWidget>

#include <functional>
#include <memory>
#include <ostream>

#include "common/Error.h"
#include "qt/QtPlatform.h"
#include "qt/QtUser.h"

// Readable failures for Qt's geometry types.
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* os) {
  *os << "QSize(" << s.width() << ", " << s.height() << ")";
}

namespace kv::qt::testing {

// A Qt platform in unattended mode with a user control surface of 4800 × 3600 twips
// (320 × 240 pixels at 96 DPI) on the (offscreen) screen.
class QtFixture : public ::testing::Test {
 protected:
  QtFixture() : surface_(platform_.CreateUserControl(4800, 3600)) {
    platform_.SetUnattended(true);
    QtUser::Show(*surface_);
  }
  host::UserControlSurface& S() { return *surface_; }
  static QWidget* W(host::Control& c) { return QtPlatform::WidgetOf(c); }
  uint64_t Calls() const { return platform_.Counter().widgetCalls; }

  QtPlatform platform_;
  std::unique_ptr<host::UserControlSurface> surface_;
};

// The error number a call raises, 0 when it succeeds.
inline int32_t ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Error& e) {
    return e.Number();
  }
  return 0;
}

}  // namespace kv::qt::testing
