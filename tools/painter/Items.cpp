// Pictures of things: catalogue items (rods, hooks, reels, lures, baits, aromas, food, drink),
// species, the landing net, floats and rod frames of the fishing screen, and small interface parts.
#include "Styles.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace art {

// The common backdrop of catalogue pictures is a radial gradient from white near the upper left to
// a pale tint, followed by grain over the whole picture. The tint comes from an Rng seeded with
// seed, so one seed always gives the same backdrop.
void itemBackground(QImage& img, uint64_t seed) {
  QPainter p(&img);
  const QRectF r = img.rect();
  // The gradient centre sits 15 % of the width left and 20 % of the height up from the middle,
  // with a radius of 0.8 of the longer side. On 64×64 that is (22.4, 19.2) with radius 51.2.
  QRadialGradient g(r.center() - QPointF(r.width() * 0.15, r.height() * 0.2), std::max(r.width(), r.height()) * 0.8);
  Rng rng(seed);
  // The hue lies between 0.05 and 0.15 of the circle, with low saturation and high value; the rim
  // stop below darkens it slightly.
  const QColor tint = QColor::fromHsvF(static_cast<float>(rng.range(0.05, 0.15)), 0.12f, 0.97f);
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(1, tint.darker(112));
  p.fillRect(r, g);
  // The painter is ended before grain works on the image itself.
  p.end();
  grain(img, img.rect(), 0.012, seed);
}

