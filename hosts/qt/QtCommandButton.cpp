/*
 * Shows a model command button on a QPushButton whose clicked signal calls the control's Press.
 * Caption, picture and graphical-style changes all lead to ShowFace, which shows either the
 * picture's first image as an icon or the caption as text. Both constructors end with Realize. The
 * copy constructor that Clone uses calls ShowFace first, so the new element shows its template's
 * face.
 */
#include "qt/QtCommandButton.h"

#include <QPushButton>

#include "qt/QtPictures.h"

namespace kv::qt {

namespace {
QWidget* NewWidget(QWidget* parent) {
  auto* w = new QPushButton(parent);
  // Without this Qt would make a focused button the dialog's default for Return; only
  // ShowDefault's setDefault decides which button gets the heavier frame.
  w->setAutoDefault(false);
  QObject::connect(w, &QPushButton::clicked, w, [w] {
    // Once the control is gone its widget's link is cleared, so a late click finds no button and
    // is dropped.
    auto* button = dynamic_cast<QtCommandButton*>(QtControl::Of(w));
    if (!button) return;
    // The local copy of the context keeps it alive for the Dispatch even if Press destroys the
    // button and its own reference.
    const std::shared_ptr<QtContext> ctx = button->Context();
    QtContext::Dispatch dispatch(*ctx);
    button->Press();
  });
  return w;
}
}  // namespace

QtCommandButton::QtCommandButton(std::shared_ptr<QtContext> ctx, model::Surface& surface,
                                 model::Control& container, host::Surface::Layout l, int16_t index)
    : QtWidgetControl(std::move(ctx), NewWidget, surface, container, l, index) {
  Realize();
}

QtCommandButton::QtCommandButton(const QtCommandButton& t, int16_t index)
    : QtWidgetControl(t.Context(), NewWidget, static_cast<const model::CommandButton&>(t), index) {
  ShowFace();
  Realize();
}

std::unique_ptr<model::CommandButton> QtCommandButton::Clone(int16_t index) const {
  return std::unique_ptr<model::CommandButton>(new QtCommandButton(*this, index));
}

std::initializer_list<QPalette::ColorRole> QtCommandButton::ForeRoles() const {
  static constexpr std::initializer_list<QPalette::ColorRole> roles = {QPalette::ButtonText};
  return roles;
}

void QtCommandButton::ShowCaption() {
  // In graphical style the caption is not shown, so a caption change there has nothing to redraw.
  if (!Graphical()) ShowFace();
}

void QtCommandButton::ShowPicture() {
  if (Graphical()) ShowFace();
}

void QtCommandButton::ShowFace() {
  const Ref<kv::Picture> picture = Picture();
  const bool graphical = Graphical();
  const std::string caption = Caption();
  Apply<QPushButton>([&](QPushButton* w) {
    // The first image is taken as the largest. A graphical button without images shows neither
    // icon nor text.
    if (graphical && picture && !picture->Images().empty()) {
      const auto& largest = picture->Images().front();
      w->setText(QString());
      w->setIcon(ToQIcon(*picture));
      w->setIconSize(QSize(largest.width, largest.height));
    } else {
      w->setIcon(QIcon());
      w->setText(graphical ? QString() : QString::fromStdString(caption));
    }
  });
}

void QtCommandButton::ShowDefault() {
  const bool v = Default();
  Apply<QPushButton>([&](QPushButton* w) { w->setDefault(v); });
}

}  // namespace kv::qt
