#include "qt/QtCommandButton.h"

#include <QPushButton>

#include <algorithm>

#include "common/Error.h"
#include "qt/QtPictures.h"
#include "qt/QtSurface.h"

namespace kv::qt {

namespace {
QPushButton* NewButton(QWidget* parent) {
  auto* w = new QPushButton(parent);
  w->setAutoDefault(false);
  QObject::connect(w, &QPushButton::clicked, w, [w] {
    auto* button = dynamic_cast<QtCommandButton*>(QtControl::Of(w));
    if (!button) return;
    const std::shared_ptr<QtContext> ctx = button->Context();
    QtContext::Dispatch dispatch(*ctx);
    button->Press();
  });
  return w;
}
}  // namespace

QtCommandButton::QtCommandButton(std::shared_ptr<QtContext> ctx, QtSurface& surface,
                                 QtControl& container, host::Surface::Layout l, int16_t index)
    : QtControl(std::move(ctx), Kind::CommandButton, &surface, &container,
                NewButton(container.Widget()), l, index) {
  Realize();
}

QtCommandButton::QtCommandButton(const QtCommandButton& t, QWidget* widget, int16_t index)
    : QtControl(t, widget, index),
      caption_(t.caption_),
      picture_(t.picture_),
      graphical_(t.graphical_) {
  ShowFace();
  Realize();
}

std::unique_ptr<QtCommandButton> QtCommandButton::Clone(int16_t index) const {
  if (!Surface() || !Parent() || !Parent()->Widget()) Raise(errc::ObjectNotSet);
  return std::unique_ptr<QtCommandButton>(
      new QtCommandButton(*this, NewButton(Parent()->Widget()), index));
}

std::initializer_list<QPalette::ColorRole> QtCommandButton::ForeRoles() const {
  static constexpr std::initializer_list<QPalette::ColorRole> roles = {QPalette::ButtonText};
  return roles;
}

void QtCommandButton::SetCaption(std::string_view v) {
  if (v == caption_) return;
  caption_ = std::string(v);
  if (!graphical_) ShowFace();
}

void QtCommandButton::SetPicture(Ref<kv::Picture> p) {
  if (p == picture_) return;
  picture_ = std::move(p);
  if (graphical_) ShowFace();
}

void QtCommandButton::SetGraphical(bool v) {
  if (v == graphical_) return;
  graphical_ = v;
  ShowFace();
}

void QtCommandButton::ShowFace() {
  Apply<QPushButton>([&](QPushButton* w) {
    if (graphical_ && picture_ && !picture_->Images().empty()) {
      const auto& largest = picture_->Images().front();
      w->setText(QString());
      w->setIcon(ToQIcon(*picture_));
      w->setIconSize(QSize(largest.width, largest.height));
    } else {
      w->setIcon(QIcon());
      w->setText(graphical_ ? QString() : QString::fromStdString(caption_));
    }
  });
}

void QtCommandButton::ShowDefault(bool v) {
  Apply<QPushButton>([&](QPushButton* w) { w->setDefault(v); });
}

void QtCommandButton::SetDefault(bool v) {
  if (v && Surface())
    for (QtControl* c : Surface()->ControlsOfKind(Kind::CommandButton)) {
      auto* other = static_cast<QtCommandButton*>(c);
      if (other != this && other->default_) {
        other->default_ = false;
        other->ShowDefault(false);
      }
    }
  if (v == default_) return;
  default_ = v;
  ShowDefault(v);  // Qt draws the default button's heavier frame
}

void QtCommandButton::SetCancel(bool v) {
  if (v && Surface())
    for (QtControl* c : Surface()->ControlsOfKind(Kind::CommandButton))
      static_cast<QtCommandButton*>(c)->cancel_ = false;
  cancel_ = v;
}

void QtCommandButton::Press() {
  if (Usable()) RaiseClick();
}

bool QtCommandButton::UserKeyDown(int16_t keyCode, int16_t /*shift*/) {
  if (keyCode != host::key::Space && keyCode != host::key::Return) return false;
  Press();
  return true;
}

}  // namespace kv::qt