namespace {

// A case-blind substring test. Only the text is lowered, so each word in the list must already be
// written in lower case. The first word found returns true.
bool has(const QString& text, std::initializer_list<const char*> words) {
  const QString t = text.toLower();
  for (const char* w : words)
    if (t.contains(QString::fromUtf8(w))) return true;
  return false;
}

// Joins the source line's fields and the file name without its last extension, so a keyword may
// come from either the catalogue line or the target name.
QString allText(const Entry& e) { return e.fields.join(' ') + " " + QFileInfo(e.path).completeBaseName(); }

// The hue is h modulo 360 in degrees: h = 725 gives 5°.
QColor hueFrom(uint64_t h, double sat = 0.6, double val = 0.75) {
  return QColor::fromHsvF(static_cast<float>((h % 360) / 360.0), static_cast<float>(sat), static_cast<float>(val));
}

// Draws a soft shadow that fills r. A circle of radius width/2 is squeezed vertically by
// height/width about the centre, and save/restore keeps that scale from reaching later drawing.
void shadowEllipse(QPainter& p, const QRectF& r) {
  QRadialGradient g(r.center(), r.width() / 2);
  g.setColorAt(0, QColor(0, 0, 0, 70));
  g.setColorAt(1, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.save();
  p.translate(r.center());
  p.scale(1, r.height() / r.width());
  p.drawEllipse(QPointF(0, 0), r.width() / 2, r.width() / 2);
  p.restore();
}

// A thing drawn on a see-through ground (a rod frame, the landing net, the stars) keeps this many
// clear pixels to every edge of its picture. The GIF keeps a pixel only where the paint covers
// half of it or more, so a rim kept in the last pixel but one may stand for paint that went on to
// the edge and was cut there; two clear pixels say that nothing was.
constexpr double kClearBorder = 2;

// Every catalogue picture starts here, as opaque white under the backdrop seeded from the entry,
// so repainting the same entry gives the same pixels.
QImage itemCanvas(const Entry& e) {
  QImage img(e.size, QImage::Format_ARGB32);
  img.fill(Qt::white);
  itemBackground(img, seedOf(e));
  return img;
}

// ---------------------------------------------------------------- tackle

QImage paintRodItem(const Entry& e, const Context&) {
  QImage img = itemCanvas(e);
  // Colours and random choices depend on the first source field, so two entries with the same name
  // look alike whatever their file paths.
  const uint64_t h = hashText(e.fields.value(0));
  Rng rng(h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = e.size.width(), ht = e.size.height();
  // The rod runs corner to corner from lower left to upper right. On 100×100 the butt is at (18,
  // 92), the tip at (90, 6), and the length about 112.
  const QPointF butt(w * 0.18, ht * 0.92), tip(w * 0.9, ht * 0.06);
  const QColor blank = hueFrom(h, 0.55, rng.range(0.35, 0.7));
  shadowEllipse(p, QRectF(w * 0.1, ht * 0.86, w * 0.8, ht * 0.12));
  const QLineF rod(butt, tip);
  const double len = rod.length();
  // dir is the unit vector along the rod and norm the one across it. Every part below is placed as
  // a distance along dir plus an offset along norm.
  const QPointF dir = (tip - butt) / len, norm(-dir.y(), dir.x());
  // tapered blank
  QPolygonF body;
  // A half-width of 3.2 at the butt and 0.6 at the tip gives the taper.
  body << butt + norm * 3.2 << tip + norm * 0.6 << tip - norm * 0.6 << butt - norm * 3.2;
  // The gradient runs across the blank, light on one side and dark on the other, so it reads as
  // round.
  QLinearGradient g(butt + norm * 4, butt - norm * 4);
  g.setColorAt(0, shade(blank, 1.5));
  g.setColorAt(0.5, blank);
  g.setColorAt(1, shade(blank, 0.5));
  p.setPen(QPen(shade(blank, 0.4), 0.8));
  p.setBrush(g);
  p.drawPolygon(body);
  // cork handle and reel seat
  const bool bamboo = has(allText(e), {"бамбук", "bamboo"});
  QPolygonF grip;
  const QPointF gEnd = butt + dir * len * 0.24;
  grip << butt + norm * 4.5 << gEnd + norm * 4 << gEnd - norm * 4 << butt - norm * 4.5;
  p.setBrush(bamboo ? QColor(200, 170, 90) : QColor(190, 150, 100));
  p.drawPolygon(grip);
  p.setPen(QPen(QColor(120, 90, 60, 120), 1));
  // Cross lines every 2 % of the length mark the cork over the grip's 24 %.
  for (double t = 0.02; t < 0.24; t += 0.02) p.drawLine(butt + dir * len * t + norm * 4, butt + dir * len * t - norm * 4);
  p.setBrush(QColor(60, 60, 66));
  p.setPen(QPen(QColor(20, 20, 20), 0.8));
  // The seat starts at 26 %, just past the grip's end, and runs 12 px along the rod.
  const QPointF seat = butt + dir * len * 0.26;
  QPolygonF seatPoly;
  seatPoly << seat + norm * 4 << seat + dir * 12 + norm * 4 << seat + dir * 12 - norm * 4 << seat - norm * 4;
  p.drawPolygon(seatPoly);
  // guides
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(200, 200, 210), 1.1));
  // The step grows with t, so guides spread out and shrink toward the tip. They stand near 0.42,
  // 0.53, 0.64, 0.75 and 0.87, with radii from about 2.4 down to 0.8; the next step, near 0.98,
  // ends the loop.
  for (double t = 0.42; t < 0.98; t += 0.1 + t * 0.02) {
    const QPointF at = butt + dir * len * t;
    const double r = 3.6 * (1.1 - t);
    // Each ring sits on the -norm side, its radius plus 2 px off the blank's axis.
    p.drawEllipse(at - norm * (r + 2), r, r);
  }
  if (bamboo) {
    p.setPen(QPen(QColor(120, 90, 40), 1.2));
    // Nodes are drawn from 30 % along the rod, every 12 %.
    for (double t = 0.3; t < 1.0; t += 0.12) p.drawLine(butt + dir * len * t + norm * 2.5, butt + dir * len * t - norm * 2.5);
  }
  // line and a small float or lure on it
  p.setPen(QPen(QColor(80, 80, 90, 140), 0.8));
  // The line hangs straight down from the tip to half the picture's height, where the float is
  // drawn.
  p.drawLine(tip, QPointF(tip.x(), ht * 0.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(220, 40, 30));
  p.drawEllipse(QPointF(tip.x(), ht * 0.5), 2.5, 5);
  return img;
}

// Draws a hook in r, sized by the shorter side s: a straight shank down from the eye, then a 210°
// clockwise arc for the bend. shank, from 0 to 1, lengthens the shank and lowers the bend; barbed
// adds a short diagonal at the point.
void drawHook(QPainter& p, const QRectF& r, const QColor& metal, double shank, bool barbed) {
  const double s = std::min(r.width(), r.height());
  const QPointF c = r.center();
  QPainterPath h;
  const QPointF eye(c.x() + s * 0.12, r.top() + s * 0.12);
  h.moveTo(eye + QPointF(0, s * 0.06));
  h.lineTo(c.x() + s * 0.12, c.y() + s * (0.05 + shank * 0.1));
  h.arcTo(QRectF(c.x() - s * 0.26, c.y() - s * (0.15 - shank * 0.1), s * 0.38, s * 0.38), 0, -210);
  // Each stroke width has a floor (2, 1 and 1.5 px), so a hook in a small icon stays visible.
  QPen pen(metal, std::max(2.0, s * 0.045));
  pen.setCapStyle(Qt::RoundCap);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPath(h);
  p.setPen(QPen(shade(metal, 1.6), std::max(1.0, s * 0.015)));
  // A lighter copy of the same path, shifted up and left by under 1 % of s, is the highlight.
  p.drawPath(h.translated(-s * 0.008, -s * 0.008));
  p.setPen(QPen(metal, std::max(1.5, s * 0.03)));
  p.drawEllipse(eye, s * 0.05, s * 0.05);
  if (barbed) {
    // currentPosition is where the arc ended, which is the hook's point.
    const QPointF end = h.currentPosition();
    p.setPen(QPen(metal, std::max(1.5, s * 0.03)));
    p.drawLine(end, end + QPointF(s * 0.06, s * 0.06));
  }
}

QImage paintHook(const Entry& e, const Context&) {
  QImage img = itemCanvas(e);
  const uint64_t h = hashText(e.fields.value(0));
  Rng rng(h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor metals[] = {QColor(60, 60, 70), QColor(150, 110, 50), QColor(170, 175, 185), QColor(40, 50, 90)};
  // The metal is one of four colours, picked by the name's hash.
  const QColor metal = metals[h % 4];
  // the number in a hook's name is its size: the higher, the smaller the hook
  const double size = QString(e.fields.value(0)).remove(QRegularExpression("[^0-9]")).toDouble();
  // Size 2 gives 0.97 and size 12 gives 0.72; size 20 would give 0.52 and is held at 0.55. With no
  // number, the scale is random between 0.65 and 0.95.
  const double scale = size > 0 ? std::clamp(1.02 - size * 0.025, 0.55, 1.0) : rng.range(0.65, 0.95);
  // The box shrinks by (1 − scale)/2 on each side: 100 px at scale 0.72 loses 14 px per side,
  // leaving 72.
  const QRectF r = QRectF(img.rect()).adjusted(img.width() * (1 - scale) / 2, img.height() * (1 - scale) / 2,
                                               -img.width() * (1 - scale) / 2, -img.height() * (1 - scale) / 2);
  shadowEllipse(p, QRectF(r.left() + r.width() * 0.1, r.bottom() - r.height() * 0.12, r.width() * 0.7, r.height() * 0.1));
  drawHook(p, r, metal, rng.range(0, 1), true);
  // On pictures 100 px or wider, half the time, a second hook is drawn shifted left and down and
  // 10 px smaller on each side.
  if (img.width() >= 100 && rng.chance(0.5)) drawHook(p, r.translated(-r.width() * 0.22, r.height() * 0.08).adjusted(10, 10, -10, -10), metal, 0.3, true);
  // The size label appears only when there is a number and room for it. arg on the double prints
  // 12 as "12".
  if (img.width() >= 100 && size > 0) {
    p.setFont(sans(13, true));
    p.setPen(QColor(60, 60, 60));
    p.drawText(QRectF(0, img.height() - 22, img.width() - 6, 20), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("№ %1").arg(size));
  }
  return img;
}

QImage paintReel(const Entry& e, const Context&) {
  QImage img = itemCanvas(e);
  const QString name = e.fields.value(0);
  const uint64_t h = hashText(name);
  Rng rng(h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = std::min(img.width(), img.height());
  // bigger numbers in the name make a bigger reel
  const QString digits = QString(name).remove(QRegularExpression("[^0-9]"));
  // The digits divided by 1000, held to 1…8, set the scale k. "3000" gives 3 and k = 0.885; no
  // digits gives 1 and k = 0.815; "10000" gives 10, held at 8, and k = 1.06.
  const double size = std::clamp(digits.toDouble() / 1000.0, 1.0, 8.0);
  const double k = 0.78 + size * 0.035;
  const QColor palette[] = {QColor(60, 62, 70), QColor(170, 172, 178), QColor(180, 140, 60), QColor(120, 30, 30),
                            QColor(30, 50, 100), QColor(40, 80, 50), QColor(90, 90, 96)};
  const QColor body = palette[h % 7];
  // body uses the hash modulo 7 and accent the next base-7 digit, so the two may be the same
  // colour.
  const QColor accent = palette[(h / 7) % 7];
  // These three steps scale by k about (0.5 s, 0.52 s), so the reel grows or shrinks about its
  // middle rather than the corner.
  p.translate(s * 0.5, s * 0.52);
  p.scale(k, k);
  p.translate(-s * 0.5, -s * 0.52);
  shadowEllipse(p, QRectF(s * 0.15, s * 0.84, s * 0.7, s * 0.1));
  // foot and stem
  p.setPen(QPen(shade(body, 0.4), 1));
  p.setBrush(shade(body, 0.9));
  p.drawRoundedRect(QRectF(s * 0.24, s * 0.12, s * 0.34, s * 0.05), 3, 3);
  QPainterPath stem;
  stem.moveTo(s * 0.36, s * 0.16);
  stem.lineTo(s * 0.44, s * 0.16);
  stem.quadTo(s * 0.46, s * 0.32, s * 0.5, s * 0.4);
  stem.lineTo(s * 0.36, s * 0.42);
  stem.quadTo(s * 0.38, s * 0.3, s * 0.36, s * 0.16);
  p.drawPath(stem);
  // housing with a side cover and the crank on it
  QRadialGradient g(QPointF(s * 0.38, s * 0.5), s * 0.3);
  g.setColorAt(0, shade(body, 1.5));
  g.setColorAt(1, shade(body, 0.6));
  p.setBrush(g);
  p.drawEllipse(QRectF(s * 0.2, s * 0.38, s * 0.36, s * 0.34));
  p.setBrush(shade(accent, 1.1));
  p.drawEllipse(QRectF(s * 0.28, s * 0.46, s * 0.18, s * 0.18));
  // rotor and spool to the front (right)
  QLinearGradient rg(QPointF(0, s * 0.4), QPointF(0, s * 0.72));
  rg.setColorAt(0, shade(body, 1.4));
  rg.setColorAt(1, shade(body, 0.55));
  p.setBrush(rg);
  p.drawRoundedRect(QRectF(s * 0.54, s * 0.42, s * 0.12, s * 0.28), 4, 4);
  QLinearGradient sg(QPointF(0, s * 0.44), QPointF(0, s * 0.68));
  sg.setColorAt(0, QColor(225, 228, 235));
  sg.setColorAt(1, QColor(130, 134, 142));
  p.setBrush(sg);
  p.drawRoundedRect(QRectF(s * 0.66, s * 0.45, s * 0.14, s * 0.22), 3, 3);
  p.setPen(QPen(QColor(70, 130, 190, 200), 0.8));
  // Fine lines every 1.8 px across the spool stand for the wound line.
  for (double y = s * 0.47; y < s * 0.66; y += 1.8) p.drawLine(QPointF(s * 0.67, y), QPointF(s * 0.79, y));
  p.setPen(QPen(shade(accent, 0.5), 1));
  p.setBrush(accent);
  p.drawRoundedRect(QRectF(s * 0.8, s * 0.49, s * 0.05, s * 0.14), 2, 2); // drag knob
  // bail wire over the spool
  p.setPen(QPen(QColor(215, 218, 225), std::max(1.5, s * 0.014)));
  p.setBrush(Qt::NoBrush);
  QPainterPath bail;
  bail.moveTo(s * 0.6, s * 0.42);
  bail.cubicTo(s * 0.68, s * 0.33, s * 0.84, s * 0.38, s * 0.8, s * 0.72);
  p.drawPath(bail);
  // crank arm and knob
  p.setPen(QPen(QColor(40, 40, 44), std::max(2.0, s * 0.025), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(s * 0.37, s * 0.55), QPointF(s * 0.18, s * 0.74));
  p.setPen(QPen(QColor(20, 20, 20), 1));
  p.setBrush(shade(accent, 0.8));
  p.drawRoundedRect(QRectF(s * 0.1, s * 0.72, s * 0.12, s * 0.07), 3, 3);
  // The scale is dropped so the label is drawn at its own size in the corner.
  p.resetTransform();
  // The label shows the digit string as extracted, and only on pictures 100 px or wider.
  if (img.width() >= 100 && !digits.isEmpty()) {
    p.setFont(sans(12, true));
    p.setPen(QColor(70, 70, 70));
    p.drawText(QRectF(0, img.height() - 20, img.width() - 6, 18), Qt::AlignRight | Qt::AlignVCenter, digits);
  }
  return img;
}

QImage paintLure(const Entry& e, const Context&) {
  QImage img = itemCanvas(e);
  // The type and sub-type are the sixth and seventh fields of the source line and are compared
  // literally. The hash comes from the second field.
  const QString type = e.fields.value(5).trimmed(), sub = e.fields.value(6).trimmed();
  const uint64_t h = hashText(e.fields.value(1));
  Rng rng(h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = std::min(img.width(), img.height());
  const QPointF c(s * 0.5, s * 0.45);
  shadowEllipse(p, QRectF(s * 0.15, s * 0.84, s * 0.7, s * 0.1));
  // A treble is a shank down half of size, then three hooks curving to the left, middle and right
  // (kk = −1, 0, 1).
  auto treble = [&](const QPointF& at, double size) {
    p.setPen(QPen(QColor(70, 70, 80), std::max(1.0, size * 0.08)));
    p.setBrush(Qt::NoBrush);
    p.drawLine(at, at + QPointF(0, size * 0.5));
    for (int kk = -1; kk <= 1; ++kk) {
      QPainterPath hook;
      hook.moveTo(at + QPointF(0, size * 0.5));
      hook.quadTo(at + QPointF(kk * size * 0.5, size * 0.9), at + QPointF(kk * size * 0.45, size * 0.55));
      p.drawPath(hook);
    }
  };
  // A wobbler's back hue comes from the hash, and its belly hue from a second part of the hash
  // limited to 0–59°.
  if (type == "vobler") {
    const QColor back = hueFrom(h, 0.7, 0.6), belly = QColor::fromHsvF(static_cast<float>(((h >> 8) % 60) / 360.0), 0.4f, 0.95f);
    const bool crank = sub == "krenk", surface = sub == "poverh";
    // A crankbait is deeper (half-height 0.2 s against 0.12 s) and shorter.
    const double half = crank ? s * 0.2 : s * 0.12;
    const double x0 = crank ? s * 0.2 : s * 0.1, x1 = crank ? s * 0.8 : s * 0.86;
    QPainterPath body;
    body.moveTo(x0, c.y());
    body.cubicTo(x0 + s * 0.06, c.y() - half * 1.2, x1 - s * 0.16, c.y() - half * 1.15, x1, c.y());
    body.cubicTo(x1 - s * 0.16, c.y() + half * 1.15, x0 + s * 0.06, c.y() + half * 1.2, x0, c.y());
    QLinearGradient g(QPointF(0, c.y() - half), QPointF(0, c.y() + half));
    g.setColorAt(0, back);
    g.setColorAt(0.55, mix(back, belly, 0.6));
    g.setColorAt(1, belly);
    p.setBrush(g);
    p.setPen(QPen(shade(back, 0.4), 1));
    p.drawPath(body);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1)); // scale pattern
    for (double x = x0 + s * 0.1; x < x1 - s * 0.1; x += s * 0.04) p.drawArc(QRectF(x, c.y() - half * 0.7, s * 0.04, half * 0.6), 90 * 16, 180 * 16);
    // A surface lure gets the cupped face half the time and otherwise neither face nor lip. Only
    // non-surface lures get the lip.
    if (surface && rng.chance(0.5)) { // popper: a cupped face
      p.setBrush(shade(belly, 0.7));
      p.setPen(QPen(shade(back, 0.4), 1));
      p.drawEllipse(QPointF(x1 - s * 0.01, c.y()), s * 0.025, half * 0.8);
    } else if (!surface) { // diving lip, long on a crank
      p.setBrush(QColor(220, 230, 240, 190));
      p.setPen(QPen(QColor(120, 130, 140), 1));
      QPolygonF lip;
      const double len = crank ? s * 0.16 : s * 0.1;
      lip << QPointF(x1 - s * 0.02, c.y() - s * 0.01) << QPointF(x1 + len * 0.8, c.y() + len) << QPointF(x1 - s * 0.04, c.y() + half * 0.6);
      p.drawPolygon(lip);
    }
    p.setBrush(QColor(250, 220, 40));
    p.setPen(QPen(QColor(30, 30, 30), 0.8));
    p.drawEllipse(QPointF(x1 - s * 0.1, c.y() - half * 0.25), s * 0.03, s * 0.03);
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(QPointF(x1 - s * 0.1, c.y() - half * 0.25), s * 0.013, s * 0.013);
    // Two trebles hang under the belly at 30 % and 68 % of the body's length.
    treble(QPointF(x0 + (x1 - x0) * 0.3, c.y() + half * 0.9), s * 0.14);
    treble(QPointF(x0 + (x1 - x0) * 0.68, c.y() + half * 0.9), s * 0.14);
  } else if (type == "vibro") {
    const QColor rubber = hueFrom(h, 0.75, 0.85);
    const bool twister = sub == "twister";
    QPainterPath body;
    body.moveTo(s * 0.18, c.y());
    body.cubicTo(s * 0.2, c.y() - s * 0.1, s * 0.6, c.y() - s * 0.08, s * 0.7, c.y() - s * 0.02);
    body.lineTo(s * 0.7, c.y() + s * 0.04);
    body.cubicTo(s * 0.6, c.y() + s * 0.09, s * 0.2, c.y() + s * 0.1, s * 0.18, c.y());
    p.setBrush(rubber);
    p.setPen(QPen(shade(rubber, 0.5), 1));
    p.drawPath(body);
    QPainterPath tail;
    tail.moveTo(s * 0.7, c.y());
    if (twister) { // a curly tail
      tail.cubicTo(s * 0.85, c.y() - s * 0.02, s * 0.95, c.y() + s * 0.2, s * 0.8, c.y() + s * 0.2);
      tail.cubicTo(s * 0.72, c.y() + s * 0.18, s * 0.78, c.y() + s * 0.08, s * 0.7, c.y() + s * 0.03);
    } else { // a paddle tail
      tail.quadTo(s * 0.82, c.y() - s * 0.16, s * 0.88, c.y() - s * 0.02);
      tail.quadTo(s * 0.84, c.y() + s * 0.14, s * 0.7, c.y() + s * 0.02);
    }
    p.drawPath(tail);
    p.setPen(QPen(shade(rubber, 0.7), 1));
    for (double x = s * 0.35; x < s * 0.65; x += s * 0.05) p.drawLine(QPointF(x, c.y() - s * 0.07), QPointF(x, c.y() + s * 0.07));
    p.setBrush(QColor(120, 120, 130));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.drawEllipse(QPointF(s * 0.16, c.y()), s * 0.07, s * 0.07); // jig head
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(QPointF(s * 0.14, c.y() - s * 0.02), s * 0.022, s * 0.022);
    p.setPen(QPen(QColor(70, 70, 80), 2));
    p.drawLine(QPointF(s * 0.22, c.y() - s * 0.02), QPointF(s * 0.42, c.y() - s * 0.12));
  } else { // blesna: an oscillating spoon or a spinner by its sub-type
    const QColor metals[] = {QColor(200, 200, 210), QColor(220, 180, 70), QColor(190, 110, 60), QColor(150, 150, 160)};
    const QColor metal = metals[h % 4];
    // The Rng is asked only when the sub-type is empty, because || stops at a match. That shifts
    // which draws the spoon's spots receive later.
    const bool spinner = sub == "vertush" || (sub.isEmpty() && rng.chance(0.45));
    if (spinner) {
      p.setPen(QPen(QColor(90, 90, 100), 2));
      p.drawLine(QPointF(c.x(), s * 0.1), QPointF(c.x(), s * 0.7));
      QPainterPath petal;
      petal.moveTo(c.x(), s * 0.2);
      petal.cubicTo(c.x() + s * 0.22, s * 0.25, c.x() + s * 0.2, s * 0.55, c.x(), s * 0.5);
      petal.cubicTo(c.x() - s * 0.05, s * 0.4, c.x() - s * 0.02, s * 0.25, c.x(), s * 0.2);
      QLinearGradient g(QPointF(c.x() - s * 0.1, 0), QPointF(c.x() + s * 0.2, 0));
      g.setColorAt(0, shade(metal, 1.5));
      g.setColorAt(1, shade(metal, 0.6));
      p.setBrush(g);
      p.setPen(QPen(shade(metal, 0.4), 1));
      p.drawPath(petal);
      // The bead colour comes from the hash shifted by seven bits, so it varies apart from the
      // metal choice.
      p.setBrush(hueFrom(h >> 7, 0.8, 0.9));
      for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(c.x(), s * (0.56 + i * 0.045)), s * 0.03, s * 0.025);
      treble(QPointF(c.x(), s * 0.68), s * 0.16);
    } else {
      QPainterPath spoon;
      spoon.moveTo(c.x(), s * 0.12);
      spoon.cubicTo(c.x() + s * 0.26, s * 0.22, c.x() + s * 0.18, s * 0.62, c.x(), s * 0.68);
      spoon.cubicTo(c.x() - s * 0.18, s * 0.62, c.x() - s * 0.26, s * 0.22, c.x(), s * 0.12);
      QLinearGradient g(QPointF(c.x() - s * 0.2, s * 0.15), QPointF(c.x() + s * 0.2, s * 0.6));
      g.setColorAt(0, shade(metal, 1.6));
      g.setColorAt(0.5, metal);
      g.setColorAt(1, shade(metal, 0.5));
      p.setBrush(g);
      p.setPen(QPen(shade(metal, 0.4), 1));
      p.drawPath(spoon);
      // 60 % of spoons get three red dots at random places.
      if (rng.chance(0.6)) {
        p.setBrush(QColor(210, 40, 40));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(c.x() + rng.range(-0.06, 0.06) * s, s * rng.range(0.3, 0.55)), s * 0.025, s * 0.025);
      }
      p.setPen(QPen(QColor(90, 90, 100), 1.5));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(c.x(), s * 0.1), s * 0.025, s * 0.025);
      treble(QPointF(c.x(), s * 0.68), s * 0.16);
    }
  }
  return img;
}

// Each worm starts in the left 10–40 % of r and takes three curved steps right, each 10–22 % of
// the width. A faint highlight 30 % as thick is drawn 20 % of the thickness higher. rng is taken
// by reference, so the caller's later draws continue after these.
void drawWorms(QPainter& p, const QRectF& r, const QColor& col, int count, double thick, Rng& rng) {
  for (int i = 0; i < count; ++i) {
    QPainterPath w;
    QPointF at(r.left() + rng.range(0.1, 0.4) * r.width(), r.top() + rng.range(0.2, 0.8) * r.height());
    w.moveTo(at);
    for (int k = 0; k < 3; ++k) {
      const QPointF ctl = at + QPointF(rng.range(0.05, 0.2) * r.width(), rng.range(-0.25, 0.25) * r.height());
      at = at + QPointF(rng.range(0.1, 0.22) * r.width(), rng.range(-0.15, 0.15) * r.height());
      w.quadTo(ctl, at);
    }
    QPen pen(shade(col, rng.range(0.8, 1.1)), thick);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(w);
    p.setPen(QPen(QColor(255, 255, 255, 70), thick * 0.3));
    p.drawPath(w.translated(0, -thick * 0.2));
  }
}

// Each larva is drawn in its own translated frame, rotated by up to ±40° and restored afterwards.
// It has a rounded body 22–30 % of r's width long and 22 % of that thick, cross lines every 0.6 of
// the thickness, and the head at the right end.
void drawLarvae(QPainter& p, const QRectF& r, const QColor& body, const QColor& head, int count, Rng& rng) {
  for (int i = 0; i < count; ++i) {
    p.save();
    p.translate(r.left() + rng.range(0.15, 0.85) * r.width(), r.top() + rng.range(0.3, 0.8) * r.height());
    p.rotate(rng.range(-40, 40));
    const double len = r.width() * rng.range(0.22, 0.3), th = len * 0.22;
    p.setPen(QPen(shade(body, 0.6), 0.8));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(-len / 2, -th / 2, len, th), th / 2, th / 2);
    for (double x = -len / 2 + th; x < len / 2 - th * 0.5; x += th * 0.6) p.drawLine(QPointF(x, -th / 2), QPointF(x, th / 2));
    p.setBrush(head);
    p.drawEllipse(QPointF(len / 2, 0), th * 0.45, th * 0.45);
    p.restore();
  }
}

