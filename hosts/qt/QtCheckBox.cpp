#include "qt/QtCheckBox.h"

#include <QCheckBox>

#include "common/Error.h"
#include "qt/QtSurface.h"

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
    box->UserToggle();
  }
  // The whole box answers the mouse, not only the indicator and the text.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
}  // namespace

QtCheckBox::QtCheckBox(std::shared_ptr<QtContext> ctx, QtSurface& surface, QtControl& container,
                       host::Surface::Layout l, int16_t index)
    : QtControl(std::move(ctx), Kind::CheckBox, &surface, &container,
                new CheckBoxWidget(container.Widget()), l, index) {
  Realize();
}

QtCheckBox::QtCheckBox(const QtCheckBox& t, QWidget* widget, int16_t index)
    : QtControl(t, widget, index), caption_(t.caption_) {
  Apply<QCheckBox>([&](QCheckBox* w) { w->setText(QString::fromStdString(caption_)); });
  Realize();
}

std::unique_ptr<QtCheckBox> QtCheckBox::Clone(int16_t index) const {
  if (!Surface() || !Parent() || !Parent()->Widget()) Raise(errc::ObjectNotSet);
  return std::unique_ptr<QtCheckBox>(
      new QtCheckBox(*this, new CheckBoxWidget(Parent()->Widget()), index));
}

void QtCheckBox::SetCaption(std::string_view v) {
  if (v == caption_) return;
  caption_ = std::string(v);
  Apply<QCheckBox>([&](QCheckBox* w) { w->setText(QString::fromStdString(caption_)); });
}

void QtCheckBox::SetValue(int16_t v) {
  if (v < 0 || v > 2) Raise(errc::InvalidPropertyValue);
  if (v == value_) return;
  value_ = v;
  Apply<QCheckBox>([&](QCheckBox* w) { w->setCheckState(StateOf(v)); });
  RaiseClick();
}

bool QtCheckBox::UserKeyDown(int16_t keyCode, int16_t /*shift*/) {
  if (keyCode != host::key::Space) return false;
  UserToggle();
  return true;
}

}  // namespace kv::qt
