/*
 * Converts picture images to Qt types: ToQImage copies one ARGB buffer, and ToQIcon adds every
 * image as a pixmap of one icon.
 */
#include "qt/QtPictures.h"

#include <QPixmap>

namespace kv::qt {

QImage ToQImage(const Picture::Image& image) {
  // A zero size or a buffer shorter than width×height pixels gives a null image; a 4×3 image needs
  // 12 pixels.
  if (image.width <= 0 || image.height <= 0 ||
      image.argb.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
    return QImage();
  const QImage view(reinterpret_cast<const uchar*>(image.argb.data()), image.width, image.height,
                    image.width * 4, QImage::Format_ARGB32);
  return view.copy();  // the picture keeps its own pixels
}

QIcon ToQIcon(const Picture& picture) {
  QIcon icon;
  for (const auto& image : picture.Images()) icon.addPixmap(QPixmap::fromImage(ToQImage(image)));
  return icon;
}

}  // namespace kv::qt
