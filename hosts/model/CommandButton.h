#pragma once

#include <memory>
#include <string>

#include "model/Control.h"

namespace kv::model {

// A command button; in graphical style it shows its picture instead of its caption. At
// most one button of a surface is its Default and one its Cancel: setting either on one
// button clears it on the others. Press, a user's click, Space or Return on it raise
// Click when it is usable.
class CommandButton : public Control, public host::CommandButton {
 public:
  CommandButton(model::Surface& surface, Control& container, host::Surface::Layout l,
                int16_t index);
  // A hidden element `index` of this template's array, with its caption, picture and
  // style. Error 91 when the template's surface or container is gone.
  virtual std::unique_ptr<CommandButton> Clone(int16_t index) const;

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
  std::string Text() const override { return caption_; }

  void UserClick() override { Press(); }
  bool UserKeyDown(int16_t keyCode, int16_t shift) override;

 protected:
  CommandButton(const CommandButton& templateElement, int16_t index);
  virtual void ShowCaption() {}
  virtual void ShowPicture() {}
  virtual void ShowGraphical() {}
  virtual void ShowDefault() {}

 private:
  std::string caption_;
  Ref<kv::Picture> picture_;
  bool graphical_ = false;
  bool default_ = false;
  bool cancel_ = false;
};

}  // namespace kv::model
