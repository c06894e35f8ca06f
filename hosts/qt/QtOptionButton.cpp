#include "qt/QtOptionButton.h"

#include <QRadioButton>

#include <algorithm>

#include "common/Error.h"
#include "qt/QtSurface.h"

namespace kv::qt {

namespace {
// A QRadioButton whose clicks go through its control (see QtOptionButton).
class OptionButtonWidget : public QRadioButton {
 public:
  explicit OptionButtonWidget(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }

 protected:
  void nextCheckState() override {
    auto* button = dynamic_cast<QtOptionButton*>(QtControl::Of(this));
    if (!button) return;
    const std::shared_ptr<QtContext> ctx = button->Context();
    QtContext::Dispatch dispatch(*ctx);
    button->SetValue(true);
  }
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
}  // namespace

QtOptionButton::QtOptionButton(std::shared_ptr<QtContext> ctx, QtSurface& surface,
                               QtControl& container, host::Surface::Layout l, int16_t index)
    : QtControl(std::move(ctx), Kind::OptionButton, &surface, &container,
                new OptionButtonWidget(container.Widget()), l, index) {
  Realize();
}

QtOptionButton::QtOptionButton(const QtOptionButton& t, QWidget* widget, int16_t index)
    : QtControl(t, widget, index), caption_(t.caption_) {
  Apply<QRadioButton>([&](QRadioButton* w) { w->setText(QString::fromStdString(caption_)); });
  Realize();
}

std::unique_ptr<QtOptionButton> QtOptionButton::Clone(int16_t index) const {
  if (!Surface() || !Parent() || !Parent()->Widget()) Raise(errc::ObjectNotSet);
  return std::unique_ptr<QtOptionButton>(
      new QtOptionButton(*this, new OptionButtonWidget(Parent()->Widget()), index));
}

void QtOptionButton::SetCaption(std::string_view v) {
  if (v == caption_) return;
  caption_ = std::string(v);
  Apply<QRadioButton>([&](QRadioButton* w) { w->setText(QString::fromStdString(caption_)); });
}

void QtOptionButton::Show(bool on) {
  Apply<QRadioButton>([&](QRadioButton* w) { w->setChecked(on); });
}

void QtOptionButton::SetValue(bool v) {
  if (v == value_) return;
  if (v) TurnOthersOff();
  value_ = v;
  Show(v);
  if (v) RaiseClick();
}

void QtOptionButton::TurnOthersOff() {
  if (!Surface() || !Parent()) return;
  for (QtControl* c : Surface()->ChildrenOf(*Parent(), Kind::OptionButton)) {
    auto* other = static_cast<QtOptionButton*>(c);
    if (other != this && other->value_) {
      other->value_ = false;
      other->Show(false);
    }
  }
}

void QtOptionButton::ContainerChanged() {
  if (value_) TurnOthersOff();
}

bool QtOptionButton::UserKeyDown(int16_t keyCode, int16_t /*shift*/) {
  if (keyCode == host::key::Space) {
    SetValue(true);
    return true;
  }
  int step = 0;
  if (keyCode == host::key::Down || keyCode == host::key::Right) step = 1;
  if (keyCode == host::key::Up || keyCode == host::key::Left) step = -1;
  if (step == 0 || !Surface() || !Parent()) return false;

  std::vector<QtControl*> group = Surface()->ChildrenOf(*Parent(), Kind::OptionButton);
  std::erase_if(group, [this](QtControl* c) { return c != this && !c->Usable(); });
  const auto self = std::find(group.begin(), group.end(), this);
  const auto n = static_cast<std::ptrdiff_t>(group.size());
  const std::ptrdiff_t at = ((self - group.begin()) + step + n) % n;
  auto* target = static_cast<QtOptionButton*>(group[static_cast<size_t>(at)]);
  if (target == this) return true;
  const std::weak_ptr<void> alive = target->AliveToken();
  Surface()->MoveFocus(target);
  if (!alive.expired()) target->SetValue(true);
  return true;
}

}  // namespace kv::qt
