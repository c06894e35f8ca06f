#include "qt/QtSurface.h"

#include <QKeyEvent>

#include <algorithm>

#include "common/Error.h"
#include "qt/KeyCodes.h"
#include "qt/QtCheckBox.h"
#include "qt/QtCommandButton.h"
#include "qt/QtFrame.h"
#include "qt/QtImage.h"
#include "qt/QtLabel.h"
#include "qt/QtLine.h"
#include "qt/QtListBox.h"
#include "qt/QtOptionButton.h"
#include "qt/QtPictureBox.h"
#include "qt/QtScrollBar.h"

namespace kv::qt {

QtSurface::QtSurface(std::shared_ptr<QtContext> ctx, QWidget* widget, host::Twips width,
                     host::Twips height, bool visible)
    : QtControl(std::move(ctx), Kind::Surface, nullptr, nullptr, widget, {0, 0, width, height},
                -1) {
  if (width < 0 || height < 0) Raise(errc::InvalidPropertyValue);  // the widget goes with us
  BecomeSurface(this);
  SetVisibleFlag(visible);
  SetFont(kv::Font::Create());
}

QtSurface::~QtSurface() {
  // Children that outlive their surface are orphans: unusable, without a container.
  for (QtControl* c : controls_) {
    c->surface_ = nullptr;
    c->container_ = nullptr;
  }
}

void QtSurface::Register(QtControl* c) {
  c->slot_ = controls_.size();
  controls_.push_back(c);
}

void QtSurface::Unregister(QtControl* c) {
  // The last control takes the leaving one's place: a list control unloads thousands.
  QtControl* last = controls_.back();
  controls_[c->slot_] = last;
  last->slot_ = c->slot_;
  controls_.pop_back();
  if (focused_ == c) focused_ = nullptr;
  if (c->CanHoldControls())
    for (QtControl* d : controls_)
      if (d->container_ == c) d->container_ = nullptr;
}

QtControl& QtSurface::HolderFor(host::Control& container) {
  QtControl* holder = Of(container);
  if (!holder || holder->Surface() != this || !holder->CanHoldControls() || !holder->Widget())
    Raise(errc::InvalidProcedureCall);
  return *holder;
}

template <class T>
std::unique_ptr<T> QtSurface::Make(host::Control& container, Layout l, int16_t index) {
  QtControl& holder = HolderFor(container);
  if (l.width < 0 || l.height < 0) Raise(errc::InvalidPropertyValue);
  return std::make_unique<T>(Context(), *this, holder, l, index);
}

std::unique_ptr<host::Frame> QtSurface::CreateFrame(host::Control& container, Layout l) {
  return Make<QtFrame>(container, l);
}

std::unique_ptr<host::CheckBox> QtSurface::CreateCheckBox(host::Control& container, Layout l) {
  return Make<QtCheckBox>(container, l);
}

std::unique_ptr<host::OptionButton> QtSurface::CreateOptionButton(host::Control& container,
                                                                  Layout l) {
  return Make<QtOptionButton>(container, l);
}

std::unique_ptr<host::PictureBox> QtSurface::CreatePictureBox(host::Control& container, Layout l) {
  return Make<QtPictureBox>(container, l);
}

std::unique_ptr<host::Image> QtSurface::CreateImage(host::Control& container, Layout l) {
  return Make<QtImage>(container, l);
}

std::unique_ptr<host::ScrollBar> QtSurface::CreateVScrollBar(host::Control& container, Layout l) {
  return Make<QtScrollBar>(container, l);
}

std::unique_ptr<host::ListBox> QtSurface::CreateListBox(host::Control& container, Layout l) {
  return Make<QtListBox>(container, l);
}

std::unique_ptr<host::CommandButton> QtSurface::CreateCommandButton(host::Control& container,
                                                                    Layout l) {
  return Make<QtCommandButton>(container, l);
}

std::unique_ptr<host::Label> QtSurface::CreateLabel(host::Control& container, Layout l) {
  return Make<QtLabel>(container, l);
}

std::unique_ptr<host::Line> QtSurface::CreateLine(host::Control& container, Layout l) {
  return Make<QtLine>(container, l);
}

namespace {
// Element 0 of an array is a hidden template; Load copies it through its Clone.
template <class Seam, class Kind>
host::ControlArray<Seam> ArrayOf(std::unique_ptr<Kind> templateElement) {
  templateElement->SetVisible(false);
  return host::ControlArray<Seam>(
      std::move(templateElement),
      [](Seam& t, int16_t k) -> std::unique_ptr<Seam> { return dynamic_cast<Kind&>(t).Clone(k); });
}
}  // namespace

host::ControlArray<host::CheckBox> QtSurface::CreateCheckBoxArray(host::Control& container,
                                                                  Layout l) {
  return ArrayOf<host::CheckBox>(Make<QtCheckBox>(container, l, 0));
}

host::ControlArray<host::OptionButton> QtSurface::CreateOptionButtonArray(host::Control& container,
                                                                          Layout l) {
  return ArrayOf<host::OptionButton>(Make<QtOptionButton>(container, l, 0));
}

host::ControlArray<host::CommandButton> QtSurface::CreateCommandButtonArray(
    host::Control& container, Layout l) {
  return ArrayOf<host::CommandButton>(Make<QtCommandButton>(container, l, 0));
}

const std::string& QtSurface::MeasureKey() {
  if (measureKey_.empty()) {
    measureFont_ = Widget() ? Widget()->font() : QFont();
    measureKey_ = measureFont_.key().toStdString();
  }
  return measureKey_;
}

float QtSurface::TextWidth(std::string_view text) {
  const std::string& key = MeasureKey();
  return static_cast<float>(
      Context()->ToTwips(Context()->Measures().Width(measureFont_, key, text)));
}

float QtSurface::TextHeight(std::string_view text) {
  MeasureKey();
  return static_cast<float>(Context()->ToTwips(TextMeasureCache::Height(measureFont_, text)));
}

void QtSurface::SetFocus() {
  if (!Usable()) Raise(errc::InvalidProcedureCall);
  MoveFocus(nullptr);
}

void QtSurface::MoveFocus(QtControl* target) {
  if (target == focused_) return;
  QtControl* old = focused_;
  focused_ = target;
  const std::weak_ptr<void> self = AliveToken();
  const std::weak_ptr<void> targetAlive = target ? target->AliveToken() : self;
  // Qt's focus follows, so that the keys of the window go to the focused control.
  QtControl& holder = target ? *target : *this;
  if (QWidget* w = holder.Widget(); w && !w->hasFocus())
    holder.Apply([](QWidget* widget) { widget->setFocus(Qt::OtherFocusReason); });
  if (old) old->RaiseLostFocus();
  // A LostFocus handler may have moved the focus on or ended the target.
  if (target && !self.expired() && !targetAlive.expired() && focused_ == target)
    target->RaiseGotFocus();
}

void QtSurface::ForgetFocus() {
  focused_ = nullptr;
  if (QWidget* w = Widget(); w && w->isEnabled())
    Apply([](QWidget* widget) { widget->setFocus(Qt::OtherFocusReason); });
}

void QtSurface::Place(host::Twips left, host::Twips top, host::Twips width, host::Twips height) {
  const bool resized = width != Width() || height != Height();
  QtControl::Place(left, top, width, height);
  if (resized) RaiseResize();
}

QRect QtSurface::PixelRect() const {
  // Where a surface stands is up to whoever holds its widget (the window system, or the
  // container that re-parented it); the surface sets only its size.
  const QRect r = QtControl::PixelRect();
  const QWidget* w = Widget();
  return QRect(w ? w->pos() : r.topLeft(), r.size());
}

void QtSurface::WidgetResized(QSize pixels) {
  if (pixels == AppliedRect().size()) return;  // our own doing
  SetAppliedRect(QRect(AppliedRect().topLeft(), pixels));
  QtControl::Place(Left(), Top(), Context()->ToTwips(pixels.width()),
                   Context()->ToTwips(pixels.height()));
  RaiseResize();
}

void QtSurface::Resize(host::Twips width, host::Twips height) {
  if (width < 0 || height < 0) Raise(errc::InvalidPropertyValue);
  QtControl::Place(Left(), Top(), width, height);
  RaiseResize();
}

void QtSurface::RaiseResize() {
  if (listener_) listener_->Resize();
}

void QtSurface::RaiseShow() {
  if (listener_) listener_->Show();
}

namespace {
int16_t AsciiOf(const QString& text) {
  if (text.size() != 1) return 0;
  const char16_t u = text.front().unicode();
  return u <= 0x7FFF ? static_cast<int16_t>(u) : 0;
}
}  // namespace

bool QtSurface::PreviewKey(QKeyEvent& e) {
  const bool tab = e.key() == Qt::Key_Tab || e.key() == Qt::Key_Backtab;
  const int16_t keyCode = KeyCodeOf(e.key(), e.modifiers());
  const int16_t shift = ShiftMaskOf(e.modifiers());
  const std::weak_ptr<void> alive = AliveToken();

  if (e.type() == QEvent::KeyRelease) {
    if (e.isAutoRepeat() || keyCode == 0 || !Hears()) return !tab;
    int16_t upCode = keyCode;
    int16_t upShift = shift;
    listener_->KeyUp(upCode, upShift);
    return !tab;
  }

  int16_t code = keyCode;
  int16_t downShift = shift;
  if (code != 0 && Hears()) {
    listener_->KeyDown(code, downShift);
    if (alive.expired()) return true;
  }
  bool passOn = false;
  if (code != 0) {
    QtControl* child = focused_ && focused_->Usable() ? focused_ : nullptr;
    const bool taken = child && child->UserKeyDown(code, downShift);
    if (alive.expired()) return true;
    if (!taken && !TakeReturnOrEscape(code)) passOn = tab && code == keyCode;
    if (alive.expired()) return true;
  }
  int16_t ascii = AsciiOf(e.text());
  if (ascii != 0 && Hears()) listener_->KeyPress(ascii);
  return !passOn;
}

bool QtSurface::TakeReturnOrEscape(int16_t keyCode) {
  if (keyCode != host::key::Return && keyCode != host::key::Escape) return false;
  for (QtControl* c : ControlsOfKind(Kind::CommandButton)) {
    auto* button = static_cast<QtCommandButton*>(c);
    if (keyCode == host::key::Return ? button->Default() : button->Cancel()) {
      button->Press();
      return true;
    }
  }
  if (keyCode == host::key::Escape) EscapeNotTaken();
  return keyCode == host::key::Escape;
}

std::vector<QtControl*> QtSurface::ChildrenOf(const QtControl& holder, Kind kind) const {
  std::vector<QtControl*> out;
  for (QtControl* c : controls_)
    if (c->container_ == &holder && c->kind_ == kind) out.push_back(c);
  std::stable_sort(out.begin(), out.end(),
                   [](QtControl* a, QtControl* b) { return a->Order() < b->Order(); });
  return out;
}

std::vector<QtControl*> QtSurface::ControlsOfKind(Kind kind) const {
  std::vector<QtControl*> out;
  for (QtControl* c : controls_)
    if (c->kind_ == kind) out.push_back(c);
  std::stable_sort(out.begin(), out.end(),
                   [](QtControl* a, QtControl* b) { return a->Order() < b->Order(); });
  return out;
}

}  // namespace kv::qt