// Picks the bait by Russian and transliterated keywords in the source fields and file name. The
// first branch that matches wins; anything unmatched becomes worms in a tin of earth.
QImage paintBait(const Entry& e, const Context&) {
  QImage img = itemCanvas(e);
  const QString text = allText(e);
  const uint64_t h = hashText(e.fields.value(1));
  Rng rng(h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = std::min(img.width(), img.height());
  const QRectF r(s * 0.1, s * 0.15, s * 0.8, s * 0.7);
  shadowEllipse(p, QRectF(s * 0.12, s * 0.78, s * 0.76, s * 0.14));
  // The balls are lit from the upper left: each gradient centre is offset by 30 % of the radius.
  auto scatterBalls = [&](int count, const QColor& col, double radius) {
    for (int i = 0; i < count; ++i) {
      const QPointF at(r.left() + rng.range(0.12, 0.88) * r.width(), r.top() + rng.range(0.3, 0.85) * r.height());
      QRadialGradient g(at - QPointF(radius * 0.3, radius * 0.3), radius * 1.2);
      g.setColorAt(0, shade(col, 1.4));
      g.setColorAt(1, shade(col, 0.7));
      p.setBrush(g);
      p.setPen(QPen(shade(col, 0.5), 0.8));
      p.drawEllipse(at, radius, radius);
    }
  };
  if (has(text, {"опарыш", "opar", "maggot"})) {
    for (int i = 0; i < 14; ++i) {
      p.save();
      p.translate(r.left() + rng.range(0.1, 0.9) * r.width(), r.top() + rng.range(0.25, 0.85) * r.height());
      p.rotate(rng.range(0, 180));
      p.setBrush(QColor(240, 230, 200));
      p.setPen(QPen(QColor(170, 150, 110), 1));
      p.drawEllipse(QPointF(0, 0), s * 0.07, s * 0.03);
      p.restore();
    }
  } else if (has(text, {"мотыл", "motyl", "blood"})) {
    // Bloodworms are many and thin (12 at 2.5 % of s); the next branch draws three thick ones.
    drawWorms(p, r, QColor(170, 20, 30), 12, s * 0.025, rng);
  } else if (has(text, {"выполз", "vypolz"})) {
    drawWorms(p, r, QColor(150, 70, 80), 3, s * 0.07, rng);
  } else if (has(text, {"ручейник", "rucheyn", "короед", "koroed", "камыш", "kamysh"})) {
    // A caddis gets its sand case and three paler larvae; the other names in this branch get five.
    const bool caddis = has(text, {"ручейник", "rucheyn"});
    if (caddis) { // the larva's case of sand grains beside it
      p.setBrush(QColor(150, 130, 100));
      p.setPen(QPen(QColor(90, 70, 50), 1));
      p.drawRoundedRect(QRectF(r.left() + r.width() * 0.05, r.top() + r.height() * 0.2, r.width() * 0.45, r.height() * 0.16), 6, 6);
    }
    drawLarvae(p, r, caddis ? QColor(220, 210, 160) : QColor(240, 232, 210), QColor(120, 70, 30), caddis ? 3 : 5, rng);
  } else if (has(text, {"мормыш", "mormysh", "бокоплав"})) {
    for (int i = 0; i < 8; ++i) { // little curled shrimps
      const QPointF at(r.left() + rng.range(0.15, 0.85) * r.width(), r.top() + rng.range(0.3, 0.8) * r.height());
      p.setPen(QPen(QColor(120, 120, 80), s * 0.03, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      // Each shrimp is a 200° arc from a random start angle.
      p.drawArc(QRectF(at.x(), at.y(), s * 0.12, s * 0.1), static_cast<int>(rng.range(0, 360)) * 16, 200 * 16);
    }
  } else if (has(text, {"пиявк", "piyavk", "leech"})) {
    drawWorms(p, r, QColor(50, 45, 35), 2, s * 0.06, rng);
  } else if (has(text, {"икра", "ikra", "roe"})) {
    // Roe is 26 small orange balls, while boilies below are six large ones in a hue from the hash.
    scatterBalls(26, QColor(240, 120, 40), s * 0.03);
  } else if (has(text, {"бойл", "boyl", "boil"})) {
    scatterBalls(6, hueFrom(h, 0.6, 0.85), s * 0.08);
  } else if (has(text, {"болтушк", "boltushk"})) {
    p.setBrush(QColor(200, 200, 210));
    p.setPen(QPen(QColor(100, 100, 110), 1));
    p.drawEllipse(QRectF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.35, r.width() * 0.8, r.height() * 0.45));
    p.setBrush(QColor(245, 236, 200));
    p.drawEllipse(QRectF(r.left() + r.width() * 0.16, r.top() + r.height() * 0.38, r.width() * 0.68, r.height() * 0.26));
  } else if (has(text, {"картоф", "kartof", "potat"})) {
    for (int i = 0; i < 7; ++i) {
      p.setBrush(QColor(240, 220, 150));
      p.setPen(QPen(QColor(170, 140, 80), 1));
      p.drawRoundedRect(QRectF(r.left() + rng.range(0.1, 0.75) * r.width(), r.top() + rng.range(0.35, 0.75) * r.height(), s * 0.11, s * 0.1), 3, 3);
    }
  } else if (has(text, {"кукуруз", "kukur", "corn"})) {
    for (int i = 0; i < 16; ++i) {
      p.setBrush(QColor(250, 200, 40));
      p.setPen(QPen(QColor(190, 140, 20), 1));
      p.drawRoundedRect(QRectF(r.left() + rng.range(0.05, 0.85) * r.width(), r.top() + rng.range(0.3, 0.8) * r.height(), s * 0.08, s * 0.07), 3, 3);
    }
  } else if (has(text, {"горох", "goroh", "pea"})) {
    scatterBalls(14, QColor(200, 190, 80), s * 0.045);
  } else if (has(text, {"хлеб", "hleb", "bread", "мякиш"})) {
    p.setBrush(QColor(200, 140, 70));
    p.setPen(QPen(QColor(120, 70, 30), 1.2));
    p.drawRoundedRect(QRectF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.25, r.width() * 0.8, r.height() * 0.55), 18, 18);
    p.setBrush(QColor(245, 230, 190));
    p.drawEllipse(QRectF(r.left() + r.width() * 0.55, r.top() + r.height() * 0.35, r.width() * 0.3, r.height() * 0.38));
  } else if (has(text, {"тесто", "testo", "dough"})) {
    scatterBalls(5, QColor(240, 225, 180), s * 0.075);
  } else if (has(text, {"живец", "zhivec", "малёк", "малек", "malek"})) {
    // The live-bait fish fills r's width in a band 40 % of its height around the middle.
    drawFish(p, QRectF(r.left(), r.center().y() - r.height() * 0.2, r.width(), r.height() * 0.4), QColor(130, 150, 140),
             QColor(230, 235, 230), 0, h);
  } else if (has(text, {"лягуш", "lyagush", "frog"})) {
    p.setBrush(QColor(80, 140, 50));
    p.setPen(QPen(QColor(30, 60, 20), 1));
    p.drawEllipse(r.center(), r.width() * 0.25, r.height() * 0.2);
    p.drawEllipse(r.center() + QPointF(r.width() * 0.22, -r.height() * 0.1), r.width() * 0.12, r.height() * 0.1);
    p.setBrush(Qt::black);
    p.drawEllipse(r.center() + QPointF(r.width() * 0.26, -r.height() * 0.15), 2.5, 2.5);
    p.setPen(QPen(QColor(60, 110, 40), s * 0.03, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.center() + QPointF(-r.width() * 0.2, r.height() * 0.1), r.center() + QPointF(-r.width() * 0.38, r.height() * 0.28));
    p.drawLine(r.center() + QPointF(r.width() * 0.05, r.height() * 0.15), r.center() + QPointF(r.width() * 0.1, r.height() * 0.32));
  } else if (has(text, {"муха", "muha", "fly"})) {
    p.setBrush(QColor(40, 40, 50));
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.drawEllipse(r.center(), r.width() * 0.16, r.height() * 0.1);
    p.drawEllipse(r.center() + QPointF(r.width() * 0.17, 0), r.width() * 0.07, r.width() * 0.07);
    p.setBrush(QColor(200, 220, 240, 150));
    p.drawEllipse(r.center() + QPointF(-r.width() * 0.05, -r.height() * 0.16), r.width() * 0.16, r.height() * 0.08);
    p.drawEllipse(r.center() + QPointF(r.width() * 0.03, -r.height() * 0.19), r.width() * 0.14, r.height() * 0.07);
    p.setBrush(QColor(180, 30, 30));
    p.drawEllipse(r.center() + QPointF(r.width() * 0.2, -r.height() * 0.02), 2.5, 2.5);
  } else if (has(text, {"кузнеч", "kuznech", "grasshop"})) {
    p.setBrush(QColor(110, 150, 50));
    p.setPen(QPen(QColor(50, 70, 20), 1.2));
    p.drawEllipse(r.center(), r.width() * 0.28, r.height() * 0.09);
    p.drawLine(r.center() + QPointF(-r.width() * 0.05, 0), r.center() + QPointF(-r.width() * 0.25, r.height() * 0.25));
    p.drawLine(r.center() + QPointF(r.width() * 0.05, 0), r.center() + QPointF(-r.width() * 0.1, r.height() * 0.28));
    p.drawLine(r.center() + QPointF(r.width() * 0.26, 0), r.center() + QPointF(r.width() * 0.4, -r.height() * 0.2));
  } else if (has(text, {"перловиц", "perlovic", "shell"})) {
    p.setBrush(QColor(110, 90, 60));
    p.setPen(QPen(QColor(60, 40, 20), 1));
    p.drawEllipse(r.center(), r.width() * 0.32, r.height() * 0.2);
    p.setBrush(QColor(240, 210, 180));
    p.drawEllipse(r.center() + QPointF(r.width() * 0.05, 0), r.width() * 0.2, r.height() * 0.11);
  } else if (has(text, {"перлов", "perlov", "barley"})) {
    for (int i = 0; i < 40; ++i) {
      p.save();
      p.translate(r.left() + rng.range(0.15, 0.85) * r.width(), r.top() + rng.range(0.35, 0.8) * r.height());
      p.rotate(rng.range(0, 180));
      p.setBrush(QColor(235, 225, 195));
      p.setPen(QPen(QColor(170, 150, 110), 0.6));
      p.drawEllipse(QPointF(0, 0), s * 0.028, s * 0.018);
      p.restore();
    }
  } else { // worms in a tin of earth
    p.setBrush(QColor(90, 70, 50));
    p.setPen(QPen(QColor(40, 30, 20), 1));
    p.drawEllipse(QRectF(r.left() + r.width() * 0.05, r.top() + r.height() * 0.35, r.width() * 0.9, r.height() * 0.45));
    // The worms are kept inside the tin by shrinking r at the sides and top.
    drawWorms(p, r.adjusted(r.width() * 0.05, r.height() * 0.15, -r.width() * 0.05, 0), QColor(190, 90, 100), 6, s * 0.045, rng);
  }
  return img;
}

QImage paintAroma(const Entry& e, const Context&) {
  QImage img = itemCanvas(e);
  // The hash of the first two fields joined, so the liquid colour varies with both.
  const uint64_t h = hashText(e.fields.value(0) + e.fields.value(1));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = std::min(img.width(), img.height());
  shadowEllipse(p, QRectF(s * 0.22, s * 0.84, s * 0.56, s * 0.1));
  const QColor liquid = hueFrom(h, 0.7, 0.8);
  // The bottle outline has a neck from 0.12 s to 0.28 s, rounded shoulders and a body down to 0.86
  // s.
  QPainterPath bottle;
  bottle.moveTo(s * 0.44, s * 0.12);
  bottle.lineTo(s * 0.56, s * 0.12);
  bottle.lineTo(s * 0.56, s * 0.28);
  bottle.quadTo(s * 0.72, s * 0.32, s * 0.72, s * 0.45);
  bottle.lineTo(s * 0.72, s * 0.86);
  bottle.lineTo(s * 0.28, s * 0.86);
  bottle.lineTo(s * 0.28, s * 0.45);
  bottle.quadTo(s * 0.28, s * 0.32, s * 0.44, s * 0.28);
  bottle.closeSubpath();
  QLinearGradient g(QPointF(s * 0.28, 0), QPointF(s * 0.72, 0));
  g.setColorAt(0, shade(liquid, 0.7));
  g.setColorAt(0.35, shade(liquid, 1.3));
  g.setColorAt(1, shade(liquid, 0.55));
  p.setBrush(g);
  p.setPen(QPen(shade(liquid, 0.35), 1.2));
  p.drawPath(bottle);
  p.setBrush(QColor(30, 30, 30));
  p.drawRoundedRect(QRectF(s * 0.42, s * 0.06, s * 0.16, s * 0.09), 2, 2);
  p.setBrush(QColor(250, 246, 232));
  p.setPen(QPen(QColor(120, 100, 70), 1));
  const QRectF label(s * 0.3, s * 0.52, s * 0.4, s * 0.24);
  p.drawRect(label);
  p.setFont(sans(s * 0.075, true));
  p.setPen(QColor(60, 40, 20));
  // The name is set at 7.5 % of s and word-wrapped inside the label, less a 2 px margin.
  p.drawText(label.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, e.fields.value(0));
  return img;
}

// Uses the same keyword scheme as the baits. The fallback is a packet showing the second field as
// text.
QImage paintFood(const Entry& e, const Context&) {
  QImage img = itemCanvas(e);
  const QString text = allText(e);
  const uint64_t h = hashText(e.fields.value(0));
  Rng rng(h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = std::min(img.width(), img.height());
  const QRectF r(s * 0.1, s * 0.12, s * 0.8, s * 0.76);
  shadowEllipse(p, QRectF(s * 0.1, s * 0.78, s * 0.8, s * 0.14));
  // The plate is two ellipses. Smoked fish takes the darker skin and crust and skips the lemon and
  // parsley.
  if (has(text, {"ryba", "рыба"})) { // the player's own catch, fried or smoked, on a plate
    const bool smoked = has(text, {"kopch", "копч"});
    p.setPen(QPen(QColor(150, 150, 160), 1));
    p.setBrush(QColor(245, 245, 248));
    p.drawEllipse(QRectF(r.left() - s * 0.04, r.top() + r.height() * 0.42, r.width() + s * 0.08, r.height() * 0.5));
    p.setBrush(QColor(225, 225, 232));
    p.drawEllipse(QRectF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.5, r.width() * 0.8, r.height() * 0.34));
    const QColor skin = smoked ? QColor(176, 108, 40) : QColor(214, 150, 62);
    const QColor crust = smoked ? QColor(110, 58, 18) : QColor(160, 92, 30);
    // The fish centre lies 5 % of r's width left of its middle and 64 % down.
    const QPointF c(r.center().x() - r.width() * 0.05, r.top() + r.height() * 0.64);
    QPolygonF tail;
    tail << QPointF(c.x() + r.width() * 0.3, c.y()) << QPointF(c.x() + r.width() * 0.46, c.y() - r.height() * 0.14)
         << QPointF(c.x() + r.width() * 0.46, c.y() + r.height() * 0.14);
    p.setPen(QPen(crust, 1.2));
    p.setBrush(crust);
    p.drawPolygon(tail);
    QLinearGradient g(QPointF(0, c.y() - r.height() * 0.13), QPointF(0, c.y() + r.height() * 0.13));
    g.setColorAt(0, crust);
    g.setColorAt(0.45, skin);
    g.setColorAt(1, skin.lighter(smoked ? 115 : 125));
    p.setBrush(g);
    p.drawEllipse(c, r.width() * 0.36, r.height() * 0.13);
    p.setPen(QPen(crust.darker(120), 1.4)); // pan or grill marks
    for (int i = 0; i < 4; ++i) {
      const double x = c.x() - r.width() * 0.2 + i * r.width() * 0.12;
      p.drawLine(QPointF(x, c.y() - r.height() * 0.09), QPointF(x + r.width() * 0.05, c.y() + r.height() * 0.09));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 10));
    p.drawEllipse(QPointF(c.x() - r.width() * 0.27, c.y() - r.height() * 0.03), s * 0.02, s * 0.02);
    if (!smoked) { // a lemon slice and some parsley
      p.setBrush(QColor(250, 225, 70));
      p.setPen(QPen(QColor(200, 170, 30), 1));
      p.drawEllipse(QPointF(r.left() + r.width() * 0.16, r.top() + r.height() * 0.52), s * 0.07, s * 0.05);
      p.setBrush(QColor(60, 140, 50));
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(r.left() + r.width() * (0.7 + 0.06 * i), r.top() + r.height() * (0.5 + 0.03 * (i % 2))), s * 0.03, s * 0.02);
    }
  } else if (has(text, {"хлеб", "hleb", "батон", "baton", "bread"})) {
    p.setBrush(QColor(190, 130, 60));
    p.setPen(QPen(QColor(110, 60, 20), 1.2));
    p.drawRoundedRect(QRectF(r.left(), r.top() + r.height() * 0.3, r.width(), r.height() * 0.5), s * 0.2, s * 0.2);
    p.setPen(QPen(QColor(230, 190, 130), 2));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(r.left() + r.width() * (0.2 + i * 0.18), r.top() + r.height() * 0.38), QPointF(r.left() + r.width() * (0.28 + i * 0.18), r.top() + r.height() * 0.55));
  } else if (has(text, {"колбас", "kolbas", "sausag", "сосис"})) {
    p.setBrush(QColor(170, 60, 60));
    p.setPen(QPen(QColor(90, 20, 20), 1.2));
    p.drawRoundedRect(QRectF(r.left(), r.center().y() - s * 0.12, r.width() * 0.85, s * 0.24), s * 0.12, s * 0.12);
    p.setBrush(QColor(230, 150, 150));
    p.drawEllipse(QPointF(r.left() + r.width() * 0.85, r.center().y()), s * 0.06, s * 0.12);
    p.setBrush(QColor(250, 230, 230));
    // Six fat specks run along the sausage at random heights.
    for (int i = 0; i < 6; ++i) p.drawEllipse(QPointF(r.left() + r.width() * (0.15 + 0.12 * i), r.center().y() + rng.range(-0.05, 0.05) * s), 2, 2);
  } else if (has(text, {"консерв", "konserv", "туш", "tush", "шпрот", "килька"})) {
    QLinearGradient g(QPointF(r.left(), 0), QPointF(r.right(), 0));
    g.setColorAt(0, QColor(130, 130, 140));
    g.setColorAt(0.4, QColor(230, 230, 235));
    g.setColorAt(1, QColor(110, 110, 120));
    p.setBrush(g);
    p.setPen(QPen(QColor(60, 60, 70), 1));
    p.drawRect(QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.25, r.width() * 0.7, r.height() * 0.6));
    p.setBrush(hueFrom(h, 0.7, 0.7));
    p.drawRect(QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.38, r.width() * 0.7, r.height() * 0.32));
  } else if (has(text, {"сыр", "syr", "chees"})) {
    QPolygonF cheese;
    cheese << QPointF(r.left(), r.bottom() - r.height() * 0.2) << QPointF(r.right(), r.bottom() - r.height() * 0.2) << QPointF(r.right(), r.top() + r.height() * 0.3);
    p.setBrush(QColor(250, 210, 80));
    p.setPen(QPen(QColor(170, 130, 20), 1.2));
    p.drawPolygon(cheese);
    p.setBrush(QColor(220, 170, 50));
    // Four holes are scattered over the right half of the wedge.
    for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(r.left() + r.width() * rng.range(0.5, 0.9), r.bottom() - r.height() * rng.range(0.25, 0.4)), 3, 2.5);
  } else if (has(text, {"яйц", "yaic", "egg"})) {
    for (int i = 0; i < 3; ++i) {
      p.setBrush(QColor(245, 235, 215));
      p.setPen(QPen(QColor(170, 150, 120), 1));
      p.drawEllipse(QPointF(r.left() + r.width() * (0.25 + 0.25 * i), r.center().y() + (i % 2) * s * 0.06), s * 0.11, s * 0.14);
    }
  } else if (has(text, {"картош", "kartosh", "potat"})) {
    for (int i = 0; i < 4; ++i) {
      p.setBrush(QColor(190, 150, 90));
      p.setPen(QPen(QColor(120, 90, 40), 1));
      p.drawEllipse(QPointF(r.left() + r.width() * rng.range(0.2, 0.8), r.top() + r.height() * rng.range(0.45, 0.75)), s * 0.13, s * 0.09);
    }
  } else if (has(text, {"шокол", "shokol", "chocol", "конфет"})) {
    p.setBrush(QColor(90, 50, 30));
    p.setPen(QPen(QColor(40, 20, 10), 1));
    p.drawRect(QRectF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.3, r.width() * 0.8, r.height() * 0.45));
    p.setPen(QPen(QColor(130, 80, 50), 1));
    for (int i = 1; i < 4; ++i) p.drawLine(QPointF(r.left() + r.width() * (0.1 + i * 0.2), r.top() + r.height() * 0.3), QPointF(r.left() + r.width() * (0.1 + i * 0.2), r.top() + r.height() * 0.75));
    p.setBrush(hueFrom(h, 0.6, 0.8));
    p.drawRect(QRectF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.3, r.width() * 0.3, r.height() * 0.45));
  } else if (has(text, {"лапш", "lapsh", "noodle"})) {
    QPainterPath cup;
    cup.moveTo(r.left() + r.width() * 0.2, r.top() + r.height() * 0.2);
    cup.lineTo(r.right() - r.width() * 0.2, r.top() + r.height() * 0.2);
    cup.lineTo(r.right() - r.width() * 0.28, r.bottom() - r.height() * 0.08);
    cup.lineTo(r.left() + r.width() * 0.28, r.bottom() - r.height() * 0.08);
    cup.closeSubpath();
    p.setBrush(QColor(250, 250, 245));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.drawPath(cup);
    p.setBrush(QColor(220, 40, 30));
    p.drawRect(QRectF(r.left() + r.width() * 0.24, r.top() + r.height() * 0.4, r.width() * 0.52, r.height() * 0.2));
    p.setPen(QPen(QColor(240, 200, 90), 2));
    // Five noodle arcs rise above the cup's rim.
    for (int i = 0; i < 5; ++i) p.drawArc(QRectF(r.left() + r.width() * (0.25 + i * 0.09), r.top() + r.height() * 0.1, r.width() * 0.12, r.height() * 0.14), 0, 180 * 16);
  } else if (has(text, {"яблок", "yablok", "apple"})) {
    for (int i = 0; i < 3; ++i) {
      const QPointF at(r.left() + r.width() * (0.28 + 0.22 * i), r.center().y() + (i == 1 ? -r.height() * 0.1 : r.height() * 0.06));
      QRadialGradient g(at - QPointF(s * 0.04, s * 0.04), s * 0.16);
      g.setColorAt(0, QColor(250, 120, 90));
      g.setColorAt(1, i == 1 ? QColor(120, 160, 40) : QColor(170, 20, 20));
      p.setBrush(g);
      p.setPen(QPen(QColor(90, 20, 10), 1));
      p.drawEllipse(at, s * 0.13, s * 0.12);
      p.setPen(QPen(QColor(80, 50, 20), 1.5));
      p.drawLine(at - QPointF(0, s * 0.1), at - QPointF(-s * 0.02, s * 0.16));
    }
  } else if (has(text, {"сало", "salo", "lard"})) {
    p.setPen(QPen(QColor(150, 120, 100), 1));
    p.setBrush(QColor(250, 240, 230));
    p.drawRoundedRect(QRectF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.3, r.width() * 0.8, r.height() * 0.4), 6, 6);
    p.setBrush(QColor(220, 130, 120));
    p.drawRect(QRectF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.48, r.width() * 0.8, r.height() * 0.07));
    p.setBrush(QColor(200, 150, 100));
    p.drawRect(QRectF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.3, r.width() * 0.8, r.height() * 0.06));
  } else if (has(text, {"пельмен", "pelmen", "dumpl"})) {
    p.setBrush(QColor(245, 245, 250));
    p.setPen(QPen(QColor(150, 150, 160), 1));
    p.drawEllipse(QRectF(r.left(), r.top() + r.height() * 0.3, r.width(), r.height() * 0.55));
    for (int i = 0; i < 7; ++i) {
      p.setBrush(QColor(245, 235, 205));
      p.setPen(QPen(QColor(180, 160, 120), 1));
      p.drawChord(QRectF(r.left() + r.width() * rng.range(0.15, 0.65), r.top() + r.height() * rng.range(0.35, 0.6), s * 0.16, s * 0.14), 0, 180 * 16);
    }
  } else { // a packed ration with its name
    p.setBrush(hueFrom(h, 0.45, 0.85));
    p.setPen(QPen(QColor(60, 50, 40), 1));
    p.drawRoundedRect(QRectF(r.left() + r.width() * 0.08, r.top() + r.height() * 0.2, r.width() * 0.84, r.height() * 0.6), 6, 6);
    p.setFont(sans(s * 0.12, true));
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRectF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.2, r.width() * 0.8, r.height() * 0.6), Qt::AlignCenter | Qt::TextWordWrap, e.fields.value(1));
  }
  return img;
}

