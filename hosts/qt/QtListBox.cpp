/*
 * Backs a list box with a single-selection QListWidget. Model changes reach the widget through the
 * Show methods, which block its signals, so only a user's row change reaches the connected
 * handler. That handler selects the entry in the model inside a dispatch scope.
 */
#include "qt/QtListBox.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace kv::qt {

namespace {
QString ToQ(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QWidget* NewWidget(QWidget* parent) {
  auto* w = new QListWidget(parent);
  w->setSelectionMode(QAbstractItemView::SingleSelection);
  // Our own changes run with the signals blocked: what arrives here is the user's.
  QObject::connect(w, &QListWidget::currentRowChanged, w, [w](int row) {
    // Qt reports -1 when there is no current row; that row and any row beyond the model's count
    // are ignored.
    auto* list = dynamic_cast<QtListBox*>(QtControl::Of(w));
    if (!list || row < 0 || row >= list->ListCount()) return;
    // The local copy of the shared context keeps it alive for the dispatch scope while
    // SetListIndex runs.
    const std::shared_ptr<QtContext> ctx = list->Context();
    QtContext::Dispatch dispatch(*ctx);
    list->SetListIndex(static_cast<int16_t>(row));
  });
  return w;
}
}  // namespace

QtListBox::QtListBox(std::shared_ptr<QtContext> ctx, model::Surface& surface,
                     model::Control& container, host::Surface::Layout l, int16_t index)
    : QtWidgetControl(std::move(ctx), NewWidget, surface, container, l, index) {
  Realize();
}

std::initializer_list<QPalette::ColorRole> QtListBox::ForeRoles() const {
  // Static storage: a returned initializer_list refers to its backing array, which must outlive
  // the call.
  static constexpr std::initializer_list<QPalette::ColorRole> roles = {QPalette::Text};
  return roles;
}

void QtListBox::ShowAdded(int16_t i) {
  const QString text = ToQ(List(i));
  Apply<QListWidget>([&](QListWidget* w) {
    const QSignalBlocker block(w);
    w->addItem(text);
  });
}

void QtListBox::ShowRemoved(int16_t i) {
  Apply<QListWidget>([&](QListWidget* w) {
    const QSignalBlocker block(w);
    delete w->takeItem(i);
  });
}

void QtListBox::ShowEntry(int16_t i) {
  const QString text = ToQ(List(i));
  Apply<QListWidget>([&](QListWidget* w) { w->item(i)->setText(text); });
}

void QtListBox::ShowCleared() {
  Apply<QListWidget>([&](QListWidget* w) {
    const QSignalBlocker block(w);
    w->clear();
  });
}

// A negative ListIndex clears both the current row and the selection; otherwise the current row
// moves with signals still blocked.
void QtListBox::ShowSelection() {
  const int16_t selected = ListIndex();
  Apply<QListWidget>([&](QListWidget* w) {
    const QSignalBlocker block(w);
    if (selected < 0) {
      w->setCurrentRow(-1);
      w->clearSelection();
    } else {
      w->setCurrentRow(selected);
    }
  });
}

}  // namespace kv::qt
