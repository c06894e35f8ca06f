#pragma once

#include <QDialog>

#include <memory>
#include <string>

class QPushButton;
class QTabWidget;

namespace kv::forms {

class FormHost;
class PageHost;

// The designer's property frame: the page the selected control names, on a tab with the
// page's title, and OK (apply when changed, then close), Cancel and Apply (enabled while
// the page holds changes not yet applied).
class PropertyFrameDialog : public QDialog {
 public:
  // FormError when the page cannot be made.
  PropertyFrameDialog(FormHost& host, const std::string& control, QWidget* parent);
  ~PropertyFrameDialog() override;

  // Applies the page's changes; false (and `onError` told) when the page refused.
  bool Apply();
  void accept() override;

  std::function<void(const std::string&)> onError;

 private:
  void UpdateButtons();

  std::unique_ptr<PageHost> page_;
  QWidget* area_ = nullptr;
  QPushButton* apply_ = nullptr;
};

}  // namespace kv::forms
