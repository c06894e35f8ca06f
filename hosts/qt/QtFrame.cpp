#include "qt/QtFrame.h"

#include <QGroupBox>

#include "common/Error.h"
#include "qt/Clickable.h"
#include "qt/QtSurface.h"

namespace kv::qt {

namespace {
class FrameWidget : public Clickable<QGroupBox> {
 public:
  explicit FrameWidget(QWidget* parent) : Clickable<QGroupBox>(parent) {}
  void SetBorderless(bool v) {
    borderless_ = v;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (!borderless_) QGroupBox::paintEvent(e);  // else only the filled background
  }

 private:
  bool borderless_ = false;
};
}  // namespace

QtFrame::QtFrame(std::shared_ptr<QtContext> ctx, QtSurface& surface, QtControl& container,
                 host::Surface::Layout l, int16_t index)
    : QtControl(std::move(ctx), Kind::Frame, &surface, &container,
                new FrameWidget(container.Widget()), l, index) {
  Realize();
}

void QtFrame::SetCaption(std::string_view v) {
  if (v == caption_) return;
  caption_ = std::string(v);
  if (borderStyle_ == 1)
    Apply<QGroupBox>([&](QGroupBox* w) { w->setTitle(QString::fromStdString(caption_)); });
}

void QtFrame::SetBorderStyle(int16_t v) {
  if (v != 0 && v != 1) Raise(errc::InvalidPropertyValue);
  if (v == borderStyle_) return;
  borderStyle_ = v;
  Apply<FrameWidget>([&](FrameWidget* w) {
    w->setTitle(v == 1 ? QString::fromStdString(caption_) : QString());
    w->SetBorderless(v == 0);
  });
}

}  // namespace kv::qt
