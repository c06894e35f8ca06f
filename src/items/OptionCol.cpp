#include "items/OptionCol.h"

#include "common/Conversions.h"

namespace kv {

OptionCol::OptionCol(host::Dialogs& dialogs) : ItemCollection(dialogs) {}

Ref<OptionCol> OptionCol::Create(host::Dialogs& dialogs) {
  return Ref<OptionCol>(new OptionCol(dialogs));
}

void OptionCol::NotifySelect(int16_t NewSelect) {
  if (inNotify_) return;
  inNotify_ = true;
  if (NewSelect > 0) {
    // Count is read once; each item cleared here calls back into NotifySelect, which the
    // guard turns into a no-op, so there is one pass and one Refresh. Nothing is raised
    // inside the pass, so the positions cannot shift under it.
    const int16_t count = Count();
    for (int32_t i = 1; i <= count; ++i)
      if (i != NewSelect) Members()[i - 1]->SetSelected(false);
  }
  // Released before the event: a Refresh listener may change the selection again.
  inNotify_ = false;
  RaiseEvent(&OptionColListener::Refresh, NewSelect);
}

int16_t OptionCol::IndexOfItem(const OptionItem* item) const {
  const int16_t count = Count();
  for (int32_t i = 1; i <= count; ++i)
    if (Members()[i - 1].Get() == item) return ToInt16(i);
  return 0;
}

}  // namespace kv
