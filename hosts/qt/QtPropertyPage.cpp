#include "qt/QtPropertyPage.h"

#include <QWidget>

#include "qt/SurfaceWidget.h"

namespace kv::qt {

QtPropertyPage::QtPropertyPage(std::shared_ptr<QtContext> ctx, host::Twips width,
                               host::Twips height)
    : QtSurface(std::move(ctx), new SurfaceWidget<QWidget>(false), width, height, true) {
  Realize();
  ApplyGeometry();
}

void QtPropertyPage::SetCaption(std::string_view v) {
  if (v == caption_) return;
  caption_ = std::string(v);
  Apply([&](QWidget* w) { w->setWindowTitle(QString::fromStdString(caption_)); });
}

}  // namespace kv::qt