QImage paintDrink(const Entry& e, const Context&) {
  QImage img = itemCanvas(e);
  const QString text = allText(e);
  const uint64_t h = hashText(e.fields.value(0));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = std::min(img.width(), img.height());
  QColor glass = QColor(90, 60, 30), liquid = QColor(200, 140, 40);
  // neck is added to the shoulder's height. With 0.18 (vodka) the shoulder runs from 0.38 s to
  // 0.54 s; with the default 0.12 it runs from 0.32 s to 0.48 s.
  double neck = 0.12;
  // The first keyword match sets the glass, liquid and neck, and an unmatched name keeps the brown
  // bottle. Vodka is tested before water, so its stem is not taken for the water one.
  if (has(text, {"водк", "vodk", "самогон", "samogon"})) { glass = QColor(220, 235, 240, 200); liquid = QColor(235, 245, 250); neck = 0.18; }
  else if (has(text, {"вин", "vino", "wine", "портвейн", "portvein"})) { glass = QColor(40, 70, 40); liquid = QColor(120, 20, 40); }
  else if (has(text, {"коньяк", "konyak", "виски", "viski", "cogn", "whisk"})) { glass = QColor(200, 160, 90, 220); liquid = QColor(170, 100, 30); neck = 0.1; }
  else if (has(text, {"квас", "kvas"})) { glass = QColor(120, 70, 30, 230); liquid = QColor(110, 60, 20); }
  else if (has(text, {"сок", "sok", "juice", "лимонад", "limonad", "вод", "voda", "water"})) { glass = QColor(150, 200, 230, 200); liquid = hueFrom(h, 0.6, 0.9); }
  else if (has(text, {"пив", "piv", "beer"})) { glass = QColor(110, 70, 20); liquid = QColor(220, 160, 40); }
  shadowEllipse(p, QRectF(s * 0.25, s * 0.86, s * 0.5, s * 0.1));
  // Tea returns early with a thermos and cup, so the colours chosen above are not used for it.
  if (has(text, {"чай", "chay", "tea", "термос"})) { // a thermos with its cup
    QLinearGradient g(QPointF(s * 0.3, 0), QPointF(s * 0.62, 0));
    g.setColorAt(0, QColor(40, 90, 60));
    g.setColorAt(0.4, QColor(90, 160, 110));
    g.setColorAt(1, QColor(30, 70, 45));
    p.setBrush(g);
    p.setPen(QPen(QColor(20, 40, 30), 1));
    p.drawRoundedRect(QRectF(s * 0.3, s * 0.2, s * 0.32, s * 0.68), 8, 8);
    p.setBrush(QColor(190, 190, 200));
    p.drawRoundedRect(QRectF(s * 0.32, s * 0.1, s * 0.28, s * 0.14), 4, 4);
    p.setBrush(QColor(200, 60, 40));
    p.drawRoundedRect(QRectF(s * 0.62, s * 0.62, s * 0.2, s * 0.22), 3, 3);
    p.setBrush(QColor(150, 80, 30));
    p.drawEllipse(QRectF(s * 0.63, s * 0.6, s * 0.18, s * 0.05));
    return img;
  }
  QPainterPath b;
  b.moveTo(s * 0.45, s * 0.06);
  b.lineTo(s * 0.55, s * 0.06);
  b.lineTo(s * 0.55, s * (0.2 + neck));
  b.quadTo(s * 0.68, s * (0.26 + neck), s * 0.68, s * (0.36 + neck));
  b.lineTo(s * 0.68, s * 0.9);
  b.lineTo(s * 0.32, s * 0.9);
  b.lineTo(s * 0.32, s * (0.36 + neck));
  b.quadTo(s * 0.32, s * (0.26 + neck), s * 0.45, s * (0.2 + neck));
  b.closeSubpath();
  QLinearGradient g(QPointF(s * 0.32, 0), QPointF(s * 0.68, 0));
  g.setColorAt(0, shade(glass, 0.7));
  g.setColorAt(0.3, shade(glass, 1.4));
  g.setColorAt(1, shade(glass, 0.5));
  p.setBrush(g);
  p.setPen(QPen(shade(glass, 0.35), 1.2));
  p.drawPath(b);
  // The liquid is a see-through wash (alpha 90) over the lower body.
  p.setBrush(QColor(liquid.red(), liquid.green(), liquid.blue(), 90));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(s * 0.33, s * 0.5, s * 0.34, s * 0.39));
  p.setBrush(QColor(250, 240, 210));
  p.setPen(QPen(QColor(120, 90, 50), 1));
  const QRectF label(s * 0.34, s * 0.56, s * 0.32, s * 0.2);
  p.drawRect(label);
  p.setBrush(hueFrom(h, 0.8, 0.75));
  // The label's top band takes its colour from the hash.
  p.drawRect(QRectF(label.left(), label.top(), label.width(), label.height() * 0.3));
  p.setBrush(QColor(200, 170, 60));
  p.drawRect(QRectF(s * 0.44, s * 0.03, s * 0.12, s * 0.05));
  return img;
}

