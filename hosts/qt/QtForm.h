#pragma once

#include <memory>

#include "model/Form.h"
#include "qt/QtSurfaceControl.h"

namespace kv::qt {

// A dialog window on a QDialog: fixed size, centred on the screen when shown, without
// minimise and maximise buttons. Its client area is what it holds and what it keeps in
// twips; Width and Height add the frame that the window system draws around it (none
// until the window exists).
//
// ShowModal: with a person at the screen the form runs modally until it is unloaded and
// hears Activate whenever it becomes the active window. In an unattended run it is shown
// and answered as the model says (see model::Form::AnswerUnattended), by the unattended
// script's responders (see UnattendedScript), and recorded there; it never waits.
class QtForm : public QtSurfaceControl<model::Form> {
 public:
  // Error 380 for a negative size.
  QtForm(std::shared_ptr<QtContext> ctx, host::Twips clientWidth, host::Twips clientHeight);

  // The outer size: the client area and the window frame.
  host::Twips Width() const override;
  host::Twips Height() const override;
  // Places the outer frame; error 380 for a negative size or one smaller than the frame.
  void Move(host::Twips left, host::Twips top, std::optional<host::Twips> width = std::nullopt,
            std::optional<host::Twips> height = std::nullopt) override;

  host::Twips ClientWidth() const override { return Placement().width; }
  host::Twips ClientHeight() const override { return Placement().height; }
  void SetClientSize(host::Twips width, host::Twips height) override;  // 380 below 0

 protected:
  void RunModal() override;
  void ShowCaption() override;
  void ShowUnloaded() override;

 private:
  // The frame around the client area, in twips (left + right, top + bottom).
  QSizeF Decoration() const;
  void Centre();
  bool inExec_ = false;
};

}  // namespace kv::qt
