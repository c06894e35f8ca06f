/*
 * The show is recorded first, then after each step (show, Activate, responder) the form is checked
 * for being destroyed or unloaded before it is unloaded here.
 */
#include "model/ScriptedForms.h"

#include <memory>

#include "model/Form.h"

namespace kv::model {

void ScriptedForms::Answer(Form& form, const std::function<void()>& show) {
  // An index, since shows nested inside show() may reallocate modal_.
  const size_t record = modal_.size();
  modal_.push_back({form.Caption(), false});
  const std::weak_ptr<void> alive = form.AliveToken();
  auto over = [&] { return alive.expired() || !form.IsShown(); };

  show();
  if (alive.expired()) return;
  form.Activated();
  if (over()) return;
  if (!responders_.empty()) {
    const Responder responder = std::move(responders_.front());
    responders_.pop_front();
    responder(form);
    if (over()) return;
  }
  form.Unload();
  modal_[record].closedByDefault = true;
}

}  // namespace kv::model
