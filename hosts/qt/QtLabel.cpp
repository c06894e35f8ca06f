#include "qt/QtLabel.h"

#include <QLabel>

#include "common/host/Platform.h"
#include "qt/Clickable.h"
#include "qt/Cursors.h"
#include "qt/QtSurface.h"

namespace kv::qt {

namespace {
// The text a label shows: line breaks as Qt's, access-key marks taken out.
QString Shown(std::string_view caption) {
  QString s;
  s.reserve(static_cast<qsizetype>(caption.size()));
  const QString text = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\r') {
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      s += u'\n';
    } else if (c == u'&') {
      if (i + 1 < text.size() && text[i + 1] == u'&') {
        s += u'&';
        ++i;
      }
    } else {
      s += c;
    }
  }
  return s;
}
}  // namespace

QtLabel::QtLabel(std::shared_ptr<QtContext> ctx, QtSurface& surface, QtControl& container,
                 host::Surface::Layout l, int16_t index)
    : QtControl(std::move(ctx), Kind::Label, &surface, &container,
                new Clickable<QLabel>(container.Widget()), l, index) {
  Apply<QLabel>([](QLabel* w) {
    w->setTextFormat(Qt::PlainText);
    w->setWordWrap(true);
    w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  });
  Realize();
}

void QtLabel::SetCaption(std::string_view v) {
  if (v == caption_) return;
  caption_ = std::string(v);
  Apply<QLabel>([&](QLabel* w) { w->setText(Shown(caption_)); });
}

void QtLabel::SetMousePointer(int16_t v) {
  CheckMousePointer(v);
  if (v == mousePointer_) return;
  mousePointer_ = v;
  Qt::CursorShape shape = Qt::ArrowCursor;
  CursorShapeOf(v, shape);
  Apply([&](QWidget* w) {
    if (v == host::pointer::Default)
      w->unsetCursor();
    else
      w->setCursor(shape);
  });
}

}  // namespace kv::qt
