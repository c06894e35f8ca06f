#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "common/Picture.h"
#include "qt/Clickable.h"
#include "qt/QtPictures.h"

namespace kv::qt {

// The widget of a picture box and of an image control: draws its picture at its own
// size from the top-left corner, over the background when it fills one.
class PictureWidget : public Clickable<QWidget> {
 public:
  explicit PictureWidget(QWidget* parent) : Clickable<QWidget>(parent) {}
  void SetImage(QImage image) {
    image_ = std::move(image);
    update();
  }
  // What the widget draws of a picture: its largest image (none for no picture).
  static QImage ImageOf(const Ref<kv::Picture>& p) {
    return p && !p->Images().empty() ? ToQImage(p->Images().front()) : QImage();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (image_.isNull()) return;
    QPainter p(this);
    p.drawImage(QPoint(0, 0), image_);
  }

 private:
  QImage image_;
};

}  // namespace kv::qt
