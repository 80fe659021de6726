#include "Styles.h"

namespace art {

const QHash<QString, Style>& styles() {
  static const QHash<QString, Style> all = [] {
    QHash<QString, Style> s;
    registerSceneStyles(s);
    registerItemStyles(s);
    registerScreenStyles(s);
    return s;
  }();
  return all;
}

QImage canvasFor(const Entry& e, const QColor& fill) {
  QImage img(e.size, QImage::Format_ARGB32);
  img.fill(e.isGif() ? fill : (fill.alpha() == 0 ? QColor(255, 255, 255) : fill));
  return img;
}

uint64_t seedOf(const Entry& e) { return hashText(e.path.toLower()); }

Placed placed(const QString& value) {
  const QStringList f = value.split(',');
  Placed out;
  if (f.size() >= 4) out.rect = QRectF(f[0].toDouble(), f[1].toDouble(), f[2].toDouble(), f[3].toDouble());
  if (f.size() > 4) {
    // the first free field is a keyword, everything after it one text that may hold commas
    out.rest << f[4];
    if (f.size() > 5) out.rest << f.mid(5).join(',');
  }
  return out;
}

} // namespace art
