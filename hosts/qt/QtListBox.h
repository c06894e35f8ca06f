#pragma once

#include <initializer_list>
#include <memory>

#include "model/ListBox.h"
#include "qt/QtWidgetControl.h"

namespace kv::qt {

// A single-selection, unsorted list box on a QListWidget. The user's choice of a row
// selects the model's entry.
class QtListBox : public QtWidgetControl<model::ListBox> {
 public:
  QtListBox(std::shared_ptr<QtContext> ctx, model::Surface& surface, model::Control& container,
            host::Surface::Layout l, int16_t index);

 protected:
  QPalette::ColorRole BackRole() const override { return QPalette::Base; }
  std::initializer_list<QPalette::ColorRole> ForeRoles() const override;
  void ShowAdded(int16_t i) override;
  void ShowRemoved(int16_t i) override;
  void ShowEntry(int16_t i) override;
  void ShowCleared() override;
  void ShowSelection() override;
};

}  // namespace kv::qt
