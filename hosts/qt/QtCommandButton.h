#pragma once

#include <memory>
#include <string>

#include "qt/QtControl.h"

namespace kv::qt {

// A command button on a QPushButton; in graphical style it shows its picture instead of
// its caption. At most one button of a surface is its Default and one its Cancel: setting
// either on one button clears it on the others (Qt's own default-button logic is off;
// the surface handles Return and Escape). Press, a user's click, Space or Return on it
// raise Click when it is usable (it and its containers enabled and visible).
class QtCommandButton : public QtControl, public host::CommandButton {
 public:
  QtCommandButton(std::shared_ptr<QtContext> ctx, QtSurface& surface, QtControl& container,
                  host::Surface::Layout l, int16_t index);
  // A hidden element `index` of this template's array, with its caption, picture and style.
  std::unique_ptr<QtCommandButton> Clone(int16_t index) const;

  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view v) override;
  Ref<kv::Picture> Picture() const override { return picture_; }
  void SetPicture(Ref<kv::Picture> p) override;
  bool Graphical() const override { return graphical_; }
  void SetGraphical(bool v) override;
  bool Default() const override { return default_; }
  void SetDefault(bool v) override;
  bool Cancel() const override { return cancel_; }
  void SetCancel(bool v) override;
  void Press() override;

  bool UserKeyDown(int16_t keyCode, int16_t shift) override;

 protected:
  QPalette::ColorRole BackRole() const override { return QPalette::Button; }
  std::initializer_list<QPalette::ColorRole> ForeRoles() const override;

 private:
  QtCommandButton(const QtCommandButton& t, QWidget* widget, int16_t index);
  void ShowFace();
  void ShowDefault(bool v);
  std::string caption_;
  Ref<kv::Picture> picture_;
  bool graphical_ = false;
  bool default_ = false;
  bool cancel_ = false;
};

}  // namespace kv::qt
