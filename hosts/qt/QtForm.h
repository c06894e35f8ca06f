#pragma once

#include <memory>
#include <string>

#include "qt/QtSurface.h"

namespace kv::qt {

// A dialog window on a QDialog: fixed size, centred on the screen when shown, without
// minimise and maximise buttons. Its client area is what it holds and what it keeps in
// twips; Width and Height add the frame that the window system draws around it (none
// until the window exists). It is visible exactly while shown.
//
// ShowModal: with a person at the screen the form runs modally until it is unloaded and
// hears Activate whenever it becomes the active window. In an unattended run it is shown,
// hears Activate once, and is then answered by the unattended script (see
// UnattendedScript); it never waits.
class QtForm : public QtSurface, public host::FormWindow {
 public:
  QtForm(std::shared_ptr<QtContext> ctx, host::Twips clientWidth, host::Twips clientHeight);

  // The outer size: the client area and the window frame.
  host::Twips Width() const override;
  host::Twips Height() const override;
  // Places the outer frame; error 380 for a negative size or one smaller than the frame.
  void Move(host::Twips left, host::Twips top, std::optional<host::Twips> width = std::nullopt,
            std::optional<host::Twips> height = std::nullopt) override;

  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view v) override;
  host::Twips ClientWidth() const override { return QtSurface::Width(); }
  host::Twips ClientHeight() const override { return QtSurface::Height(); }
  void SetClientSize(host::Twips width, host::Twips height) override;  // 380 below 0
  // Error 400 when the form is already shown.
  void ShowModal() override;
  void Unload() override;
  bool IsShown() const override { return Visible(); }

  // The user closes the window (its close button): QueryUnload, then Unload.
  void UserClose();
  // The window became the active one.
  void Activated();

 protected:
  void EscapeNotTaken() override { UserClose(); }

 private:
  // The frame around the client area, in twips (left + right, top + bottom).
  QSizeF Decoration() const;
  void Centre();
  std::string caption_;
  bool inExec_ = false;
};

}  // namespace kv::qt
