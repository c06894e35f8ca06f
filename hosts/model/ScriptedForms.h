#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/host/Surface.h"

namespace kv::model {

class Form;

// Modal forms when nobody sits at the screen: the show is recorded and the platform shows
// the form; the form hears Activate; if it is still shown then, the next responder
// scripted with ScriptModal acts on it as a person would; if there is none, or the form
// is still shown after it, the form is unloaded (the default answer) and the record says
// so. Nothing waits.
class ScriptedForms {
 public:
  struct ModalShow {
    std::string caption;           // as the form read when it was shown
    bool closedByDefault = false;  // nobody closed it: the platform unloaded it
  };
  using Responder = std::function<void(host::FormWindow&)>;

  // The next modal form that is still shown after its Activate is handed to `responder`.
  void ScriptModal(Responder responder) { responders_.push_back(std::move(responder)); }
  // Every modal show, in order.
  const std::vector<ModalShow>& ModalForms() const { return modal_; }
  void ClearRecord() { modal_.clear(); }

  // Runs the modal show of `form` (see above); `show` puts its window on the screen.
  void Answer(Form& form, const std::function<void()>& show);

 private:
  std::deque<Responder> responders_;
  std::vector<ModalShow> modal_;
};

}  // namespace kv::model
