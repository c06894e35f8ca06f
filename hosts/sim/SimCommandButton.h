#pragma once

#include <memory>

#include "sim/SimControl.h"

namespace kv::sim {

// A simulated command button. At most one button of a surface is its Default and one its
// Cancel: setting either on one button clears it on the others. Press, a user's click,
// Space or Return on it raise Click when it is usable (it and its containers enabled
// and visible).
class SimCommandButton : public SimControl, public host::CommandButton {
 public:
  SimCommandButton(SimSurface& surface, SimControl& container, host::Surface::Layout l,
                   int16_t index)
      : SimControl(Kind::CommandButton, &surface, &container, l, index) {}
  // A hidden element `index` of this template's array, with its caption, picture and style.
  std::unique_ptr<SimCommandButton> Clone(int16_t index) const;

  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view v) override { caption_ = std::string(v); }
  Ref<kv::Picture> Picture() const override { return picture_; }
  void SetPicture(Ref<kv::Picture> p) override { picture_ = std::move(p); }
  bool Graphical() const override { return graphical_; }
  void SetGraphical(bool v) override { graphical_ = v; }
  bool Default() const override { return default_; }
  void SetDefault(bool v) override;
  bool Cancel() const override { return cancel_; }
  void SetCancel(bool v) override;
  void Press() override;
  std::string Text() const override { return caption_; }

  void UserClick() override { Press(); }
  bool UserKeyDown(int16_t keyCode, int16_t shift) override;

 private:
  SimCommandButton(const SimCommandButton& t, int16_t index)
      : SimControl(t, index),
        caption_(t.caption_),
        picture_(t.picture_),
        graphical_(t.graphical_) {}
  std::string caption_;
  Ref<kv::Picture> picture_;
  bool graphical_ = false;
  bool default_ = false;
  bool cancel_ = false;
};

}  // namespace kv::sim
