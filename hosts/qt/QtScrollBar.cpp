/*
 * Backs a scroll bar with a vertical QScrollBar. Each Show method copies one model setting to the
 * widget. The user's moves arrive through valueChanged and go to UserScroll inside a dispatch
 * scope, while the constructor, ShowRange and ShowValue block signals so their own changes are not
 * reported as the user's.
 */
#include "qt/QtScrollBar.h"

#include <QScrollBar>
#include <QSignalBlocker>

namespace kv::qt {

namespace {
QWidget* NewWidget(QWidget* parent) {
  auto* w = new QScrollBar(Qt::Vertical, parent);
  // Our own changes run with the signals blocked: what arrives here is the user's.
  QObject::connect(w, &QScrollBar::valueChanged, w, [w](int v) {
    auto* bar = dynamic_cast<QtScrollBar*>(QtControl::Of(w));
    if (!bar) return;
    const std::shared_ptr<QtContext> ctx = bar->Context();
    QtContext::Dispatch dispatch(*ctx);
    bar->UserScroll(v);
  });
  return w;
}
}  // namespace

QtScrollBar::QtScrollBar(std::shared_ptr<QtContext> ctx, model::Surface& surface,
                         model::Control& container, host::Surface::Layout l, int16_t index)
    : QtWidgetControl(std::move(ctx), NewWidget, surface, container, l, index) {
  // Range before value, so that setValue is not clamped by the widget's initial range.
  ShowRange();
  ShowValue();
  Apply<QScrollBar>([&](QScrollBar* w) {
    const QSignalBlocker block(w);
    w->setSingleStep(SmallChange());
    w->setPageStep(LargeChange());
  });
  Realize();
}

void QtScrollBar::ShowRange() {
  // With Min 10 and Max 0 the bar is inverted in look and controls, so 10 still sits at the top.
  const bool reversed = Min() > Max();
  Apply<QScrollBar>([&](QScrollBar* w) {
    const QSignalBlocker block(w);
    w->setRange(Low(), High());
    w->setInvertedAppearance(reversed);
    w->setInvertedControls(reversed);
  });
}

void QtScrollBar::ShowValue() {
  Apply<QScrollBar>([&](QScrollBar* w) {
    const QSignalBlocker block(w);
    w->setValue(Value());
  });
}

void QtScrollBar::ShowSmallChange() {
  Apply<QScrollBar>([&](QScrollBar* w) { w->setSingleStep(SmallChange()); });
}

void QtScrollBar::ShowLargeChange() {
  Apply<QScrollBar>([&](QScrollBar* w) { w->setPageStep(LargeChange()); });
}

}  // namespace kv::qt