// ---------------------------------------------------------------- species

struct Look {
  // Matched by substring against the lowered first field.
  const char* key;
  QColor body, belly;
  // The painter uses the picture's length times this, with a floor of 14 px.
  double height; // body height relative to length
  // Passed to drawFish as its fins argument.
  double fins;   // red fins
  // Besides these values, the painter also branches on 6 (sturgeon outline), 7 (pink band and dark
  // spots) and 8 (tall dorsal fin).
  int pattern;   // 0 plain, 1 bars, 2 spots, 3 long, 4 whiskers, 5 crayfish
};

// Paints species on water: a vertical green gradient with grain, then a look chosen by name. By
// exact name it draws one of three hand-drawn non-fish (crayfish, tyre, shoe); pattern 6 gets a
// sturgeon outline, and everything else goes through drawFish followed by an overlay for its
// pattern.
QImage paintFish(const Entry& e, const Context&) {
  QImage img(e.size, QImage::Format_ARGB32);
  const uint64_t seed = seedOf(e);
  // water-green backdrop with light rays
  {
    QPainter p(&img);
    QLinearGradient g(QPointF(0, 0), QPointF(0, img.height()));
    g.setColorAt(0, QColor(120, 170, 170));
    g.setColorAt(1, QColor(40, 80, 90));
    p.fillRect(img.rect(), g);
  }
  grain(img, img.rect(), 0.02, seed);
  // Names are lowered before matching, so the table's keys are all lower case.
  const QString name = e.fields.value(0).toLower();
  // matched by "contains", first match wins: longer names before the names they contain
  static const Look looks[] = {
      {"karas gold", QColor(190, 150, 50), QColor(240, 210, 120), 0.45, 0, 0},
      {"forel", QColor(100, 120, 100), QColor(235, 205, 200), 0.28, 0, 7},
      {"golec", QColor(90, 100, 90), QColor(230, 190, 150), 0.26, 0.6, 2},
      {"taimen", QColor(110, 90, 70), QColor(220, 180, 160), 0.24, 0.5, 2},
      {"lenok", QColor(120, 100, 70), QColor(220, 190, 160), 0.26, 0.3, 2},
      {"harius", QColor(110, 120, 130), QColor(220, 220, 230), 0.28, 0.3, 8},
      {"osetr", QColor(110, 104, 90), QColor(220, 215, 200), 0.16, 0, 6},
      {"sterlad", QColor(100, 96, 84), QColor(225, 210, 180), 0.15, 0, 6},
      {"beluga", QColor(120, 124, 128), QColor(225, 225, 225), 0.18, 0, 6},
      {"sevruga", QColor(90, 90, 84), QColor(220, 220, 210), 0.14, 0, 6},
      {"ship", QColor(100, 100, 90), QColor(215, 210, 195), 0.16, 0, 6},
      {"bersh", QColor(130, 140, 110), QColor(230, 230, 210), 0.24, 0, 1},
      {"okun", QColor(90, 120, 60), QColor(220, 210, 150), 0.34, 1, 1},
      {"shuka", QColor(80, 110, 60), QColor(220, 220, 170), 0.18, 0.3, 2},
      {"sudak", QColor(120, 130, 110), QColor(230, 230, 220), 0.22, 0, 1},
      {"karas", QColor(150, 150, 120), QColor(225, 220, 190), 0.45, 0, 0},
      {"karp", QColor(170, 130, 60), QColor(235, 205, 130), 0.38, 0.2, 0},
      {"sazan", QColor(160, 120, 50), QColor(235, 200, 120), 0.36, 0.2, 0},
      {"lesh", QColor(150, 140, 110), QColor(225, 220, 200), 0.46, 0, 0},
      {"gustera", QColor(160, 165, 160), QColor(230, 235, 235), 0.42, 0.4, 0},
      {"plotva", QColor(120, 135, 140), QColor(230, 235, 235), 0.32, 0.9, 0},
      {"vobla", QColor(120, 130, 130), QColor(230, 230, 230), 0.32, 0.7, 0},
      {"taran", QColor(120, 130, 130), QColor(230, 230, 230), 0.32, 0.7, 0},
      {"krasnoperka", QColor(150, 150, 100), QColor(235, 225, 190), 0.34, 1, 0},
      {"chehon", QColor(150, 160, 170), QColor(240, 242, 245), 0.17, 0.2, 0},
      {"usach", QColor(130, 120, 80), QColor(220, 210, 170), 0.22, 0.4, 4},
      {"som", QColor(60, 60, 50), QColor(180, 170, 150), 0.2, 0, 4},
      {"nalim", QColor(90, 90, 60), QColor(190, 180, 150), 0.18, 0, 2},
      {"ugor", QColor(70, 70, 50), QColor(170, 160, 120), 0.09, 0, 3},
      {"viun", QColor(130, 110, 70), QColor(200, 180, 130), 0.11, 0, 3},
      {"amur", QColor(110, 120, 90), QColor(220, 220, 190), 0.25, 0, 0},
      {"tolstolobik", QColor(150, 160, 160), QColor(230, 235, 235), 0.32, 0, 0},
      {"golavl", QColor(110, 110, 90), QColor(225, 220, 200), 0.28, 0.6, 0},
      {"yaz", QColor(140, 140, 110), QColor(230, 225, 200), 0.34, 0.6, 0},
      {"lin", QColor(80, 100, 50), QColor(190, 180, 90), 0.32, 0, 0},
      {"zhereh", QColor(110, 130, 140), QColor(235, 240, 240), 0.26, 0.4, 0},
      {"rotan", QColor(70, 60, 40), QColor(150, 130, 90), 0.32, 0, 2},
      {"bychok", QColor(110, 90, 60), QColor(190, 170, 130), 0.3, 0, 2},
      {"rogatka", QColor(90, 80, 60), QColor(180, 160, 120), 0.3, 0, 2},
      {"ersh", QColor(120, 120, 80), QColor(210, 200, 160), 0.3, 0, 2},
      {"peskar", QColor(140, 130, 100), QColor(220, 215, 190), 0.2, 0, 2},
      {"ukleyka", QColor(140, 160, 170), QColor(240, 245, 245), 0.22, 0, 0},
      {"kizhuch", QColor(110, 130, 140), QColor(235, 235, 240), 0.27, 0, 0},
      {"gorbusha", QColor(120, 130, 140), QColor(235, 230, 230), 0.3, 0, 2},
      {"nelma", QColor(140, 150, 160), QColor(240, 240, 245), 0.24, 0, 0},
      {"muksun", QColor(130, 140, 150), QColor(240, 240, 245), 0.27, 0, 0},
      {"omul", QColor(120, 135, 145), QColor(238, 240, 245), 0.24, 0, 0},
      {"koluchka", QColor(110, 120, 90), QColor(220, 210, 180), 0.28, 0.8, 1},
      {"kolushka", QColor(110, 120, 90), QColor(220, 210, 180), 0.28, 0.8, 1},
  };
  // An unmatched name gets a hue from the entry's seed, the plain pattern and height 0.3.
  Look look{"", hueFrom(seed, 0.25, 0.55), QColor(225, 225, 210), 0.3, 0, 0};
  // koluchka and kolushka are both listed, so either spelling gets the same look.
  for (const Look& l : looks)
    if (name.contains(QString::fromLatin1(l.key))) {
      look = l;
      break;
    }
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = img.width(), h = img.height();
  // These three names are compared whole, not by substring, and each returns its own drawing; the
  // look found above is not used for them.
  if (name == "rak") {
    // a crayfish seen from above
    const QColor shell(120, 60, 40);
    p.setBrush(shell);
    p.setPen(QPen(QColor(60, 30, 20), 1.2));
    p.drawEllipse(QPointF(w * 0.45, h * 0.5), w * 0.16, h * 0.18);
    // Five tail segments run to the right, each 1.5 % of the height lower than the one before.
    for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(w * (0.62 + i * 0.05), h * 0.5), w * 0.035, h * (0.13 - i * 0.015));
    p.drawEllipse(QPointF(w * 0.87, h * 0.5), w * 0.04, h * 0.12);
    // side −1 and 1 mirror the claws, antennae and legs about the middle line.
    for (int side : {-1, 1}) {
      p.drawLine(QPointF(w * 0.32, h * 0.5 + side * h * 0.1), QPointF(w * 0.18, h * 0.5 + side * h * 0.3));
      p.drawEllipse(QPointF(w * 0.12, h * 0.5 + side * h * 0.32), w * 0.08, h * 0.08);
      p.drawLine(QPointF(w * 0.3, h * 0.5 + side * h * 0.04), QPointF(w * 0.05, h * 0.5 + side * h * 0.02));
      for (int k = 0; k < 4; ++k)
        p.drawLine(QPointF(w * (0.4 + k * 0.04), h * 0.5 + side * h * 0.15), QPointF(w * (0.42 + k * 0.05), h * 0.5 + side * h * 0.32));
    }
    return img;
  }
  if (name == "koleso") { // an old car tyre pulled from the bottom, seen at a slant
    const QPointF c(w / 2, h / 2);
    const double rx = w * 0.36, ry = h * 0.42;
    QRadialGradient rubber(c, rx);
    rubber.setColorAt(0.55, QColor(30, 30, 30));
    rubber.setColorAt(0.8, QColor(62, 62, 60));
    rubber.setColorAt(1, QColor(28, 28, 28));
    p.setBrush(rubber);
    p.setPen(QPen(QColor(15, 15, 15), 1.2));
    p.drawEllipse(c, rx, ry);
    p.setPen(QPen(QColor(85, 85, 80), 1.6));
    // 24 tread lines stand 15° apart, from 86 % to 99 % of the radii.
    for (int i = 0; i < 24; ++i) { // tread blocks round the rim
      const double a = i * M_PI / 12;
      p.drawLine(c + QPointF(std::cos(a) * rx * 0.86, std::sin(a) * ry * 0.86),
                 c + QPointF(std::cos(a) * rx * 0.99, std::sin(a) * ry * 0.99));
    }
    p.setBrush(QColor(96, 120, 110)); // the water seen through the empty middle
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.drawEllipse(c, rx * 0.5, ry * 0.5);
    p.setPen(QPen(QColor(60, 110, 50, 190), 2));
    for (int i = 0; i < 5; ++i) p.drawLine(c + QPointF(rx * 0.75, -ry * 0.3 + i * 6), c + QPointF(rx * 1.05, -ry * 0.65 + i * 8)); // weed
    return img;
  }
  if (name == "shuz") { // a lost shoe, waterlogged
    QPainterPath shoe;
    const double base = h * 0.68;
    shoe.moveTo(w * 0.12, base);
    shoe.lineTo(w * 0.12, h * 0.34);                          // heel counter
    shoe.quadTo(w * 0.14, h * 0.28, w * 0.26, h * 0.3);
    shoe.lineTo(w * 0.44, h * 0.36);                          // collar
    shoe.quadTo(w * 0.6, h * 0.38, w * 0.72, h * 0.48);       // laces run down the vamp
    shoe.quadTo(w * 0.9, h * 0.52, w * 0.9, base);            // toe cap
    shoe.closeSubpath();
    QLinearGradient leather(QPointF(0, h * 0.3), QPointF(0, base));
    leather.setColorAt(0, QColor(110, 74, 44));
    leather.setColorAt(1, QColor(64, 42, 26));
    p.setBrush(leather);
    p.setPen(QPen(QColor(40, 26, 16), 1.4));
    p.drawPath(shoe);
    p.setBrush(QColor(38, 34, 30)); // sole
    p.drawRoundedRect(QRectF(w * 0.1, base - 2, w * 0.82, h * 0.07), 3, 3);
    p.setPen(QPen(QColor(220, 210, 190), 1.2));
    for (int i = 0; i < 4; ++i) // laces
      p.drawLine(QPointF(w * (0.46 + i * 0.05), h * (0.38 + i * 0.025)), QPointF(w * (0.5 + i * 0.05), h * (0.43 + i * 0.025)));
    p.setPen(QPen(QColor(60, 110, 50, 190), 2));
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(w * 0.2 + i * 5, base), QPointF(w * 0.16 + i * 7, base + h * 0.12)); // weed
    return img;
  }
  const double len = w * 0.9;
  // A 100 px picture with height 0.09 would give 8.1 and is raised to 14.
  const double bodyH = std::max(14.0, len * look.height);
  if (look.pattern == 6) { // a sturgeon: long snout, rows of bony plates, shark-like tail
    const double x0 = (w - len) / 2, cy = h / 2;
    QPainterPath body;
    body.moveTo(x0 + len, cy + bodyH * 0.05);                         // snout tip (right)
    body.quadTo(x0 + len * 0.85, cy - bodyH * 0.55, x0 + len * 0.55, cy - bodyH * 0.5);
    body.quadTo(x0 + len * 0.25, cy - bodyH * 0.45, x0 + len * 0.12, cy - bodyH * 0.1);
    // The upper tail lobe rises 1.1 × bodyH above the middle, well above the body.
    body.lineTo(x0, cy - bodyH * 1.1);                                 // upper tail lobe
    body.lineTo(x0 + len * 0.06, cy + bodyH * 0.05);
    body.lineTo(x0 + len * 0.02, cy + bodyH * 0.45);                   // lower lobe
    body.quadTo(x0 + len * 0.3, cy + bodyH * 0.5, x0 + len * 0.6, cy + bodyH * 0.45);
    body.quadTo(x0 + len * 0.85, cy + bodyH * 0.4, x0 + len, cy + bodyH * 0.05);
    QLinearGradient g(QPointF(0, cy - bodyH * 0.5), QPointF(0, cy + bodyH * 0.5));
    g.setColorAt(0, shade(look.body, 0.7));
    g.setColorAt(0.5, look.body);
    g.setColorAt(1, look.belly);
    p.setBrush(g);
    p.setPen(QPen(shade(look.body, 0.45), 1.2));
    p.drawPath(body);
    p.setBrush(shade(look.belly, 0.95));
    // Two rows of plates are spaced every 5 % of the length, from 20 % to 80 %.
    for (double x = x0 + len * 0.2; x < x0 + len * 0.8; x += len * 0.05) { // scutes
      p.drawEllipse(QPointF(x, cy - bodyH * 0.42), 2.2, 1.6);
      p.drawEllipse(QPointF(x, cy + bodyH * 0.05), 1.8, 1.4);
    }
    p.setPen(QPen(shade(look.body, 0.4), 1));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(x0 + len * (0.9 - i * 0.015), cy + bodyH * 0.25), QPointF(x0 + len * (0.9 - i * 0.015), cy + bodyH * 0.42)); // barbels
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(QPointF(x0 + len * 0.86, cy - bodyH * 0.15), 2.2, 2.2);
    return img;
  }
  // The box handed to drawFish is taller than the body by 1/0.72 and centred: bodyH 36 gives 50.
  const QRectF r((w - len) / 2, h / 2 - bodyH / 2 / 0.72, len, bodyH / 0.72);
  drawFish(p, r, look.body, look.belly, look.fins, seed, true);
  // Antialiasing is set again before the overlays, whatever state drawFish left.
  p.setRenderHint(QPainter::Antialiasing);
  { // patterns stay on the body
    QPainterPath bodyClip;
    // The overlays are clipped to an ellipse from 6 % to 86 % of the length, bodyH high. The fin
    // and whisker branches switch clipping off again.
    bodyClip.addEllipse(QRectF(r.left() + len * 0.06, h / 2 - bodyH * 0.5, len * 0.8, bodyH));
    p.setClipPath(bodyClip);
  }
  if (look.pattern == 1) { // dark bars
    p.setPen(QPen(QColor(30, 40, 20, 120), len * 0.03));
    for (int i = 0; i < 6; ++i) {
      const double x = r.left() + len * (0.22 + i * 0.09);
      p.drawLine(QPointF(x, h / 2 - bodyH * 0.42), QPointF(x + len * 0.01, h / 2 + bodyH * 0.1));
    }
  } else if (look.pattern == 2) { // spots
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
      p.setBrush(name.contains("forel") ? QColor(170, 40, 40, 180) : QColor(40, 50, 30, 120));
      p.drawEllipse(QPointF(r.left() + len * rng.range(0.2, 0.75), h / 2 + bodyH * rng.range(-0.35, 0.2)), 2.2, 1.8);
    }
  } else if (look.pattern == 7) { // a pink band along the side and dark spots: the trouts
    p.setPen(QPen(QColor(230, 110, 130, 150), bodyH * 0.16));
    p.drawLine(QPointF(r.left() + len * 0.2, h / 2 - bodyH * 0.02), QPointF(r.left() + len * 0.85, h / 2 - bodyH * 0.05));
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 30, 150));
    for (int i = 0; i < 30; ++i) p.drawEllipse(QPointF(r.left() + len * rng.range(0.15, 0.8), h / 2 + bodyH * rng.range(-0.4, 0.15)), 1.8, 1.6);
  } else if (look.pattern == 8) { // the grayling's tall dorsal flag
    p.setClipping(false);
    QPainterPath fin;
    fin.moveTo(r.left() + len * 0.35, h / 2 - bodyH * 0.42);
    fin.quadTo(r.left() + len * 0.45, h / 2 - bodyH * 1.4, r.left() + len * 0.7, h / 2 - bodyH * 0.45);
    fin.closeSubpath();
    p.setBrush(QColor(90, 70, 120, 220));
    p.setPen(QPen(QColor(50, 40, 70), 1));
    p.drawPath(fin);
  } else if (look.pattern == 4) { // whiskers
    p.setClipping(false);
    p.setPen(QPen(QColor(40, 40, 30), 1.5));
    p.setBrush(Qt::NoBrush);
    const QPointF mouth(r.left() + len * 0.04, h / 2 + bodyH * 0.05);
    // Long barbels reach forward of the mouth and hang back under the head. A curve keeps to
    // the hull of its points, so they bow no further forward than the room before the mouth
    // leaves: the keepnet shows the fish whole.
    const double room = mouth.x() - 4;
    QPainterPath barbels;
    barbels.moveTo(mouth);
    // On a 100 px picture r starts at 5 and the mouth at 8.6, so room is 4.6 and the forward
    // control point lands at x 4, which keeps the whole curve right of it.
    barbels.quadTo(mouth + QPointF(-room, bodyH * 0.15), mouth + QPointF(len * 0.08, bodyH * 0.6));
    barbels.moveTo(mouth + QPointF(0, 2));
    barbels.quadTo(mouth + QPointF(-room * 0.6, bodyH * 0.3), mouth + QPointF(len * 0.03, bodyH * 0.5));
    p.drawPath(barbels);
  }
  return img;
}

