#include "qt/QtLine.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "qt/QtColors.h"
#include "qt/QtSurface.h"

namespace kv::qt {

namespace {
class LineWidget : public QWidget {
 public:
  explicit LineWidget(QWidget* parent) : QWidget(parent) {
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
}  // namespace

QtLine::QtLine(std::shared_ptr<QtContext> ctx, QtSurface& surface, QtControl& container,
               host::Surface::Layout l, int16_t index)
    : QtControl(std::move(ctx), Kind::Line, &surface, &container,
                new LineWidget(container.Widget()), l, index),
      x1_(l.left),
      y1_(l.top),
      x2_(l.left + l.width),
      y2_(l.top + l.height) {
  Realize();
  ShowPoints();
}

void QtLine::SetPoints(host::Twips x1, host::Twips y1, host::Twips x2, host::Twips y2) {
  if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_) return;
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  Place(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
  ShowPoints();
}

void QtLine::SetBorderColor(OleColor c) {
  if (c == borderColor_) return;
  borderColor_ = c;
  ShowPoints();
}

QRect QtLine::PixelRect() const {
  const QRect r = QtControl::PixelRect();
  return QRect(r.topLeft(), QSize(r.width() + 1, r.height() + 1));
}

void QtLine::ShowPoints() {
  const auto& c = *Context();
  const QPoint origin = QtControl::PixelRect().topLeft();
  const QPoint from = QPoint(c.ToPixels(x1_), c.ToPixels(y1_)) - origin;
  const QPoint to = QPoint(c.ToPixels(x2_), c.ToPixels(y2_)) - origin;
  const QColor color = ToQColor(borderColor_);
  Apply<LineWidget>([&](LineWidget* w) { w->Set(from, to, color); });
}

}  // namespace kv::qt
