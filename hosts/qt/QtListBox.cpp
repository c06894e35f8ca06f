#include "qt/QtListBox.h"

#include <QListWidget>
#include <QSignalBlocker>

#include "common/Conversions.h"
#include "common/Error.h"
#include "qt/QtSurface.h"

namespace kv::qt {

namespace {
QString ToQ(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
}  // namespace

QtListBox::QtListBox(std::shared_ptr<QtContext> ctx, QtSurface& surface, QtControl& container,
                     host::Surface::Layout l, int16_t index)
    : QtControl(std::move(ctx), Kind::ListBox, &surface, &container,
                new QListWidget(container.Widget()), l, index) {
  Apply<QListWidget>([](QListWidget* w) {
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    // Our own changes run with the signals blocked: what arrives here is the user's.
    QObject::connect(w, &QListWidget::currentRowChanged, w, [w](int row) {
      auto* list = dynamic_cast<QtListBox*>(QtControl::Of(w));
      if (!list || row < 0 || row >= list->ListCount()) return;
      const std::shared_ptr<QtContext> ctx = list->Context();
      QtContext::Dispatch dispatch(*ctx);
      list->SetListIndex(static_cast<int16_t>(row));
    });
  });
  Realize();
}

std::initializer_list<QPalette::ColorRole> QtListBox::ForeRoles() const {
  static constexpr std::initializer_list<QPalette::ColorRole> roles = {QPalette::Text};
  return roles;
}

size_t QtListBox::At(int16_t i) const {
  if (i < 0 || static_cast<size_t>(i) >= entries_.size()) Raise(errc::InvalidProcedureCall);
  return static_cast<size_t>(i);
}

void QtListBox::AddItem(std::string_view text) {
  ToInt16(static_cast<int64_t>(entries_.size()) + 1);
  entries_.emplace_back(text);
  Apply<QListWidget>([&](QListWidget* w) {
    const QSignalBlocker block(w);
    w->addItem(ToQ(text));
  });
}

void QtListBox::RemoveItem(int16_t i) {
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(At(i)));
  if (i == listIndex_)
    listIndex_ = -1;
  else if (i < listIndex_)
    --listIndex_;
  Apply<QListWidget>([&](QListWidget* w) {
    const QSignalBlocker block(w);
    delete w->takeItem(i);
  });
  ShowSelection();
}

void QtListBox::Clear() {
  entries_.clear();
  listIndex_ = -1;
  Apply<QListWidget>([&](QListWidget* w) {
    const QSignalBlocker block(w);
    w->clear();
  });
}

std::string QtListBox::List(int16_t i) const {
  return entries_[At(i)];
}

void QtListBox::SetList(int16_t i, std::string_view text) {
  std::string& entry = entries_[At(i)];
  if (entry == text) return;
  entry = std::string(text);
  Apply<QListWidget>([&](QListWidget* w) { w->item(i)->setText(ToQ(text)); });
}

int16_t QtListBox::ListCount() const {
  return static_cast<int16_t>(entries_.size());
}

void QtListBox::SetListIndex(int16_t i) {
  if (i != -1) At(i);
  if (i == listIndex_) return;
  listIndex_ = i;
  ShowSelection();
  RaiseClick();
}

void QtListBox::ShowSelection() {
  Apply<QListWidget>([&](QListWidget* w) {
    const QSignalBlocker block(w);
    if (listIndex_ < 0) {
      w->setCurrentRow(-1);
      w->clearSelection();
    } else {
      w->setCurrentRow(listIndex_);
    }
  });
}

bool QtListBox::UserKeyDown(int16_t keyCode, int16_t /*shift*/) {
  const int count = ListCount();
  if (count == 0 || (keyCode != host::key::Up && keyCode != host::key::Down)) return false;
  int next = keyCode == host::key::Down ? listIndex_ + 1 : listIndex_ - 1;
  if (listIndex_ < 0) next = 0;
  if (next < 0) next = 0;
  if (next >= count) next = count - 1;
  SetListIndex(static_cast<int16_t>(next));
  return true;
}

}  // namespace kv::qt
