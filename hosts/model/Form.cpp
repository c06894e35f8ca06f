/*
 * Caption changes reach the platform hook only when the text differs; ShowModal refuses a form
 * already shown, and a user's close asks the listener before unloading.
 */
#include "model/Form.h"

#include "common/Error.h"

namespace kv::model {

namespace {
constexpr int32_t kFormAlreadyShown = 400;
}

Form::Form(host::Twips width, host::Twips height) : model::Surface(width, height, false) {}

void Form::SetCaption(std::string_view v) {
  if (v == caption_) return;
  caption_ = std::string(v);
  ShowCaption();
}

void Form::ShowModal() {
  if (IsShown()) Raise(kFormAlreadyShown, "Form already displayed; can't show modally");
  RunModal();
}

void Form::Unload() {
  if (!IsShown()) return;
  ForgetFocus();
  SetVisibleFlag(false);
  ShowUnloaded();
}

void Form::UserClose() {
  // QueryUnload may destroy the form; an expired token then skips Unload on the gone object.
  const std::weak_ptr<void> alive = AliveToken();
  if (Listener()) Listener()->QueryUnload();
  if (!alive.expired()) Unload();
}

void Form::Activated() {
  if (IsShown() && Listener()) Listener()->Activate();
}

}  // namespace kv::model
