#include "qt/QtControl.h"

#include <QVariant>

#include "common/Error.h"
#include "common/host/Platform.h"
#include "qt/QtColors.h"
#include "qt/QtFonts.h"
#include "qt/QtSurface.h"

namespace kv::qt {

namespace {
// The widget's link back to its control; cleared when the control goes.
constexpr char kControlProperty[] = "kvControl";

void CheckSize(host::Twips width, host::Twips height) {
  if (width < 0 || height < 0) Raise(errc::InvalidPropertyValue);
}
}  // namespace

QtControl::QtControl(std::shared_ptr<QtContext> ctx, Kind kind, QtSurface* surface,
                     QtControl* container, QWidget* widget, host::Surface::Layout l, int16_t index)
    : ctx_(std::move(ctx)),
      kind_(kind),
      surface_(surface),
      container_(container),
      widget_(widget),
      index_(index),
      group_(ctx_->NextGroup()),
      left_(l.left),
      top_(l.top),
      width_(l.width),
      height_(l.height),
      backColor_(kind == Kind::ListBox ? color::Window : color::ButtonFace),
      foreColor_(kind == Kind::ListBox ? color::WindowText : color::ButtonText) {
  widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
  if (surface_) surface_->Register(this);
}

QtControl::QtControl(const QtControl& t, QWidget* widget, int16_t index)
    : ctx_(t.ctx_),
      kind_(t.kind_),
      surface_(t.surface_),
      container_(t.container_),
      widget_(widget),
      index_(index),
      group_(t.group_),
      left_(t.left_),
      top_(t.top_),
      width_(t.width_),
      height_(t.height_),
      visible_(false),
      enabled_(t.enabled_),
      toolTip_(t.toolTip_),
      backColor_(t.backColor_),
      foreColor_(t.foreColor_) {
  widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
  life_->events = t.life_->events;  // the array's handlers hear every element
  if (surface_) surface_->Register(this);
  if (t.font_) SetFont(t.font_);
}

QtControl::~QtControl() {
  // A handler still running for this control (it unloaded its own sender) skips the
  // listeners it has not reached yet.
  life_->events = EventSource<host::ControlListener>{};
  if (font_) font_->RemoveListener(this);
  if (surface_ && kind_ != Kind::Surface) surface_->Unregister(this);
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

void QtControl::Realize() {
  QWidget* w = widget_;
  if (!w) return;
  QtContext::Quiet quiet(*ctx_);
  const Qt::FocusPolicy policy = TakesFocus() ? Qt::StrongFocus : Qt::NoFocus;
  if (w->focusPolicy() != policy) w->setFocusPolicy(policy);
  if (HasColours()) {
    // Both colours in one palette: every palette change costs Qt a round of events.
    QPalette p = w->palette();
    PaintBack(p);
    PaintFore(p);
    w->setPalette(p);
    w->setAutoFillBackground(true);
  }
  if (kind_ != Kind::Surface) {
    ApplyGeometry();
    w->setVisible(visible_);
  }
  if (!enabled_) w->setEnabled(false);
  if (!toolTip_.empty()) w->setToolTip(QString::fromStdString(toolTip_));
}

QtControl* QtControl::Of(const QObject* widget) {
  if (!widget) return nullptr;
  return static_cast<QtControl*>(widget->property(kControlProperty).value<void*>());
}

void QtControl::Move(host::Twips left, host::Twips top, std::optional<host::Twips> width,
                     std::optional<host::Twips> height) {
  RequireProperty(kind_ != Kind::Line);
  const host::Twips w = width.value_or(width_);
  const host::Twips h = height.value_or(height_);
  CheckSize(w, h);
  Place(left, top, w, h);
}

void QtControl::Place(host::Twips left, host::Twips top, host::Twips width, host::Twips height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  ApplyGeometry();
}

QRect QtControl::PixelRect() const {
  // Edges are rounded, not sizes, so that boxes that meet in twips meet in pixels.
  const int x = ctx_->ToPixels(left_);
  const int y = ctx_->ToPixels(top_);
  return QRect(x, y, ctx_->ToPixels(left_ + width_) - x, ctx_->ToPixels(top_ + height_) - y);
}

void QtControl::ApplyGeometry() {
  const QRect r = PixelRect();
  if (r == applied_) return;
  applied_ = r;
  Apply([&](QWidget* w) { w->setGeometry(r); });
}

void QtControl::SetVisible(bool v) {
  if (v != visible_) {
    visible_ = v;
    Apply([&](QWidget* w) { w->setVisible(v); });
  }
  ReviewFocus();
}

bool QtControl::Enabled() const {
  RequireProperty(kind_ != Kind::Line);
  return enabled_;
}

void QtControl::SetEnabled(bool v) {
  RequireProperty(kind_ != Kind::Line);
  if (v != enabled_) {
    enabled_ = v;
    Apply([&](QWidget* w) { w->setEnabled(v); });
  }
  ReviewFocus();
}

void QtControl::SetFocus() {
  RequireProperty(TakesFocus());
  if (!Usable()) Raise(errc::InvalidProcedureCall);
  surface_->MoveFocus(this);
}

std::string QtControl::ToolTipText() const {
  RequireProperty(kind_ != Kind::Line);
  return toolTip_;
}

void QtControl::SetToolTipText(std::string_view v) {
  RequireProperty(kind_ != Kind::Line);
  if (v == toolTip_) return;
  toolTip_ = std::string(v);
  Apply([&](QWidget* w) { w->setToolTip(QString::fromStdString(toolTip_)); });
}

OleColor QtControl::BackColor() const {
  RequireProperty(HasColours());
  return backColor_;
}

void QtControl::SetBackColor(OleColor v) {
  RequireProperty(HasColours());
  if (v == backColor_) return;
  backColor_ = v;
  ApplyBackColor();
}

OleColor QtControl::ForeColor() const {
  RequireProperty(HasColours());
  return foreColor_;
}

void QtControl::SetForeColor(OleColor v) {
  RequireProperty(HasColours());
  if (v == foreColor_) return;
  foreColor_ = v;
  ApplyForeColor();
}

std::initializer_list<QPalette::ColorRole> QtControl::ForeRoles() const {
  static constexpr std::initializer_list<QPalette::ColorRole> roles = {QPalette::WindowText};
  return roles;
}

void QtControl::PaintBack(QPalette& p) const {
  p.setColor(BackRole(), ToQColor(backColor_));
}

void QtControl::PaintFore(QPalette& p) const {
  // The disabled group keeps the style's grey, as a disabled control shows.
  const QColor c = ToQColor(foreColor_);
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

Ref<kv::Font> QtControl::Font() const {
  RequireProperty(HasFont());
  return font_;
}

void QtControl::SetFont(Ref<kv::Font> f) {
  RequireProperty(HasFont());
  if (!f) Raise(errc::ObjectNotSet);
  if (f == font_) return;
  if (font_) font_->RemoveListener(this);
  font_ = std::move(f);
  font_->AddListener(this);
  ApplyFont();
}

void QtControl::FontChanged(kv::Font& /*font*/) {
  ApplyFont();
}

void QtControl::ApplyFont() {
  // Another object with the same description draws the same: nothing to hand over.
  if (appliedFont_ && *appliedFont_ == font_->Get()) return;
  appliedFont_ = font_->Get();
  const QFont qf = ToQFont(*appliedFont_);
  Apply([&](QWidget* w) { w->setFont(qf); });
  FontApplied();
}

host::Control& QtControl::Container() const {
  RequireProperty(kind_ != Kind::Surface);
  if (!container_) Raise(errc::ObjectNotSet);
  return *container_;
}

void QtControl::SetContainer(host::Control& c) {
  RequireProperty(kind_ != Kind::Surface);
  QtControl* holder = Of(c);
  if (!holder || !surface_ || holder->surface_ != surface_ || !holder->CanHoldControls() ||
      holder == this || holder->Inside(*this))
    Raise(errc::InvalidProcedureCall);
  if (holder == container_) return;
  container_ = holder;  // Left and Top stay, now measured in the new container
  if (QWidget* parent = holder->Widget()) {
    Apply([&](QWidget* w) {
      w->setParent(parent);  // hides the widget
      w->setGeometry(applied_);
      w->setVisible(visible_);
    });
  }
  ContainerChanged();
  ReviewFocus();
}

bool QtControl::CanHoldControls() const {
  return kind_ == Kind::Frame || kind_ == Kind::PictureBox || kind_ == Kind::Surface;
}

bool QtControl::TakesFocus() const {
  switch (kind_) {
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::CommandButton:
    case Kind::ListBox:
    case Kind::ScrollBar:
    case Kind::PictureBox:
    case Kind::Surface:
      return true;
    default:
      return false;
  }
}

bool QtControl::Usable() const {
  if (!surface_) return false;
  const QtControl* p = this;
  for (; p->container_; p = p->container_)
    if (!p->visible_ || !p->enabled_) return false;
  // The chain must end at a live surface, which must be shown and enabled too.
  return p->kind_ == Kind::Surface && surface_ == p && p->visible_ && p->enabled_;
}

bool QtControl::Inside(const QtControl& holder) const {
  for (const QtControl* p = container_; p; p = p->container_)
    if (p == &holder) return true;
  return false;
}

void QtControl::Notify(void (host::ControlListener::*handler)(host::Control&)) {
  const std::shared_ptr<Life> keep = life_;
  keep->events.Raise(handler, static_cast<host::Control&>(*this));
}

void QtControl::ReviewFocus() {
  if (!surface_) return;
  QtControl* focused = surface_->Focused();
  if (focused && !focused->Usable()) {
    surface_->ForgetFocus();
    focused->RaiseLostFocus();
  }
}

void QtControl::CheckMousePointer(int16_t v) {
  if ((v < host::pointer::Default || v > host::pointer::SizeAll) && v != host::pointer::Custom)
    Raise(errc::InvalidPropertyValue);
}

void QtControl::RequireProperty(bool has) {
  if (!has) Raise(errc::NotSupported);
}

bool QtControl::HasColours() const {
  return kind_ != Kind::Line && kind_ != Kind::Image && kind_ != Kind::ScrollBar;
}

}  // namespace kv::qt
