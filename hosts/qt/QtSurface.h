#pragma once

#include <QFont>

#include <memory>
#include <string>
#include <string_view>

#include "model/Surface.h"
#include "qt/QtControl.h"

class QKeyEvent;

namespace kv::qt {

// The Qt side of a top-level surface (see QtSurfaceControl): its child controls made as Qt
// controls, text measured with Qt's font metrics in the surface's font, Qt's keyboard
// focus following the model's, and Qt's key events and window sizes turned into the
// model's keystrokes and Resize.
//
// Keys: the event router hands every key event whose receiver lies in this surface to
// PreviewKey, which delivers it as the model says (KeyDown with preview, what the focused
// control does with it, Return and Escape; KeyPress when the key types a character; KeyUp
// when it goes up). Only Tab reaches Qt, which moves the focus along the tab chain.
class QtSurface : public QtControl {
 public:
  // The model surface this widget shows.
  virtual model::Surface& SurfaceModel() = 0;
  // The Qt side of a model surface; none for another platform's.
  static QtSurface* Of(model::Surface* s) { return dynamic_cast<QtSurface*>(s); }

  // A key event from Qt whose first receiver lies in this surface (see above). Returns
  // whether Qt must not deliver it any further.
  bool PreviewKey(QKeyEvent& event);
  // The window system gave the top-level widget a new size: the surface takes it (in
  // twips) and hears Resize.
  void WidgetResized(QSize pixels);

 protected:
  // `widget` is the surface's own top-level widget.
  QtSurface(std::shared_ptr<QtContext> ctx, QWidget* widget);
  QRect PixelRect() const override;
  void FontApplied() override { measureKey_.clear(); }

  // What the model surface's hooks do (see QtSurfaceControl).
  std::unique_ptr<model::Control> NewChild(model::Control::Kind kind, model::Control& holder,
                                           host::Surface::Layout l, int16_t index);
  float MeasureWidth(std::string_view text);
  float MeasureHeight(std::string_view text);
  // Qt's focus follows, so that the keys of the window go to the focused control.
  void ApplyFocus(model::Control& holder);
  void ApplyFocusForgotten();

 private:
  const std::string& MeasureKey();
  QFont measureFont_;
  std::string measureKey_;  // empty: to be worked out from the font again
};

}  // namespace kv::qt
