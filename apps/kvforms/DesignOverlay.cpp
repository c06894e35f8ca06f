/*
 * Draws the selection frame over the design canvas and turns mouse and key input into selection,
 * moves and deletes on the FormHost. A press hit-tests the controls' twip rectangles converted to
 * pixels. A drag only shifts the drawn frame by a pixel offset. The release converts that offset
 * to twips, snaps it to the grid and moves the control through the host. onSelect fires after
 * every selection and every finished drag, so the owner can refresh the property list.
 */
#include "DesignOverlay.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "com/OleControl.h"
#include "forms/FormHost.h"

namespace kv::forms {

namespace {
constexpr int kGridTwips = 60;
int Px(int32_t twips) {
  return static_cast<int>(std::lround(twips / static_cast<double>(com::TwipsPerPixel)));
}
}  // namespace

DesignOverlay::DesignOverlay(FormHost& host, QWidget* canvas) : QWidget(canvas), host_(host) {
  setFocusPolicy(Qt::StrongFocus);
  // Without a background of its own, the overlay leaves the controls beneath it visible.
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(canvas->rect());
}

QRect DesignOverlay::PixelsOf(const std::string& name) const {
  const FormHost::Hosted* h = host_.Find(name);
  if (!h) return {};
  const FormControl& c = h->layout;
  return QRect(Px(c.left), Px(c.top), Px(c.width), Px(c.height));
}

void DesignOverlay::Select(const std::string& name) {
  // An unknown or empty name selects the form (""); a known name is stored as the host spells it.
  selected_ = host_.Find(name) ? host_.Find(name)->layout.name : std::string();
  update();
  if (onSelect) onSelect(selected_);
}

void DesignOverlay::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (selected_.empty()) return;
  // During a drag the frame follows the pointer through offset_, while the control itself stays
  // put until release.
  QRect r = PixelsOf(selected_).translated(offset_);
  if (r.isNull()) return;
  p.setPen(QPen(QColor(0, 84, 212), 1, Qt::DashLine));
  p.drawRect(r.adjusted(-1, -1, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 84, 212));
  for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(),
                              QPoint(r.center().x(), r.top()), QPoint(r.center().x(), r.bottom()),
                              QPoint(r.left(), r.center().y()), QPoint(r.right(), r.center().y())})
    p.drawRect(QRect(corner - QPoint(3, 3), QSize(6, 6)));
}

void DesignOverlay::mousePressEvent(QMouseEvent* e) {
  setFocus();
  std::string hit;
  // The control drawn last lies on top.
  for (const FormHost::Hosted& h : host_.Controls())
    if (PixelsOf(h.layout.name).contains(e->position().toPoint())) hit = h.layout.name;
  if (hit != selected_) Select(hit);
  dragging_ = !hit.empty() && e->button() == Qt::LeftButton;
  dragFrom_ = e->position().toPoint();
  offset_ = {};
}

void DesignOverlay::mouseMoveEvent(QMouseEvent* e) {
  if (!dragging_) return;
  offset_ = e->position().toPoint() - dragFrom_;
  update();
}

void DesignOverlay::mouseReleaseEvent(QMouseEvent*) {
  if (!dragging_) return;
  dragging_ = false;
  const FormHost::Hosted* h = host_.Find(selected_);
  if (h && !offset_.isNull()) {
    const auto snap = [](double twips) {
      // Rounds to the nearest multiple of 60 twips: 130 becomes 120, and 150 (2.5 steps) becomes
      // 180. Width and height are kept.
      return static_cast<int32_t>(std::lround(twips / kGridTwips) * kGridTwips);
    };
    const FormControl& c = h->layout;
    host_.MoveControl(selected_, snap(c.left + offset_.x() * com::TwipsPerPixel),
                      snap(c.top + offset_.y() * com::TwipsPerPixel), c.width, c.height);
  }
  offset_ = {};
  update();
  // Fires again so the property list shows the new Left and Top.
  if (onSelect) onSelect(selected_);
}

void DesignOverlay::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Delete && !selected_.empty() && onDelete) {
    onDelete(selected_);
    return;
  }
  // Keys other than Delete with a selection go to the default handling.
  QWidget::keyPressEvent(e);
}

}  // namespace kv::forms
