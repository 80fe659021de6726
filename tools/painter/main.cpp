// painter: paints every picture of gamedata/art/inventory.txt into the program folder, one
// contact sheet of them all for people to look at, and the list of the plates each picture
// paints (for the screen tour's layout check; neither goes into the program folder).
//
//   painter <inventory.txt> <gamedata dir> <program folder> <contact sheet .png> <plates .txt>
#include "GifWriter.h"
#include "Inventory.h"
#include "PaintedPlates.h"
#include "Styles.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cstdio>
#include <exception>

#include "platform/FileWrite.h"

namespace {

// Encoded in memory, then written through the checked writer in one piece.
bool savePicture(const QImage& image, const QString& path, const char* format, int quality = -1) {
  // Encoding into a byte array first means that a format the image cannot be saved in, or a
  // failing encoder, returns false before the target file is touched. Only complete bytes ever
  // reach sw::writeWholeFile. A quality of -1 leaves the encoder's own default.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  return image.save(&buffer, format, quality) && sw::writeWholeFile(path, bytes);
}

// Each line reads "base:loc:kind:seed:description", split on colons. Lines with fewer than four
// fields are skipped, and everything from the fifth field on is joined back with colons, so a
// description may hold colons of its own. For "Volga:3:River:17:reedy bank" the key is
// "volga:loc3", the kind "river" and the seed 17. A later line with the same key replaces the
// earlier one.
QHash<QString, art::LocationInfo> readLocations(const QString& gamedata) {
  QHash<QString, art::LocationInfo> out;
  for (const QString& line : art::readUtf8Lines(gamedata + "/art/locations.txt")) {
    // Only a '#' in the very first column marks a comment; a '#' after leading blanks is read as
    // data.
    if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
    const QStringList f = line.split(':');
    if (f.size() < 4) continue;
    art::LocationInfo info;
    info.kind = f[2].trimmed().toLower();
    bool ok = false;
    // A seed that is not an unsigned whole number is hashed instead, from the untrimmed field, so
    // any text still gives a fixed seed.
    info.seed = f[3].trimmed().toULongLong(&ok);
    if (!ok) info.seed = art::hashText(f[3]);
    info.description = f.mid(4).join(':').trimmed();
    QString loc = f[1].trimmed().toLower();
    // "3" and "loc3" both end up as "loc3" in the key.
    if (!loc.startsWith("loc")) loc = "loc" + loc;
    out.insert(f[0].trimmed().toLower() + ":" + loc, info);
  }
  return out;
}

// The sheet has ten cells per row, each 150 px square over a 26 px label strip. Rows round up: 23
// pictures give (23 + 9) / 10 = 3 rows, a sheet of 1500 x 528 px. With no pictures std::max keeps
// one row, so the image never has zero height.
void contactSheet(const QList<QPair<QString, QImage>>& pictures, const QString& path) {
  const int cell = 150, label = 26, cols = 10;
  const int rows = (static_cast<int>(pictures.size()) + cols - 1) / cols;
  QImage sheet(cols * cell, std::max(1, rows) * (cell + label), QImage::Format_RGB32);
  sheet.fill(QColor(70, 70, 74));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setFont(art::sans(9));
  for (int i = 0; i < pictures.size(); ++i) {
    // Picture 13 lands in column 3 of row 1, at x 450, y 176.
    const int x = (i % cols) * cell, y = (i / cols) * (cell + label);
    const QImage& img = pictures[i].second;
    // a checker board shows where a GIF is transparent
    for (int cy = 0; cy < cell - 6; cy += 8)
      for (int cx = 0; cx < cell - 6; cx += 8)
        p.fillRect(x + 3 + cx, y + 3 + cy, 8, 8, ((cx + cy) / 8) % 2 ? QColor(150, 150, 150) : QColor(190, 190, 190));
    QImage thumb = img;
    // A picture over 450 px on a side is first shrunk quickly to fit 300 px, then smoothly to the
    // 144 px box. It is centred inside the cell's 3 px margin, over the checker board.
    if (thumb.width() > 3 * cell || thumb.height() > 3 * cell) // a quick first step keeps big pictures cheap
      thumb = thumb.scaled(2 * cell, 2 * cell, Qt::KeepAspectRatio, Qt::FastTransformation);
    thumb = thumb.scaled(cell - 6, cell - 6, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.drawImage(x + 3 + (cell - 6 - thumb.width()) / 2, y + 3 + (cell - 6 - thumb.height()) / 2, thumb);
    p.setPen(QColor(235, 235, 235));
    // The label is the file name and the picture's real size. It is elided in the middle to two
    // label lines' width, so the word-wrapped text fits the 26 px strip.
    const QString name = QFileInfo(pictures[i].first).fileName() + QStringLiteral(" %1x%2").arg(img.width()).arg(img.height());
    p.drawText(QRect(x + 2, y + cell, cell - 4, label), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               p.fontMetrics().elidedText(name, Qt::ElideMiddle, 2 * (cell - 8)));
  }
  // The painter must end before the sheet is encoded. A sheet that cannot be written is only
  // reported on stderr.
  p.end();
  QDir().mkpath(QFileInfo(path).path());
  if (!savePicture(sheet, path, "PNG")) std::fprintf(stderr, "painter: %s: cannot write the contact sheet\n", qPrintable(path));
}

} // namespace

// Exits with 2 on a wrong argument count, and with 1 if the inventory, a style, a picture or the
// plates list fails; otherwise it exits with 0. QGuiApplication is made first because fonts and
// text painting need it.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 6) {
    std::fprintf(stderr, "usage: painter <inventory.txt> <gamedata dir> <program folder> <contact sheet.png> <plates.txt>\n");
    return 2;
  }
  const QString inventoryFile = QString::fromLocal8Bit(argv[1]);
  art::Context ctx;
  ctx.gamedata = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
  const QString out = QDir(QString::fromLocal8Bit(argv[3])).absolutePath();
  const QString sheetPath = QString::fromLocal8Bit(argv[4]);
  const QString platesPath = QString::fromLocal8Bit(argv[5]);
  try {
    const art::Inventory inv = art::readInventory(inventoryFile);
    ctx.locations = readLocations(ctx.gamedata);
    // Fixed "pic" entries come first, then the expanded rules. This order is also the order of the
    // plates list and of the contact sheet.
    QList<art::Entry> pictures;
    for (const art::Entry& e : inv.fixed)
      if (e.kind == "pic") pictures << e;
    pictures << art::expandRules(inv, ctx.gamedata);

    QList<QPair<QString, QImage>> painted;
    QString plates = QStringLiteral("# The plates each picture paints (tools/painter/PaintedPlates.h).\n");
    QHash<QString, double> times; // milliseconds per style, shown with SW_PAINTER_TIMES set
    int failures = 0;
    for (const art::Entry& e : pictures) {
      const auto style = art::styles().find(e.style);
      if (style == art::styles().end()) {
        std::fprintf(stderr, "%s:%d: unknown style %s\n", qPrintable(inventoryFile), e.line, qPrintable(e.style));
        ++failures;
        continue;
      }
      QElapsedTimer timer;
      timer.start();
      // The first take drops whatever layout was pending, so the take after the style holds only
      // what this picture noted. The timer covers only the style's own call.
      art::takePaintedLayout();
      QImage img = style.value()(e, ctx);
      times[e.style] += timer.nsecsElapsed() / 1e6;
      art::PaintedLayout layout = art::takePaintedLayout();
      // A style may return another size. Plates and rim are scaled to the entry's size before the
      // image is stretched. A 400 x 300 picture for an 800 x 600 entry gives sx = sy = 2, so a
      // plate at 10,10 50x20 becomes 20,20 100x40 and a rim of 4 becomes 8.
      if (img.size() != e.size) {
        const double sx = double(e.size.width()) / img.width(), sy = double(e.size.height()) / img.height();
        const QTransform scale = QTransform::fromScale(sx, sy);
        for (QRectF& r : layout.plates) r = scale.mapRect(r);
        // The list keeps one rim for all four edges: a picture stretched unevenly notes the
        // smaller, so the check finds no fault on a frame narrower than noted.
        layout.rim *= std::min(sx, sy);
        img = img.scaled(e.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      }
      // The plate line is added before saving, so it is listed even when the file then fails to
      // write.
      plates += art::plateLine(e.path, e.size, layout);
      const QString target = out + "/" + e.path;
      QDir().mkpath(QFileInfo(target).path());
      QString error;
      bool ok;
      if (e.isGif()) {
        ok = art::saveGif(img, target, &error);
      } else {
        // JPEG has no alpha, so the image is first flattened to RGB32 and then saved at quality
        // 90.
        ok = savePicture(img.convertToFormat(QImage::Format_RGB32), target, "JPG", 90);
        if (!ok) error = target + ": cannot write JPEG";
      }
      if (!ok) {
        std::fprintf(stderr, "painter: %s\n", qPrintable(error));
        ++failures;
        continue;
      }
      // Only pictures that were written reach the contact sheet.
      painted.append({e.path, img});
    }
    QElapsedTimer sheetTimer;
    sheetTimer.start();
    contactSheet(painted, sheetPath);
    if (!sw::writeWholeFile(platesPath, plates.toUtf8())) {
      std::fprintf(stderr, "painter: %s: cannot write the plates\n", qPrintable(platesPath));
      ++failures;
    }
    times["(contact sheet)"] += sheetTimer.nsecsElapsed() / 1e6;
    // Totals are per style, in milliseconds, and print in the hash's unspecified order.
    if (qEnvironmentVariableIsSet("SW_PAINTER_TIMES"))
      for (auto it = times.cbegin(); it != times.cend(); ++it) std::printf("%8.0f ms  %s\n", it.value(), qPrintable(it.key()));
    std::printf("painter: %lld pictures\n", static_cast<long long>(painted.size()));
    return failures ? 1 : 0;
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "painter: %s\n", ex.what());
    return 1;
  }
}
