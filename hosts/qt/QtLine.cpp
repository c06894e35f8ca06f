/*
 * Draws a line control on a widget that spans the box around its two points. ShowPoints converts
 * both endpoints from twips to pixels relative to that box and repaints in BorderColor; it also
 * runs for colour changes.
 */
#include "qt/QtLine.h"

#include <QPainter>
#include <QWidget>

#include "qt/QtColors.h"

namespace kv::qt {

namespace {
class LineWidget : public QWidget {
 public:
  explicit LineWidget(QWidget* parent) : QWidget(parent) {
    // Mouse events pass through to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  void Set(QPoint from, QPoint to, QColor color) {
    from_ = from;
    to_ = to;
    color_ = color;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(color_, 1));
    p.drawLine(from_, to_);
  }

 private:
  QPoint from_, to_;
  QColor color_;
};

QWidget* NewWidget(QWidget* parent) {
  return new LineWidget(parent);
}
}  // namespace

QtLine::QtLine(std::shared_ptr<QtContext> ctx, model::Surface& surface, model::Control& container,
               host::Surface::Layout l, int16_t index)
    : QtWidgetControl(std::move(ctx), NewWidget, surface, container, l, index) {
  Realize();
  ShowPoints();
}

QRect QtLine::PixelRect() const {
  const QRect r = QtControl::PixelRect();
  // A 1-pixel pen at x = width needs one more column: a box 10 wide holds x 0..10 only as 11
  // pixels.
  return QRect(r.topLeft(), QSize(r.width() + 1, r.height() + 1));
}

void QtLine::ShowPoints() {
  const auto& c = *Context();
  // Same top-left as the widened rect; endpoints become widget-relative, so X1 at pixel 40 with an
  // origin at 30 draws at 10.
  const QPoint origin = QtControl::PixelRect().topLeft();
  const QPoint from = QPoint(c.ToPixels(X1()), c.ToPixels(Y1())) - origin;
  const QPoint to = QPoint(c.ToPixels(X2()), c.ToPixels(Y2())) - origin;
  const QColor color = ToQColor(BorderColor());
  Apply<LineWidget>([&](LineWidget* w) { w->Set(from, to, color); });
}

}  // namespace kv::qt