// ---------------------------------------------------------------- fixed items

QImage paintItem(const Entry& e, const Context&) {
  // Chooses fixed items by the kind parameter. A kind not listed leaves only the backdrop and
  // shadow.
  QImage img = itemCanvas(e);
  const QString kind = e.param("kind");
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = img.width(), h = img.height(), s = std::min(w, h);
  const uint64_t seed = seedOf(e);
  shadowEllipse(p, QRectF(s * 0.12, s * 0.82, s * 0.76, s * 0.12));
  if (kind == "line") {
    const QPointF c(w / 2, h / 2);
    p.setBrush(QColor(40, 90, 150));
    p.setPen(QPen(QColor(20, 40, 70), 1.2));
    p.drawEllipse(c, s * 0.4, s * 0.4);
    p.setBrush(QColor(225, 235, 240));
    p.drawEllipse(c, s * 0.31, s * 0.31);
    p.setPen(QPen(QColor(150, 180, 200), 0.8));
    // The wound line is drawn as rings every 1.8 % of s between the core and the flange.
    for (double k = 0.12; k < 0.31; k += 0.018) p.drawEllipse(c, s * k, s * k);
    p.setBrush(QColor(40, 90, 150));
    p.setPen(QPen(QColor(20, 40, 70), 1));
    p.drawEllipse(c, s * 0.1, s * 0.1);
    p.setPen(QPen(QColor(200, 220, 230), 1));
    // The loose end runs to near the lower-right corner.
    p.drawLine(c + QPointF(s * 0.3, s * 0.05), QPointF(w - 4, h - 8));
  } else if (kind == "shovel") {
    p.setPen(QPen(QColor(120, 80, 40), s * 0.05));
    p.drawLine(QPointF(w * 0.28, h * 0.12), QPointF(w * 0.55, h * 0.6));
    p.setPen(QPen(QColor(60, 40, 20), s * 0.06));
    p.drawLine(QPointF(w * 0.2, h * 0.1), QPointF(w * 0.36, h * 0.08));
    QPainterPath blade;
    blade.moveTo(w * 0.48, h * 0.55);
    blade.lineTo(w * 0.62, h * 0.5);
    blade.quadTo(w * 0.82, h * 0.75, w * 0.74, h * 0.9);
    blade.quadTo(w * 0.56, h * 0.8, w * 0.48, h * 0.55);
    QLinearGradient g(QPointF(w * 0.5, 0), QPointF(w * 0.8, 0));
    g.setColorAt(0, QColor(160, 165, 170));
    g.setColorAt(1, QColor(90, 95, 100));
    p.setBrush(g);
    p.setPen(QPen(QColor(50, 50, 55), 1));
    p.drawPath(blade);
  } else if (kind == "smokehouse") {
    p.setBrush(QColor(80, 80, 86));
    p.setPen(QPen(QColor(30, 30, 30), 1.2));
    p.drawRect(QRectF(w * 0.2, h * 0.3, w * 0.6, h * 0.5));
    p.drawRect(QRectF(w * 0.16, h * 0.24, w * 0.68, h * 0.08));
    p.drawRect(QRectF(w * 0.6, h * 0.08, w * 0.08, h * 0.16));
    p.setBrush(QColor(200, 150, 60));
    p.drawRect(QRectF(w * 0.3, h * 0.45, w * 0.4, h * 0.22));
    for (int i = 0; i < 3; ++i)
      drawFish(p, QRectF(w * 0.3 + i * w * 0.13, h * 0.47, w * 0.12, h * 0.17), QColor(170, 110, 40), QColor(220, 170, 90), 0, seed + i);
    p.setPen(QPen(QColor(200, 200, 200, 150), 3));
    p.setBrush(Qt::NoBrush);
    QPainterPath smoke;
    smoke.moveTo(w * 0.64, h * 0.08);
    // The smoke curve rises past the top edge and is cut there.
    smoke.cubicTo(w * 0.55, 0, w * 0.75, h * 0.02, w * 0.7, -h * 0.05);
    p.drawPath(smoke);
  } else if (kind.startsWith("sonar")) {
    // The digits after "sonar" pick the model: "sonar3" gives 3, and no digits gives 0.
    const int n = kind.mid(5).toInt();
    p.setBrush(QColor(45, 48, 52));
    p.setPen(QPen(QColor(10, 10, 10), 1.2));
    p.drawRoundedRect(QRectF(w * 0.12, h * 0.12, w * 0.76, h * 0.66), 8, 8);
    QLinearGradient g(QPointF(0, h * 0.2), QPointF(0, h * 0.6));
    // Model 3 has a blue screen with a fish mark, model 1 shows only a depth figure, and the
    // others draw the bottom line.
    g.setColorAt(0, n == 3 ? QColor(70, 120, 200) : QColor(160, 190, 120));
    g.setColorAt(1, n == 3 ? QColor(20, 40, 100) : QColor(110, 140, 80));
    p.setBrush(g);
    p.drawRect(QRectF(w * 0.2, h * 0.2, w * 0.6, h * 0.4));
    p.setPen(QPen(n == 3 ? QColor(250, 200, 60) : QColor(30, 60, 30), 1.5));
    if (n == 1) {
      p.setFont(sans(h * 0.16, true));
      p.drawText(QRectF(w * 0.2, h * 0.2, w * 0.6, h * 0.4), Qt::AlignCenter, "3.4 m");
    } else {
      QPainterPath bottom;
      bottom.moveTo(w * 0.2, h * 0.5);
      // The bottom line steps every tenth of the width, its height wobbling with a sine.
      for (int i = 1; i <= 6; ++i) bottom.lineTo(w * (0.2 + i * 0.1), h * (0.45 + 0.08 * std::sin(i * 1.3)));
      p.drawPath(bottom);
      if (n == 3) drawFish(p, QRectF(w * 0.42, h * 0.3, w * 0.14, h * 0.08), QColor(250, 200, 60), QColor(250, 220, 120), 0, seed);
    }
    p.setBrush(QColor(90, 90, 96));
    p.setPen(QPen(QColor(20, 20, 20), 1));
    // n + 1 buttons are spaced 13 % of the width apart, so model 2 gets three.
    for (int i = 0; i < n + 1; ++i) p.drawEllipse(QPointF(w * (0.3 + i * 0.13), h * 0.69), 3.5, 3.5);
  } else if (kind == "groundbait") {
    // The open bag's top shows the mix in the color parameter, with a fallback.
    const QColor c = parseColor(e.param("color"), QColor(180, 150, 90));
    p.setBrush(QColor(170, 140, 90));
    p.setPen(QPen(QColor(90, 70, 40), 1.2));
    QPainterPath bag;
    bag.moveTo(w * 0.22, h * 0.22);
    bag.lineTo(w * 0.78, h * 0.22);
    bag.lineTo(w * 0.82, h * 0.85);
    bag.lineTo(w * 0.18, h * 0.85);
    bag.closeSubpath();
    p.drawPath(bag);
    p.setBrush(c);
    p.drawEllipse(QRectF(w * 0.2, h * 0.14, w * 0.6, h * 0.16));
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
      p.setBrush(shade(c, rng.range(0.7, 1.2)));
      // 40 crumbs in shades of that colour lie across the opening.
      p.drawEllipse(QPointF(w * rng.range(0.28, 0.72), h * rng.range(0.17, 0.27)), 1.6, 1.2);
    }
    p.setBrush(QColor(250, 246, 230));
    p.setPen(QPen(QColor(90, 70, 40), 1));
    p.drawRect(QRectF(w * 0.28, h * 0.45, w * 0.44, h * 0.22));
    p.setFont(sans(h * 0.1, true));
    p.setPen(QColor(70, 40, 20));
    p.drawText(QRectF(w * 0.28, h * 0.45, w * 0.44, h * 0.22), Qt::AlignCenter, e.param("label"));
  }
  return img;
}

