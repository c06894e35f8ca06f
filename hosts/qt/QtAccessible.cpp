#include "qt/QtAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRadioButton>

#include "qt/QtControl.h"

namespace kv::qt {

namespace {

class OptionButtonAccessible : public QAccessibleWidget {
 public:
  explicit OptionButtonAccessible(QRadioButton* w)
      : QAccessibleWidget(w, QAccessible::RadioButton) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = Button()->isChecked();
    return s;
  }

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const QtControl* c = QtControl::Of(widget());
    if (c && !c->AccessibleName().empty()) return QString::fromStdString(c->AccessibleName());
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
  QRadioButton* Button() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* Interface(const QString& className, QObject* object) {
  if (className != QLatin1String("QRadioButton")) return nullptr;
  auto* w = qobject_cast<QRadioButton*>(object);
  const QtControl* c = QtControl::Of(w);
  if (!c || c->GetKind() != QtControl::Kind::OptionButton) return nullptr;
  return new OptionButtonAccessible(w);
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
