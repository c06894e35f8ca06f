/*
 * Backs a label with a clickable, plain-text QLabel that wraps at words and aligns top left; each
 * caption is rewritten by Shown before the widget gets it.
 */
#include "qt/QtLabel.h"

#include <QLabel>

#include "qt/Clickable.h"

namespace kv::qt {

namespace {
// The text a label shows: line breaks as Qt's, access-key marks taken out.
QString Shown(std::string_view caption) {
  QString s;
  s.reserve(static_cast<qsizetype>(caption.size()));
  const QString text = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // CR LF and a lone CR each become one Qt line break, so "a\r\nb" and "a\rb" both give "a\nb".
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

QWidget* NewWidget(QWidget* parent) {
  auto* w = new Clickable<QLabel>(parent);
  w->setTextFormat(Qt::PlainText);
  w->setWordWrap(true);
  w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return w;
}
}  // namespace

QtLabel::QtLabel(std::shared_ptr<QtContext> ctx, model::Surface& surface, model::Control& container,
                 host::Surface::Layout l, int16_t index)
    : QtWidgetControl(std::move(ctx), NewWidget, surface, container, l, index) {
  Realize();
}

void QtLabel::ShowCaption() {
  const QString text = Shown(Caption());
  Apply<QLabel>([&](QLabel* w) { w->setText(text); });
}

}  // namespace kv::qt