// The empty slot: pale parchment with a faint dashed frame, so an empty place reads as a place to
// fill rather than a hole in the window.
QImage paintClear(const Entry& e, const Context&) {
  QImage img(e.size, QImage::Format_ARGB32);
  img.fill(QColor(244, 236, 216));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient shade(QPointF(img.width() / 2.0, img.height() / 2.0), std::max(img.width(), img.height()) * 0.7);
  shade.setColorAt(0, QColor(255, 250, 236, 0));
  shade.setColorAt(1, QColor(160, 130, 90, 70));
  p.fillRect(img.rect(), shade);
  // The frame stays at least 3 px, or 6 % of the shorter side, in from the edge: 64 px gives 3.84.
  const double inset = std::max(3.0, std::min(img.width(), img.height()) * 0.06);
  p.setPen(QPen(QColor(150, 120, 80, 110), 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(img.rect()).adjusted(inset, inset, -inset, -inset), 3, 3);
  return img;
}

// Shows n of ten stars lit and the rest grey. An n above 10 lights all, and a missing or
// non-numeric n (toInt gives 0) lights none.
QImage paintStars(const Entry& e, const Context&) {
  QImage img = canvasFor(e);
  const int n = e.param("n").toInt();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // ten cells inside the clear border; a star's points lie on a circle 96 % of its cell wide
  const double cell = (img.width() - 2 * kClearBorder) / 10.0;
  const double r = std::min(cell, img.height() - 2 * kClearBorder) * 0.48;
  for (int i = 0; i < 10; ++i) {
    const QPointF c(kClearBorder + cell * i + cell / 2, img.height() / 2.0);
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
      // Ten points, 36° apart from the top, alternate between the outer radius and 45 % of it.
      const double a = -M_PI / 2 + k * M_PI / 5;
      const double rr = k % 2 ? r * 0.45 : r;
      star << c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
    }
    p.setBrush(i < n ? QColor(250, 200, 40) : QColor(120, 120, 120, 150));
    p.setPen(QPen(i < n ? QColor(150, 100, 10) : QColor(80, 80, 80), 0.8));
    p.drawPolygon(star);
  }
  return img;
}

