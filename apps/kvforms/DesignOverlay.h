#pragma once

#include <QWidget>

#include <functional>
#include <string>

namespace kv::forms {

class FormHost;

// Lies over the form in design mode, as a designer's surface does: the controls under it
// draw but get no input. A click selects the control under the pointer (or the form), a
// drag moves the selected control on a 60-twip grid, Delete removes it.
class DesignOverlay : public QWidget {
 public:
  DesignOverlay(FormHost& host, QWidget* canvas);

  const std::string& Selected() const { return selected_; }
  void Select(const std::string& name);

  std::function<void(const std::string&)> onSelect;
  std::function<void(const std::string&)> onDelete;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QRect PixelsOf(const std::string& name) const;

  FormHost& host_;
  std::string selected_;
  bool dragging_ = false;
  QPoint dragFrom_;
  QPoint offset_;
};

}  // namespace kv::forms
