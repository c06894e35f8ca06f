#include "qt/QtCheckBox.h"

#include <QCheckBox>

namespace kv::qt {

namespace {
Qt::CheckState StateOf(int16_t v) {
  return v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}

// A QCheckBox whose clicks go through its control, so that the value cycles 0/1 as the
// platform's boxes do (never into the partly checked state) and Click follows at once.
class CheckBoxWidget : public QCheckBox {
 public:
  explicit CheckBoxWidget(QWidget* parent) : QCheckBox(parent) {}

 protected:
  void nextCheckState() override {
    auto* box = dynamic_cast<QtCheckBox*>(QtControl::Of(this));
    if (!box) return;
    const std::shared_ptr<QtContext> ctx = box->Context();
    QtContext::Dispatch dispatch(*ctx);
    box->UserClick();
  }
  // The whole box answers the mouse, not only the indicator and the text.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

QWidget* NewWidget(QWidget* parent) {
  return new CheckBoxWidget(parent);
}
}  // namespace

QtCheckBox::QtCheckBox(std::shared_ptr<QtContext> ctx, model::Surface& surface,
                       model::Control& container, host::Surface::Layout l, int16_t index)
    : QtWidgetControl(std::move(ctx), NewWidget, surface, container, l, index) {
  Realize();
}

QtCheckBox::QtCheckBox(const QtCheckBox& t, int16_t index)
    : QtWidgetControl(t.Context(), NewWidget, static_cast<const model::CheckBox&>(t), index) {
  ShowCaption();
  Realize();
}

std::unique_ptr<model::CheckBox> QtCheckBox::Clone(int16_t index) const {
  return std::unique_ptr<model::CheckBox>(new QtCheckBox(*this, index));
}

void QtCheckBox::ShowCaption() {
  const QString text = QString::fromStdString(Caption());
  Apply<QCheckBox>([&](QCheckBox* w) { w->setText(text); });
}

void QtCheckBox::ShowValue() {
  const Qt::CheckState state = StateOf(Value());
  Apply<QCheckBox>([&](QCheckBox* w) { w->setCheckState(state); });
}

}  // namespace kv::qt
