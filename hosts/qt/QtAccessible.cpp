#include "qt/QtAccessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>

#include "qt/QtControl.h"

namespace kv::qt {

namespace {

// A box or button of a list control: checkable, with its state, pressable, and named by
// the control's accessible name (the whole of a caption cut to fit) when it has one.
class ListButtonAccessible : public QAccessibleWidget {
 public:
  ListButtonAccessible(QAbstractButton* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = Button()->isChecked();
    return s;
  }

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const QtControl* c = QtControl::Of(widget());
    if (c && !c->Model().AccessibleName().empty())
      return QString::fromStdString(c->Model().AccessibleName());
    return Button()->text();
  }

  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << pressAction();
  }
  void doAction(const QString& name) override {
    if (name == pressAction()) {
      if (Button()->isEnabled()) Button()->click();  // as a user's click: through the control
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* Interface(const QString& className, QObject* object) {
  if (className != QLatin1String("QRadioButton") && className != QLatin1String("QCheckBox"))
    return nullptr;
  auto* w = qobject_cast<QAbstractButton*>(object);
  const QtControl* c = QtControl::Of(w);
  if (!c) return nullptr;
  switch (c->Model().GetKind()) {
    case model::Control::Kind::OptionButton:
      return new ListButtonAccessible(w, QAccessible::RadioButton);
    case model::Control::Kind::CheckBox:
      return new ListButtonAccessible(w, QAccessible::CheckBox);
    default:
      return nullptr;
  }
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(Interface);
    return true;
  }();
  (void)installed;
}

}  // namespace kv::qt
