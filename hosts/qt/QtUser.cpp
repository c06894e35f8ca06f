/*
 * Drives Qt controls with input events sent through QApplication::sendEvent, so every handler runs
 * before the driver returns. Each driver first maps the seam object to its QtControl with Of,
 * which raises InvalidProcedureCall for any other control. Clicks are a left press and release at
 * a point, keys are a press and release at the focused widget, and scrolling moves the slider
 * while it is held down. Resize and Show go through the model.
 */
#include "qt/QtUser.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>

#include "common/Error.h"
#include "qt/KeyCodes.h"
#include "qt/QtControl.h"
#include "qt/QtSurface.h"

namespace kv::qt {

namespace {
// sendEvent delivers at once through the usual event filters, without the event queue.
void Send(QWidget* target, QEvent& e) {
  QApplication::sendEvent(target, &e);
}

void ClickAt(QWidget* w, QPoint at) {
  const QPointF local(at);
  const QPointF global(w->mapToGlobal(at));
  // A press handler may destroy the widget, for example by closing its form; the QPointer then
  // turns null and the release is skipped.
  QPointer<QWidget> alive(w);
  // The press reports the left button as held; the release reports no button held.
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  Send(w, press);
  if (!alive) return;
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  Send(w, release);
}
}  // namespace

QtControl& QtUser::Of(host::Control& c) {
  QtControl* q = QtControl::Of(c);
  if (!q) Raise(errc::InvalidProcedureCall, "Not a control of the Qt platform");
  return *q;
}

void QtUser::Click(host::Control& c) {
  QtControl& q = Of(c);
  // A control without a widget is clicked nowhere, silently.
  if (QWidget* w = q.Widget()) ClickAt(w, w->rect().center());
}

void QtUser::ClickListEntry(host::ListBox& list, int16_t i) {
  QtControl& q = Of(list);
  // The index is checked before the widget is looked up, so with ListCount 3 an index of 3 or -1
  // raises even without a widget.
  if (i < 0 || i >= list.ListCount()) Raise(errc::InvalidProcedureCall);
  auto* w = qobject_cast<QListWidget*>(q.Widget());
  if (!w) return;
  // A press on the list itself gives it the focus; the entry lies in its viewport.
  QWidget* viewport = w->viewport();
  // visualItemRect is in viewport coordinates, so the click goes to the viewport.
  const QRect r = w->visualItemRect(w->item(i));
  ClickAt(viewport, r.center());
}

void QtUser::ScrollTo(host::ScrollBar& bar, int value) {
  QtControl& q = Of(bar);
  auto* w = qobject_cast<QScrollBar*>(q.Widget());
  // The press on the thumb: the focus comes first, as with any press.
  if (!w || !q.Model().UserPress()) return;
  QPointer<QScrollBar> guard(w);
  // The slider is held down around the move, so it counts as a drag; each step is guarded because
  // a handler may destroy the bar.
  w->setSliderDown(true);
  if (guard) w->setSliderPosition(value);
  if (guard) w->setSliderDown(false);
}

void QtUser::PressKey(host::Surface& s, int16_t keyCode, int16_t shift, int16_t keyAscii) {
  auto* surface = dynamic_cast<QtSurface*>(&Of(s));
  if (!surface || !surface->Widget()) Raise(errc::InvalidProcedureCall);
  QWidget* window = surface->Widget()->window();
  QPointer<QWidget> target = window->focusWidget() ? window->focusWidget() : window;
  const int key = QtKeyOf(keyCode);
  // A keyAscii of 0 gives empty text, so the press types nothing.
  const QString text = keyAscii ? QString(QChar(static_cast<char16_t>(keyAscii))) : QString();
  QKeyEvent press(QEvent::KeyPress, key, ModifiersOf(shift), text);
  Send(target, press);
  // The key goes up where the keyboard focus is now.
  target = window->focusWidget() ? window->focusWidget() : window;
  if (!target) return;
  QKeyEvent release(QEvent::KeyRelease, key, ModifiersOf(shift), text);
  Send(target, release);
}

void QtUser::Resize(host::Surface& s, host::Twips width, host::Twips height) {
  auto* surface = dynamic_cast<QtSurface*>(&Of(s));
  if (!surface) Raise(errc::InvalidProcedureCall);
  // The model's size is set directly; no Qt resize event is involved.
  surface->SurfaceModel().Resize(width, height);
}

void QtUser::Show(host::Surface& s) {
  QtControl& q = Of(s);
  q.Model().SetVisible(true);  // a user control is visible from the start: its window opens below
  // A widget that is already visible is not shown again.
  if (QWidget* w = q.Widget(); w && !w->isVisible()) w->show();
}

void QtUser::Close(host::FormWindow& f) {
  QtControl& q = Of(f);
  if (QWidget* w = q.Widget()) {
    // The widget handles the close event as it would a click on the window's close button.
    QCloseEvent e;
    Send(w, e);
  }
}

}  // namespace kv::qt
