/*
 * Grabs a control's widget into an image; a control without a widget gives a null image and
 * nothing is saved.
 */
#include "qt/Screenshot.h"

#include <QPixmap>
#include <QWidget>

#include "qt/QtPlatform.h"

namespace kv::qt {

QImage Grab(host::Control& c) {
  QWidget* w = QtPlatform::WidgetOf(c);
  if (!w) return QImage();
  return w->grab().toImage();
}

bool SaveScreenshot(host::Control& c, const std::string& path) {
  const QImage image = Grab(c);
  return !image.isNull() && image.save(QString::fromStdString(path), "PNG");
}

}  // namespace kv::qt