// A club badge: a gradient in the color parameter, a 1 px gold frame, a 24 px fish emblem at the
// left, and the label outlined in the rest from x = 28.
QImage paintClub(const Entry& e, const Context&) {
  QImage img = canvasFor(e);
  const QColor c = parseColor(e.param("color"), QColor(40, 80, 40));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(QPointF(0, 0), QPointF(0, img.height()));
  g.setColorAt(0, shade(c, 1.4));
  g.setColorAt(1, shade(c, 0.6));
  p.fillRect(img.rect(), g);
  p.setPen(QPen(QColor(230, 200, 100), 1.5));
  p.drawRect(QRectF(1, 1, img.width() - 2, img.height() - 2));
  drawFish(p, QRectF(3, 5, 24, img.height() - 10), QColor(230, 200, 100), QColor(250, 230, 160), 0, 1);
  // The font is half the picture's height.
  p.setFont(sans(img.height() * 0.5, true));
  outlinedText(p, QRectF(28, 0, img.width() - 30, img.height()), Qt::AlignCenter, e.param("label"), QColor(255, 240, 200));
  return img;
}

QImage paintCar(const Entry& e, const Context&) {
  QImage img = canvasFor(e);
  QPainter p(&img);
  // The car fills the picture less 4 px at the sides and bottom and 6 px on top. The style
  // parameter is passed on as given.
  drawCar(p, QRectF(4, 6, img.width() - 8, img.height() - 10), parseColor(e.param("color"), Qt::gray), e.param("style"));
  return img;
}

QImage paintNet(const Entry& e, const Context&) {
  QImage img = canvasFor(e);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = img.width(), h = img.height();
  // handle from the bottom, hoop and bag at the top; the handle's square cap reaches half its
  // width past its end
  const double handle = 4;
  p.setPen(QPen(QColor(70, 50, 30), handle));
  // The line ends kClearBorder plus half the handle width above the bottom, so with the cap the
  // paint stops at the clear border: at 60 px high the line ends at 56 and the cap reaches 58.
  p.drawLine(QPointF(w / 2, h - kClearBorder - handle / 2), QPointF(w / 2, h * 0.42));
  p.setPen(QPen(QColor(150, 150, 160), 2.5));
  p.setBrush(Qt::NoBrush);
  const QRectF hoop(w * 0.06, h * 0.04, w * 0.88, h * 0.2);
  QPainterPath bag;
  bag.moveTo(hoop.left(), hoop.center().y());
  // The bag hangs from the hoop's ends down to 44 % of the height.
  bag.quadTo(w * 0.2, h * 0.45, w / 2, h * 0.44);
  bag.quadTo(w * 0.8, h * 0.45, hoop.right(), hoop.center().y());
  p.setPen(QPen(QColor(40, 60, 40, 200), 1));
  p.setBrush(QColor(60, 90, 60, 90));
  p.drawPath(bag);
  // The mesh lines are clipped to the bag. Running x from −h to w + h lets lines slanting both
  // ways cover all of it.
  p.setClipPath(bag);
  p.setPen(QPen(QColor(30, 50, 30, 200), 0.8));
  for (double x = -h; x < w + h; x += 6) {
    p.drawLine(QPointF(x, 0), QPointF(x + h * 0.5, h * 0.5));
    p.drawLine(QPointF(x, 0), QPointF(x - h * 0.5, h * 0.5));
  }
  p.setClipping(false);
  p.setPen(QPen(QColor(170, 170, 180), 2.5));
  p.setBrush(Qt::NoBrush);
  // The hoop is drawn last so it lies over the bag's edge.
  p.drawEllipse(hoop);
  return img;
}

// The float a player must find at once on bright day water and on dark dusk water alike: bright
// fluorescent bands inside a black outline, drawn pixel-sharp (no soft edge melts into the
// water). Standing, only the top 13 rows are above the water at rest: the antenna fills them.
QImage paintFloat(const Entry& e, const Context&) {
  QImage img = canvasFor(e);
  QPainter p(&img);
  // With antialiasing off, every fill covers whole pixels, so the edges stay hard.
  p.setRenderHint(QPainter::Antialiasing, false);
  const int w = img.width(), h = img.height();
  const QColor outline(10, 10, 10), hot(255, 50, 0), glow(255, 240, 0), body(250, 250, 245);
  if (e.param("pose") == "w") {
    // The antenna is 13 rows tall, or the whole picture if that is shorter.
    const int tip = std::min(13, h);
    p.fillRect(1, 0, w - 2, 1, outline);  // a rounded top
    p.fillRect(0, 1, w, tip - 1, outline);
    // The bands cover rows 1 to tip − 2. (y − 1)/3 gives red on 1–3, yellow on 4–6, red on 7–9 and
    // yellow on 10–11 when tip is 13.
    for (int y = 1; y < tip - 1; ++y)  // red, yellow, red, yellow bands of three rows
      p.fillRect(1, y, w - 2, 1, ((y - 1) / 3) % 2 == 0 ? hot : glow);
    // the body under the water line shows while a fish lifts the float; it narrows to the keel
    p.fillRect(0, tip - 1, w, h - tip - 1, outline);
    // The last two rows narrow by one and then two pixels each side to form the keel.
    p.fillRect(1, h - 2, w - 2, 1, outline);
    p.fillRect(2, h - 1, w - 4, 1, outline);
    // The white body lies inside the outline from the antenna down to row h − 3.
    p.fillRect(1, tip, w - 2, h - tip - 2, body);
    // A two-row red band sits in the body's middle: with h 40 and tip 13 it lands on rows 25 and
    // 26.
    p.fillRect(1, tip + (h - tip) / 2 - 1, w - 2, 2, hot);
  } else {  // lying on the water
    // Lying, the body is h − 2 rows high, at least 3, and centred.
    const int bh = std::max(3, h - 2), by = (h - bh) / 2;
    p.fillRect(0, by, w, bh, outline);
    p.fillRect(1, by + 1, w - 2, bh - 2, body);
    // The left two fifths are red, then a 2 px yellow stripe follows: at w 22, red covers x 1–8
    // and yellow x 9–10.
    p.fillRect(1, by + 1, (w - 2) * 2 / 5, bh - 2, hot);
    p.fillRect(1 + (w - 2) * 2 / 5, by + 1, 2, bh - 2, glow);
  }
  return img;
}

// A rod frame: the handle at the bottom, the tip at the top, bent to the right by a hooked
// fish ("bend", the heavier the fish the higher), flexed lightly by the strike's sweep ("whip")
// and leaning by "tilt" (cast and strike frames).
QImage paintRodFrame(const Entry& e, const Context&) {
  QImage img = canvasFor(e);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = img.width(), h = img.height();
  // tilt moves the butt and the tip in opposite directions and shifts the control point, leaning
  // the whole rod.
  const double tilt = e.param("tilt", "0").toDouble();
  // Without sound the bend is the only sign of a fish on, and the rod stands only 33 px wide:
  // even the lightest fish bows the tip well down and over to the side, so that it reads as
  // bent at a glance beside a straight rod, and no strike's flex looks like it.
  const double fish = e.param("bend", "0").toDouble();
  // Any fish adds two to its bend: bend 1 gives 3 plus whip.
  const double bend = e.param("whip", "0").toDouble() + (fish > 0 ? fish + 2 : 0);
  // The blank tapers from the butt's width to the tip's; its round caps reach half a width past
  // its ends. The guides are rings beside the blank on the right.
  const double buttWidth = 6.2, tipWidth = 1.2;
  const double guideOffset = 2.5, guideRadius = 1.5, guidePen = 1;
  // 2.5 + 1.5 + 0.5 = 4.5 is how far right of the blank a guide's ring reaches.
  const double guideReach = guideOffset + guideRadius + guidePen / 2;
  QList<double> guides;  // where along the blank a guide stands
  // The guides stand at 0.45, 0.57, 0.69, 0.81 and 0.93.
  for (double t = 0.45; t < 0.98; t += 0.12) guides << t;
  // The butt sits kClearBorder plus half its width above the bottom, so its round cap ends on the
  // clear border.
  const QPointF butt(w / 2 + tilt * -1.5, h - kClearBorder - buttWidth / 2);
  // a bent rod's tip swings toward the water on the right and down
  QPointF tip(w / 2 + tilt * 3 + bend * 3.0, 3 + bend * 16.0);
  // The control point moves left and up with bend, giving the curve its bow.
  const QPointF ctl(w / 2 + tilt * 1.5 - bend * 1.2, h * (0.3 - bend * 0.02));
  // The path is rebuilt from the current tip on each call, so the check below sees the moved tip.
  const auto blank = [&] {
    QPainterPath path;
    path.moveTo(butt);
    path.quadTo(ctl, tip);
    return path;
  };
  // A heavy fish would swing the tip so far that its guides ran into the frame: the tip swings
  // only as far as leaves itself and every guide inside the clear border. A guide moves by less
  // than the tip does, so the tip steps back until the farthest of them is in.
  const double right = w - kClearBorder;
  // At most 20 passes. Each finds the worst overshoot past the right border, by the tip's edge or
  // any guide's ring, and moves the tip left by that plus 0.01.
  for (int step = 0; step < 20; ++step) {
    const QPainterPath path = blank();
    double over = tip.x() + tipWidth / 2 - right;
    for (const double t : guides) over = std::max(over, path.pointAtPercent(t).x() + guideReach - right);
    if (over <= 0) break;
    tip.rx() -= over + 0.01;
  }
  // nor into the left border, where the highlight runs a pixel left of the blank
  tip.rx() = std::max(tip.x(), kClearBorder + 1.5);
  const QPainterPath rod = blank();
  // the blank drawn in segments so it tapers
  const int steps = 40;
  QPointF prev = butt;
  for (int i = 1; i <= steps; ++i) {
    const double t = i / double(steps);
    const QPointF pt = rod.pointAtPercent(t);
    // The width runs linearly from 6.2 at the butt to 1.2 at the tip, giving 3.7 halfway.
    const double width = (buttWidth - tipWidth) * (1 - t) + tipWidth;
    // The cork handle runs below 28 %, a dark seat band to 33 %, and the blank colour after that.
    QColor col = t < 0.28 ? QColor(170, 130, 80) : QColor(40, 50, 70);
    if (t >= 0.28 && t < 0.33) col = QColor(70, 70, 74);
    QPen pen(col, width);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(prev, pt);
    prev = pt;
  }
  // highlight and guides
  p.setPen(QPen(QColor(255, 255, 255, 70), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(rod.translated(-1, 0));
  p.setPen(QPen(QColor(200, 200, 210), guidePen));
  for (const double t : guides) {
    const QPointF pt = rod.pointAtPercent(t);
    p.drawEllipse(pt + QPointF(guideOffset, 0), guideRadius, guideRadius);
  }
  // reel on the seat
  const QPointF seat = rod.pointAtPercent(0.3);
  p.setPen(QPen(QColor(20, 20, 20), 1));
  p.setBrush(QColor(90, 95, 105));
  p.drawEllipse(seat + QPointF(6, 2), 6, 8);
  p.setBrush(QColor(180, 180, 190));
  p.drawEllipse(seat + QPointF(6, 2), 3, 4);
  return img;
}

QImage paintBar(const Entry& e, const Context&) {
  QImage img = canvasFor(e);
  const QStringList colors = e.param("colors").split(',');
  QPainter p(&img);
  QLinearGradient g(QPointF(0, 0), QPointF(img.width(), 0));
  // The colours in the colors parameter are spread evenly: three give stops 0, 0.5 and 1, and one
  // gives a single stop at 0. Green is passed to parseColor as the fallback.
  for (int i = 0; i < colors.size(); ++i) g.setColorAt(colors.size() > 1 ? i / double(colors.size() - 1) : 0, parseColor(colors[i], Qt::green));
  p.fillRect(img.rect(), g);
  // The shine is light at the top, fades to nothing halfway and turns slightly dark at the bottom.
  QLinearGradient shine(QPointF(0, 0), QPointF(0, img.height()));
  shine.setColorAt(0, QColor(255, 255, 255, 110));
  shine.setColorAt(0.5, QColor(255, 255, 255, 0));
  shine.setColorAt(1, QColor(0, 0, 0, 60));
  p.fillRect(img.rect(), shine);
  return img;
}

} // namespace

// Adds this file's painters to the style table, under the names an inventory line gives as its
// style. QHash::insert replaces any painter already under the same name.
void registerItemStyles(QHash<QString, Style>& s) {
  s.insert("rod_item", paintRodItem);
  s.insert("hook", paintHook);
  s.insert("reel", paintReel);
  s.insert("lure", paintLure);
  s.insert("bait", paintBait);
  s.insert("aroma", paintAroma);
  s.insert("food", paintFood);
  s.insert("drink", paintDrink);
  s.insert("fish", paintFish);
  s.insert("item", paintItem);
  s.insert("clear", paintClear);
  s.insert("stars", paintStars);
  s.insert("club", paintClub);
  s.insert("car", paintCar);
  s.insert("net", paintNet);
  s.insert("float", paintFloat);
  s.insert("rod", paintRodFrame);
  s.insert("gauge", paintBar);
}

} // namespace art
