/*
 * Backs an option button with a QRadioButton whose own toggling is replaced: nextCheckState hands
 * the click to the model's UserClick, and ShowValue writes the checked state back from the model.
 * Clone builds a copy with a new index that shares the original's context.
 */
#include "qt/QtOptionButton.h"

#include <QRadioButton>

namespace kv::qt {

namespace {
// A QRadioButton whose clicks go through its control (see QtOptionButton).
class OptionButtonWidget : public QRadioButton {
 public:
  // Off so that checking one button never unchecks its siblings without the model knowing.
  explicit OptionButtonWidget(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }

 protected:
  void nextCheckState() override {
    auto* button = dynamic_cast<QtOptionButton*>(QtControl::Of(this));
    if (!button) return;
    const std::shared_ptr<QtContext> ctx = button->Context();
    QtContext::Dispatch dispatch(*ctx);
    button->UserClick();
  }
  // Anywhere inside the widget counts as a hit, not only the indicator and text.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

QWidget* NewWidget(QWidget* parent) {
  return new OptionButtonWidget(parent);
}
}  // namespace

QtOptionButton::QtOptionButton(std::shared_ptr<QtContext> ctx, model::Surface& surface,
                               model::Control& container, host::Surface::Layout l, int16_t index)
    : QtWidgetControl(std::move(ctx), NewWidget, surface, container, l, index) {
  Realize();
}

QtOptionButton::QtOptionButton(const QtOptionButton& t, int16_t index)
    : QtWidgetControl(t.Context(), NewWidget, static_cast<const model::OptionButton&>(t), index) {
  // The copy's caption goes to its new widget before it is realized.
  ShowCaption();
  Realize();
}

std::unique_ptr<model::OptionButton> QtOptionButton::Clone(int16_t index) const {
  return std::unique_ptr<model::OptionButton>(new QtOptionButton(*this, index));
}

void QtOptionButton::ShowCaption() {
  const QString text = QString::fromStdString(Caption());
  Apply<QRadioButton>([&](QRadioButton* w) { w->setText(text); });
}

void QtOptionButton::ShowValue() {
  const bool on = Value();
  Apply<QRadioButton>([&](QRadioButton* w) { w->setChecked(on); });
}

}  // namespace kv::qt
