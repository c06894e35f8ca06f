#pragma once

#include <memory>
#include <vector>

#include "common/host/Platform.h"
#include "common/host/PropertyPageSite.h"
#include "pages/PropertyPage.h"

namespace kv {

// The designer's property frame: a modal dialog that shows the page the first selected
// control names, with OK (apply when changed, then close), Cancel (discard) and Apply
// (enabled while the page has unapplied changes).
class PropertyFrame : public host::PropertyPageSite, private host::ControlListener {
 public:
  // Error 5 when nothing is selected or the first control names no page this library has.
  PropertyFrame(host::Platform& platform, std::vector<Ref<Object>> selected);
  ~PropertyFrame() override;

  // Shows the frame modally; returns when it has closed.
  void Show();

  // host::PropertyPageSite
  std::vector<Ref<Object>> SelectedControls() override { return selected_; }
  bool Changed() const override { return changed_; }
  void SetChanged(bool v) override;

  host::FormWindow& Window() const { return *window_; }
  host::CommandButton& OkButton() const { return *ok_; }
  host::CommandButton& CancelButton() const { return *cancel_; }
  host::CommandButton& ApplyButton() const { return *apply_; }
  PropertyPage& Page() const { return *page_; }
  // The page's own type, for tests that drive its controls.
  template <class P>
  P& PageAs() const {
    return dynamic_cast<P&>(*page_);
  }

 private:
  void Click(host::Control& sender) override;

  host::Platform& platform_;
  std::vector<Ref<Object>> selected_;
  bool changed_ = false;
  std::unique_ptr<host::FormWindow> window_;
  std::unique_ptr<host::PictureBox> pageArea_;
  std::unique_ptr<host::CommandButton> ok_, cancel_, apply_;
  Ref<PropertyPage> page_;
};

}  // namespace kv
