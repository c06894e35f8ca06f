/*
 * Shows a model frame on a clickable QGroupBox. Border style 1 draws the group box with the
 * caption as its title. Any other value gives a borderless frame that paints only its background
 * fill and has no title. ShowBorderStyle sets the title and the border together, so switching back
 * to bordered brings the caption back.
 */
#include "qt/QtFrame.h"

#include <QGroupBox>

#include "qt/Clickable.h"

namespace kv::qt {

namespace {
class FrameWidget : public Clickable<QGroupBox> {
 public:
  explicit FrameWidget(QWidget* parent) : Clickable<QGroupBox>(parent) {}
  void SetBorderless(bool v) {
    borderless_ = v;
    // Repaints at once so the border appears or disappears without waiting for another event.
    update();
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (!borderless_) QGroupBox::paintEvent(e);  // else only the filled background
  }

 private:
  bool borderless_ = false;
};

QWidget* NewWidget(QWidget* parent) {
  return new FrameWidget(parent);
}
}  // namespace

QtFrame::QtFrame(std::shared_ptr<QtContext> ctx, model::Surface& surface, model::Control& container,
                 host::Surface::Layout l, int16_t index)
    : QtWidgetControl(std::move(ctx), NewWidget, surface, container, l, index) {
  Realize();
}

void QtFrame::ShowCaption() {
  if (BorderStyle() != 1) return;  // a borderless frame shows no caption
  const QString title = QString::fromStdString(Caption());
  Apply<QGroupBox>([&](QGroupBox* w) { w->setTitle(title); });
}

void QtFrame::ShowBorderStyle() {
  const bool bordered = BorderStyle() == 1;
  const QString title = bordered ? QString::fromStdString(Caption()) : QString();
  Apply<FrameWidget>([&](FrameWidget* w) {
    w->setTitle(title);
    w->SetBorderless(!bordered);
  });
}

}  // namespace kv::qt
