#include "qt/QtControl.h"

#include <QVariant>

#include "common/host/Platform.h"
#include "qt/Cursors.h"
#include "qt/QtColors.h"
#include "qt/QtFonts.h"

namespace kv::qt {

namespace {
// The widget's link back to its control; cleared when the control goes.
constexpr char kControlProperty[] = "kvControl";
}  // namespace

QtControl::QtControl(std::shared_ptr<QtContext> ctx, QWidget* widget)
    : ctx_(std::move(ctx)), widget_(widget) {
  widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
}

QtControl::~QtControl() {
  if (QWidget* w = widget_) {
    w->setProperty(kControlProperty, QVariant());
    QtContext::Quiet quiet(*ctx_);
    if (ctx_->InDispatch()) {
      // Qt may still be inside this widget's own event handling.
      w->hide();
      w->deleteLater();
    } else {
      delete w;
    }
  }
}

QtControl* QtControl::Of(const QObject* widget) {
  if (!widget) return nullptr;
  return static_cast<QtControl*>(widget->property(kControlProperty).value<void*>());
}

QWidget* QtControl::WidgetOf(const model::Control& c) {
  const auto* q = dynamic_cast<const QtControl*>(&c);
  return q ? q->Widget() : nullptr;
}

void QtControl::Realize() {
  QWidget* w = widget_;
  if (!w) return;
  const model::Control& m = Model();
  if (m.HasFont() && m.Font()) ApplyFont();  // an array element starts with its template's
  QtContext::Quiet quiet(*ctx_);
  const Qt::FocusPolicy policy = m.TakesFocus() ? Qt::StrongFocus : Qt::NoFocus;
  if (w->focusPolicy() != policy) w->setFocusPolicy(policy);
  if (m.HasColours()) {
    // Both colours in one palette: every palette change costs Qt a round of events.
    QPalette p = w->palette();
    PaintBack(p);
    PaintFore(p);
    w->setPalette(p);
    w->setAutoFillBackground(true);
  }
  if (m.GetKind() != model::Control::Kind::Surface) {
    ApplyGeometry();
    w->setVisible(m.Visible());
  }
  if (m.GetKind() != model::Control::Kind::Line) {
    if (!m.Enabled()) w->setEnabled(false);
    if (!m.ToolTipText().empty()) w->setToolTip(QString::fromStdString(m.ToolTipText()));
  }
}

QRect QtControl::PixelRect() const {
  // Edges are rounded, not sizes, so that boxes that meet in twips meet in pixels.
  const host::Surface::Layout g = Model().Placement();
  const int x = ctx_->ToPixels(g.left);
  const int y = ctx_->ToPixels(g.top);
  return QRect(x, y, ctx_->ToPixels(g.left + g.width) - x, ctx_->ToPixels(g.top + g.height) - y);
}

void QtControl::ApplyGeometry() {
  const QRect r = PixelRect();
  if (r == applied_) return;
  applied_ = r;
  Apply([&](QWidget* w) { w->setGeometry(r); });
}

void QtControl::ApplyVisible() {
  const bool v = Model().Visible();
  Apply([&](QWidget* w) { w->setVisible(v); });
}

void QtControl::ApplyEnabled() {
  const bool v = Model().Enabled();
  Apply([&](QWidget* w) { w->setEnabled(v); });
}

void QtControl::ApplyToolTip() {
  const QString tip = QString::fromStdString(Model().ToolTipText());
  Apply([&](QWidget* w) { w->setToolTip(tip); });
}

std::initializer_list<QPalette::ColorRole> QtControl::ForeRoles() const {
  static constexpr std::initializer_list<QPalette::ColorRole> roles = {QPalette::WindowText};
  return roles;
}

void QtControl::PaintBack(QPalette& p) const {
  p.setColor(BackRole(), ToQColor(Model().BackColor()));
}

void QtControl::PaintFore(QPalette& p) const {
  // The disabled group keeps the style's grey, as a disabled control shows.
  const QColor c = ToQColor(Model().ForeColor());
  for (QPalette::ColorRole role : ForeRoles()) {
    p.setColor(QPalette::Active, role, c);
    p.setColor(QPalette::Inactive, role, c);
  }
}

void QtControl::ApplyBackColor() {
  Apply([&](QWidget* w) {
    QPalette p = w->palette();
    PaintBack(p);
    w->setPalette(p);
    w->setAutoFillBackground(true);
  });
}

void QtControl::ApplyForeColor() {
  Apply([&](QWidget* w) {
    QPalette p = w->palette();
    PaintFore(p);
    w->setPalette(p);
  });
}

void QtControl::ApplyFont() {
  // Another object with the same description draws the same: nothing to hand over.
  const FontDescription& d = Model().Font()->Get();
  if (appliedFont_ && *appliedFont_ == d) return;
  appliedFont_ = d;
  const QFont qf = ToQFont(*appliedFont_);
  Apply([&](QWidget* w) { w->setFont(qf); });
  FontApplied();
}

void QtControl::ApplyContainer() {
  const model::Control* holder = Model().Parent();
  QWidget* parent = holder ? WidgetOf(*holder) : nullptr;
  if (!parent) return;
  const bool visible = Model().Visible();
  Apply([&](QWidget* w) {
    w->setParent(parent);  // hides the widget
    w->setGeometry(applied_);
    w->setVisible(visible);
  });
}

void QtControl::ApplyMousePointer(int16_t pointer) {
  Qt::CursorShape shape = Qt::ArrowCursor;
  CursorShapeOf(pointer, shape);
  Apply([&](QWidget* w) {
    if (pointer == host::pointer::Default)
      w->unsetCursor();
    else
      w->setCursor(shape);
  });
}

}  // namespace kv::qt
