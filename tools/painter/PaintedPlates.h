// The list of what each picture paints where a window lays its controls, which the painter writes
// beside the contact sheet and the screen tour's layout check reads. One line a picture:
//
//   path | WxH | rim | x,y,w,h;x,y,w,h;...
//
// the program-folder path as the inventory names it, the picture's size, the frame's rim and the
// plates, all in the picture's pixels; lines starting with "#" are comments. Qt Core only: the
// painter has no widgets.
#pragma once

#include <QFile>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

namespace art {

// What one picture paints: the house frame's rim and every inset and hot spot.
struct PaintedLayout {
  double rim = 0;       // the inside of the frame lies this far within every edge (0: no frame)
  QList<QRectF> plates; // in picture pixels
};

// One picture's line.
struct PaintedPicture {
  QString path;
  QSizeF size;
  PaintedLayout layout;
};

inline QString plateLine(const QString& path, const QSize& size, const PaintedLayout& layout) {
  QStringList plates;
  for (const QRectF& r : layout.plates)
    plates << QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
  return QStringLiteral("%1 | %2x%3 | %4 | %5\n")
      .arg(path)
      .arg(size.width())
      .arg(size.height())
      .arg(layout.rim)
      .arg(plates.join(u';'));
}

// The picture a line names, or nothing when the line is not one the painter writes.
inline std::optional<PaintedPicture> readPlateLine(const QString& line) {
  const QStringList fields = line.split(QStringLiteral(" | "));
  if (fields.size() != 4 || fields[0].trimmed().isEmpty()) return std::nullopt;
  auto number = [](const QString& text, double& out) {
    bool ok = false;
    out = text.trimmed().toDouble(&ok);
    return ok;
  };
  PaintedPicture p;
  p.path = fields[0].trimmed();
  const QStringList wh = fields[1].split(u'x');
  double w = 0, h = 0;
  if (wh.size() != 2 || !number(wh[0], w) || !number(wh[1], h) || !number(fields[2], p.layout.rim))
    return std::nullopt;
  p.size = QSizeF(w, h);
  for (const QString& plate : fields[3].split(u';', Qt::SkipEmptyParts)) {
    const QStringList v = plate.split(u',');
    double x = 0, y = 0, pw = 0, ph = 0;
    if (v.size() != 4 || !number(v[0], x) || !number(v[1], y) || !number(v[2], pw) || !number(v[3], ph))
      return std::nullopt;
    p.layout.plates << QRectF(x, y, pw, ph);
  }
  return p;
}

// Every picture of the list in `file`; `faults` gets a line for a file that cannot be read and
// for each line that does not read.
inline QList<PaintedPicture> readPaintedPlates(const QString& file, QStringList& faults) {
  QList<PaintedPicture> pictures;
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) {
    faults << QStringLiteral("%1: cannot read the plates the painter listed: %2").arg(file, f.errorString());
    return pictures;
  }
  const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
    if (auto p = readPlateLine(line))
      pictures << *std::move(p);
    else
      faults << QStringLiteral("%1:%2: not a line of the plates the painter listed: %3").arg(file).arg(i + 1).arg(line);
  }
  return pictures;
}

} // namespace art
