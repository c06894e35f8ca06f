#include "qt/QtScrollBar.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

#include "common/Error.h"
#include "qt/QtSurface.h"

namespace kv::qt {

QtScrollBar::QtScrollBar(std::shared_ptr<QtContext> ctx, QtSurface& surface, QtControl& container,
                         host::Surface::Layout l, int16_t index)
    : QtControl(std::move(ctx), Kind::ScrollBar, &surface, &container,
                new QScrollBar(Qt::Vertical, container.Widget()), l, index) {
  Apply<QScrollBar>([&](QScrollBar* w) {
    // Our own changes run with the signals blocked: what arrives here is the user's.
    QObject::connect(w, &QScrollBar::valueChanged, w, [w](int v) {
      auto* bar = dynamic_cast<QtScrollBar*>(QtControl::Of(w));
      if (!bar) return;
      const std::shared_ptr<QtContext> ctx = bar->Context();
      QtContext::Dispatch dispatch(*ctx);
      bar->UserScroll(v);
    });
  });
  ShowRange();
  ShowValue();
  Apply<QScrollBar>([&](QScrollBar* w) {
    const QSignalBlocker block(w);
    w->setSingleStep(smallChange_);
    w->setPageStep(largeChange_);
  });
  Realize();
}

void QtScrollBar::ShowRange() {
  // Qt's range runs from low to high; a reversed bar is drawn upside down, so that Min
  // stays at the top.
  Apply<QScrollBar>([&](QScrollBar* w) {
    const QSignalBlocker block(w);
    w->setRange(Low(), High());
    w->setInvertedAppearance(min_ > max_);
    w->setInvertedControls(min_ > max_);
  });
}

void QtScrollBar::ShowValue() {
  Apply<QScrollBar>([&](QScrollBar* w) {
    const QSignalBlocker block(w);
    w->setValue(value_);
  });
}

void QtScrollBar::SetMin(int16_t v) {
  if (v == min_) return;
  min_ = v;
  ShowRange();
  UserScroll(value_);
}

void QtScrollBar::SetMax(int16_t v) {
  if (v == max_) return;
  max_ = v;
  ShowRange();
  UserScroll(value_);
}

void QtScrollBar::SetValue(int16_t v) {
  if (v < Low() || v > High()) Raise(errc::InvalidPropertyValue);
  if (v == value_) return;
  value_ = v;
  ShowValue();
  RaiseChange();
}

void QtScrollBar::SetSmallChange(int16_t v) {
  if (v < 1) Raise(errc::InvalidPropertyValue);
  if (v == smallChange_) return;
  smallChange_ = v;
  Apply<QScrollBar>([&](QScrollBar* w) { w->setSingleStep(v); });
}

void QtScrollBar::SetLargeChange(int16_t v) {
  if (v < 1) Raise(errc::InvalidPropertyValue);
  if (v == largeChange_) return;
  largeChange_ = v;
  Apply<QScrollBar>([&](QScrollBar* w) { w->setPageStep(v); });
}

void QtScrollBar::UserScroll(int v) {
  SetValue(static_cast<int16_t>(std::clamp(v, Low(), High())));
}

bool QtScrollBar::UserKeyDown(int16_t keyCode, int16_t /*shift*/) {
  // Towards Max is down the bar, whichever of Min and Max is the larger.
  const int down = max_ >= min_ ? 1 : -1;
  switch (keyCode) {
    case host::key::Down:
      UserScroll(value_ + down * smallChange_);
      return true;
    case host::key::Up:
      UserScroll(value_ - down * smallChange_);
      return true;
    case host::key::PageDown:
      UserScroll(value_ + down * largeChange_);
      return true;
    case host::key::PageUp:
      UserScroll(value_ - down * largeChange_);
      return true;
    default:
      return false;
  }
}

}  // namespace kv::qt
