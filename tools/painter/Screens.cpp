// Backgrounds of the screens and the parts of the fishing screen's interface. Hot spots named in
// the inventory are painted as raised plates with a symbol, so the player sees where to click;
// insets mark where lists and texts lie so their text stays readable.
#include "Styles.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Paints the overlays shared by most styles, taken from the entry's repeated "box", "spot" and
// "print" values. Boxes go down first, then spot plates, then printed captions, so later layers
// lie over earlier ones. Each spot gets seed plus a running index, so neighbouring plates do not
// come out alike. spotPlates is passed straight to hotSpot; paintNewspaper passes false.
void common(QPainter& p, const Entry& e, bool spotPlates = true) {
  const uint64_t seed = seedOf(e);
  for (const QString& b : e.all("box")) {
    const Placed pl = placed(b);
    // The first field after the rectangle picks the inset's look; a box with no such field falls
    // back to "frame".
    inset(p, pl.rect, pl.rest.value(0, "frame"));
  }
  // i counts only the spots that are actually painted, because empty rectangles are skipped before
  // it is incremented, so a skipped spot does not shift the seeds of later ones.
  int i = 0;
  const bool iconsLeft = e.param("icons") == "left"; // the screen writes its caption across the spot
  for (const QString& s : e.all("spot")) {
    const Placed pl = placed(s);
    // A spot whose rectangle is empty is skipped entirely: no plate and no seed index used.
    if (pl.rect.isEmpty()) continue;
    if (iconsLeft) {
      // In this mode the plate is drawn with both texts empty and the symbol is painted separately
      // at its left end, leaving the rest of the plate clear.
      hotSpot(p, pl.rect, QString(), QString(), seed + i, spotPlates);
      // The symbol is a square of side height − 8, set 4 px in from the spot's top-left corner.
      // For example, a spot at (100,50) that is 40 px tall gets a 32×32 symbol at (104,54). The
      // same seed as the plate is used.
      symbol(p, QRectF(pl.rect.left() + 4, pl.rect.top() + 4, pl.rect.height() - 8, pl.rect.height() - 8), pl.rest.value(0), seed + i);
      ++i;
      continue;
    }
    // The first and second fields after the rectangle become hotSpot's two texts;
    // QStringList::value returns an empty string when a field is missing.
    hotSpot(p, pl.rect, pl.rest.value(0), pl.rest.value(1), seed + i++, spotPlates);
  }
  for (const QString& t : e.all("print")) {
    // A print is "x,y,size,text". Joining f.mid(3) back with commas keeps any commas inside the
    // text. Lines with fewer than four fields are ignored.
    const QStringList f = t.split(',');
    if (f.size() < 4) continue;
    p.setFont(sans(f[2].toDouble(), true));
    // The text box starts size px above y, is size + 4 tall and has a fixed width of 200 px. For
    // example, "20,100,14,Hello" gives the box (20, 86, 200, 18) with a bold 14 sans font.
    outlinedText(p, QRectF(f[0].toDouble(), f[1].toDouble() - f[2].toDouble(), 200, f[2].toDouble() + 4),
                 Qt::AlignLeft | Qt::AlignVCenter, f.mid(3).join(','), QColor(255, 244, 210));
  }
}

// The heading strip at the top. With title= the picture writes the heading itself; with
// heading=own the screen lays its own title label there, so only the rule under the strip is
// painted (a painted heading would read twice beside the label).
void title(QPainter& p, const Entry& e) {
  const QString t = e.param("title");
  const bool ownHeading = e.param("heading") == "own";
  // With neither title= nor heading=own, nothing is drawn, not even the rule.
  if (t.isEmpty() && !ownHeading) return;
  if (!t.isEmpty()) {
    p.setFont(sans(17, true));
    // The heading box spans from x 10 to width − 10 and from y 6 to 32, so the rule below at 31.5
    // sits along its bottom edge.
    outlinedText(p, QRectF(10, 6, e.size.width() - 20, 26), Qt::AlignLeft | Qt::AlignVCenter, t, QColor(255, 236, 170));
  }
  p.setPen(QPen(QColor(255, 236, 170, 120), 1));
  // The half-pixel y puts the 1 px line on the centre of a pixel row, so antialiasing keeps it one
  // pixel thick.
  p.drawLine(QPointF(10, 31.5), QPointF(e.size.width() - 10, 31.5));
}

// Gives a rectangle a raised edge: a translucent white line along the top and left, and a darker
// line along the bottom and right. The half-pixel offsets keep each 1 px line inside r on pixel
// centres. The brush is cleared and the pen is left dark, so callers set their own pen and brush
// afterwards.
void bevel(QPainter& p, const QRectF& r) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 70), 1));
  p.drawLine(r.topLeft() + QPointF(0.5, 0.5), r.topRight() + QPointF(-0.5, 0.5));
  p.drawLine(r.topLeft() + QPointF(0.5, 0.5), r.bottomLeft() + QPointF(0.5, -0.5));
  p.setPen(QPen(QColor(0, 0, 0, 120), 1));
  p.drawLine(r.bottomLeft() + QPointF(0.5, -0.5), r.bottomRight() + QPointF(-0.5, -0.5));
  p.drawLine(r.topRight() + QPointF(-0.5, 0.5), r.bottomRight() + QPointF(-0.5, -0.5));
}

// Generic screen background: a material in the theme= look (wood by default), a corner vignette, a
// faint fish, a thin rim with corner knots, a bevel, an optional police figure, and then the
// heading and the shared overlays. paintTrader, paintTransport and paintLicences reuse it by
// prepending a theme pair to a copy of the entry.
QImage paintScreen(const Entry& e, const Context&) {
  QImage img = canvasFor(e, Qt::black);
  // paintBase ends its painter around its own material call, so here material runs on the image
  // before the QPainter is opened on it.
  material(img, img.rect(), e.param("theme", "wood"), seedOf(e));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = img.rect();
  // vignette and a rim
  QRadialGradient v(r.center(), std::hypot(r.width(), r.height()) / 2);
  v.setColorAt(0.6, QColor(0, 0, 0, 0));
  v.setColorAt(1, QColor(0, 0, 0, 90));
  p.fillRect(r, v);
  { // a faint fish in the corner and a thin inner rim with corner knots, the house style of the windows
    p.save();
    // The low opacity applies only between save and restore; the rim and everything after it are
    // painted at full opacity.
    p.setOpacity(0.09);
    // The fish is 45 % of the width, capped at 220 px, with a height of 0.42 of that, placed 12 px
    // from the right and 10 px from the bottom. A 300 px wide screen gives a 135×56.7 fish.
    const double fw = std::min(r.width() * 0.45, 220.0);
    drawFish(p, QRectF(r.right() - fw - 12, r.bottom() - fw * 0.42 - 10, fw, fw * 0.42), QColor(255, 255, 255), QColor(255, 255, 255), 0, 1);
    p.restore();
    // Insetting by 4.5 puts the 1 px rim on pixel centres 4 px inside the edge.
    const QRectF rim = r.adjusted(4.5, 4.5, -4.5, -4.5);
    noteRim(5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 200, 140, 90), 1));
    p.drawRoundedRect(rim, 5, 5);
    p.setBrush(QColor(200, 160, 90, 160));
    p.setPen(Qt::NoPen);
    // Four 2.5 px dots, filled and without an outline, sit on the rim's corners.
    for (const QPointF& c : {rim.topLeft(), rim.topRight(), rim.bottomLeft(), rim.bottomRight()}) p.drawEllipse(c, 2.5, 2.5);
  }
  bevel(p, r);
  // figure=police adds the figure after the bevel and before the heading, so the heading and
  // overlays still lie on top of it.
  if (e.param("figure") == "police") {
    // a traffic policeman's cap and baton
    const QPointF c(r.width() * 0.5, 84);
    p.setBrush(QColor(230, 200, 160));
    p.setPen(QPen(QColor(90, 60, 40), 1));
    p.drawEllipse(c, 30, 34);
    p.setBrush(QColor(40, 60, 110));
    // Qt angles are in sixteenths of a degree, so 0 to 180*16 is the upper half of a 76×44
    // ellipse: the cap's crown. The band drawn under it and the yellow dot above complete the cap.
    p.drawChord(QRectF(c.x() - 38, c.y() - 52, 76, 44), 0, 180 * 16);
    p.drawRect(QRectF(c.x() - 34, c.y() - 32, 68, 8));
    p.setBrush(QColor(230, 190, 40));
    p.drawEllipse(c + QPointF(0, -38), 6, 6);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(c + QPointF(-12, -6), c + QPointF(-4, -6));
    p.drawLine(c + QPointF(4, -6), c + QPointF(12, -6));
    // Starting at 200° and sweeping 140° draws the lower part of the ellipse, a smile under the
    // brows.
    p.drawArc(QRectF(c.x() - 10, c.y() + 6, 20, 10), 200 * 16, 140 * 16);
    // The baton is six thick 5 px steps that alternate black and white, each rising 9 px as it
    // moves 5 px to the right, starting at three quarters of the width.
    for (int i = 0; i < 6; ++i) {
      p.setPen(QPen(i % 2 ? QColor(255, 255, 255) : QColor(20, 20, 20), 6));
      p.drawLine(QPointF(r.width() * 0.75 + i * 5, 110 - i * 9), QPointF(r.width() * 0.75 + i * 5 + 5, 110 - i * 9 - 9));
    }
  }
  // The heading and overlays are painted last so nothing in the background covers them.
  title(p, e);
  common(p, e);
  return img;
}

QImage paintMainMenu(const Entry& e, const Context&) {
  // The main menu starts from the lake landscape instead of a flat material.
  QImage img = lakeLandscape(e.size, seedOf(e), 0.34);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // a jetty in the foreground and the game's name
  p.setPen(QPen(QColor(60, 40, 20), 1));
  // Nine planks form a trapezoid jetty in perspective. Each plank is 14 px lower and 16 px wider
  // than the one before and 13 px tall, so one plank's bottom width (spread + 16) equals the next
  // plank's top width. Plank 0 runs from 40 px to 56 px wide, and plank 1 from 56 px to 72 px.
  for (int i = 0; i < 9; ++i) {
    QPolygonF plank;
    const double y = e.size.height() * 0.62 + i * 14;
    const double spread = 40 + i * 16;
    plank << QPointF(e.size.width() / 2 - spread * 0.5, y) << QPointF(e.size.width() / 2 + spread * 0.5, y)
          << QPointF(e.size.width() / 2 + (spread + 16) * 0.5, y + 13) << QPointF(e.size.width() / 2 - (spread + 16) * 0.5, y + 13);
    // The shade cycles through three mixes (0, 0.5 and 1) by i % 3, so neighbouring planks differ.
    p.setBrush(mix(QColor(120, 80, 45), QColor(160, 115, 70), (i % 3) / 2.0));
    p.drawPolygon(plank);
  }
  // The game's name uses its own serif face at 30 px pixel size, not sans(), with an explicit dark
  // outline colour.
  QFont titleFont("DejaVu Serif");
  titleFont.setPixelSize(30);
  titleFont.setBold(true);
  p.setFont(titleFont);
  outlinedText(p, QRectF(10, 8, 250, 44), Qt::AlignLeft | Qt::AlignVCenter, "Тихая заводь", QColor(255, 240, 190),
               QColor(30, 20, 10, 200));
  common(p, e);
  return img;
}

QImage paintShop(const Entry& e, const Context&) {
  QImage img = canvasFor(e, Qt::black);
  // The top 250 px are the wall in wood and the rest is floor in "board"; the +1 keeps the two
  // materials from sharing a seed.
  const QRect wall(0, 0, e.size.width(), 250);
  material(img, wall, "wood", seedOf(e));
  material(img, QRect(0, 250, e.size.width(), e.size.height() - 250), "board", seedOf(e) + 1);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // shelves on the wall with tackle shapes, a counter in front where the categories lie
  p.setPen(Qt::NoPen);
  // Three dark shelves, 7 px thick, run across the wall from x 168 to 600.
  for (int y : {70, 140, 210}) {
    p.setBrush(QColor(70, 40, 20));
    p.drawRect(QRectF(168, y, 432, 7));
  }
  Rng rng(seedOf(e));
  static const char* goods[] = {"reel", "lure", "line", "hook", "reel", "bait", "lure", "line", "box", "reel", "hook", "lure", "bag", "line"};
  // Fourteen goods fill two rows of seven, 60 px apart. A 44 px symbol at y 22 ends at 66, just
  // above the shelf at 70, and one at y 92 ends at 136, above the shelf at 140.
  for (int i = 0; i < 14; ++i) symbol(p, QRectF(172 + (i % 7) * 60, 22 + (i / 7) * 70, 44, 44), goods[i], i);
  // Each rod symbol spans y 156 to 206, resting above the shelf at 210.
  for (int i = 0; i < 6; ++i) symbol(p, QRectF(180 + i * 70, 156, 50, 50), "rod", i); // rods leaning on the lowest shelf
  QLinearGradient counter(QPointF(0, 250), QPointF(0, 262));
  counter.setColorAt(0, QColor(120, 80, 40));
  counter.setColorAt(1, QColor(60, 35, 15));
  // The counter's front edge is a 12 px strip under the wall line, shading from light to dark
  // downward.
  p.fillRect(QRectF(180, 250, 420, 12), counter);
  common(p, e);
  return img;
}

QImage paintSideMenu(const Entry& e, const Context&) {
  QImage img = canvasFor(e);
  material(img, img.rect(), "leather", seedOf(e));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The bevel is drawn before the overlays so the plates and insets lie over it.
  bevel(p, img.rect());
  common(p, e);
  return img;
}

// A light wood panel with an 8 px shadow along the top that fades to transparent, and four brass
// screws, each a disc with a slot.
QImage paintPanel(const Entry& e, const Context&) {
  QImage img = canvasFor(e, Qt::black);
  material(img, img.rect(), "lightwood", seedOf(e));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient top(QPointF(0, 0), QPointF(0, 8));
  top.setColorAt(0, QColor(30, 20, 10));
  top.setColorAt(1, QColor(30, 20, 10, 0));
  p.fillRect(QRectF(0, 0, img.width(), 8), top);
  // brass screws
  for (double x : {8.0, img.width() - 12.0})
    for (double y : {12.0, img.height() - 12.0}) {
      p.setBrush(QColor(190, 150, 70));
      p.setPen(QPen(QColor(90, 60, 20), 1));
      p.drawEllipse(QPointF(x, y), 3.5, 3.5);
      p.drawLine(QPointF(x - 2.5, y), QPointF(x + 2.5, y));
    }
  common(p, e);
  return img;
}

// A bare rounded plate. The 0.75 inset and 1.5 px pen keep the whole border inside the image. This
// style does not call common, so the entry's spots, boxes and prints are not painted.
QImage paintPlate(const Entry& e, const Context&) {
  QImage img = canvasFor(e);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(QPointF(0, 0), QPointF(0, img.height()));
  g.setColorAt(0, QColor(70, 80, 90));
  g.setColorAt(1, QColor(20, 26, 32));
  p.setBrush(g);
  p.setPen(QPen(QColor(190, 160, 90), 1.5));
  p.drawRoundedRect(QRectF(0.75, 0.75, img.width() - 1.5, img.height() - 1.5), 6, 6);
  return img;
}

QImage paintSidePanel(const Entry& e, const Context&) {
  QImage img = canvasFor(e);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0.75, 0.75, img.width() - 1.5, img.height() - 1.5);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(62, 44, 28));
  g.setColorAt(1, QColor(34, 24, 14));
  p.setBrush(g);
  p.setPen(QPen(QColor(200, 160, 90), 1.5));
  // Widening the rectangle 8 px past the right edge pushes its right-hand corners and border out
  // of the image, so only the left side shows rounded corners.
  p.drawRoundedRect(r.adjusted(0, 0, 8, 0), 7, 7);
  // the handle strip on the left with a grip
  p.setBrush(QColor(120, 85, 45));
  // The handle strip is 28 px wide down the left side.
  p.drawRoundedRect(QRectF(1, 1, 28, img.height() - 2), 6, 6);
  p.setPen(QPen(QColor(60, 40, 20), 1));
  for (int y = img.height() / 2 - 12; y <= img.height() / 2 + 12; y += 6) p.drawLine(QPointF(9, y), QPointF(21, y));
  // The dark inset starts 32 px from the left, just past the handle, and leaves 6 px margins on
  // the other sides.
  inset(p, QRectF(32, 6, img.width() - 38, img.height() - 12), "dark");
  return img;
}

QImage paintConsolePanel(const Entry& e, const Context&) {
  QImage img = canvasFor(e);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0.75, 0.75, img.width() - 1.5, img.height() - 1.5);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  // An alpha of 235 leaves the console slightly see-through.
  g.setColorAt(0, QColor(30, 40, 50, 235));
  g.setColorAt(1, QColor(14, 20, 28, 235));
  p.setBrush(g);
  p.setPen(QPen(QColor(200, 160, 90), 1.5));
  p.drawRoundedRect(r, 7, 7);
  p.setPen(QPen(QColor(255, 255, 255, 30), 1));
  // Between the console's rows: 13 px each, the first 4 px below the top.
  for (double y = 17.5; y < img.height() - 8; y += 13) p.drawLine(QPointF(8, y), QPointF(img.width() - 8, y));
  return img;
}

QImage paintSonar(const Entry& e, const Context&) {
  QImage img = canvasFor(e);
  // toInt gives 0 for a missing or non-numeric kind, so such entries get the yellow body, the
  // third label and a single button.
  const int kind = e.param("kind").toInt();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(2, 2, img.width() - 4, img.height() - 4);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  // Kind 3 is dark blue-grey and kind 2 grey-green; every other kind is yellow.
  const QColor body = kind == 3 ? QColor(40, 44, 56) : (kind == 2 ? QColor(60, 64, 58) : QColor(200, 190, 60));
  // The same body colour is lightened at the top and darkened at the bottom to give the body its
  // gradient.
  g.setColorAt(0, shade(body, 1.4));
  g.setColorAt(1, shade(body, 0.6));
  p.setBrush(g);
  p.setPen(QPen(QColor(10, 10, 10), 1.5));
  p.drawRoundedRect(r, 14, 14);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 60), 1));
  // The inner highlight is inset 3 px with a radius of 14 − 3, so it runs parallel to the outer
  // corners.
  p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 11, 11);
  p.setFont(sans(11, true));
  p.setPen(QColor(230, 230, 230));
  const QString label = kind == 1 ? QStringLiteral("ГЛУБОМЕР") : (kind == 2 ? QStringLiteral("СКАНЕР") : QStringLiteral("ЭХОЛОТ"));
  // The fishfinder's round radar screen: the fishing screen turns its sweep about (88,80) with a
  // radius of 56, so the screen lies there and the title moves right of it.
  const QRectF titleRect = kind == 3 ? QRectF(160, r.top() + 6, r.right() - 172, 16)
                                     : QRectF(r.left() + 12, r.top() + 6, r.width() - 24, 16);
  p.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, label);
  if (kind == 3) {
    const QPointF centre(88, 80);
    p.setPen(QPen(QColor(10, 10, 10), 1.5));
    p.setBrush(QColor(95, 100, 110));
    // The 63 px bezel and the 59 px glass frame the 56 px sweep radius, and the outer ring and the
    // crosshair arms stop at 56.
    p.drawEllipse(centre, 63, 63);
    QRadialGradient glass(centre, 60);
    glass.setColorAt(0, QColor(8, 34, 14));
    glass.setColorAt(1, QColor(2, 12, 5));
    p.setBrush(glass);
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.drawEllipse(centre, 59, 59);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 160, 0, 90), 1));
    for (double ring : {19.0, 38.0, 56.0}) p.drawEllipse(centre, ring, ring);
    p.drawLine(QPointF(centre.x() - 56, centre.y()), QPointF(centre.x() + 56, centre.y()));
    p.drawLine(QPointF(centre.x(), centre.y() - 56), QPointF(centre.x(), centre.y() + 56));
  }
  // There are kind + 1 buttons, spaced 18 px leftward from 18 px inside the right edge. Kind 0
  // gets one button and kind 3 gets four.
  for (int i = 0; i < kind + 1; ++i) { // buttons along the bottom (along the top on the small depth scan)
    p.setBrush(QColor(90, 95, 100));
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.drawEllipse(QPointF(r.right() - 18 - i * 18, kind == 1 ? r.top() + 30 : r.bottom() - 12), 5, 5);
  }
  common(p, e);
  return img;
}

QImage paintLcd(const Entry& e, const Context&) {
  QImage img = canvasFor(e);
  // Any tint other than "blue" gives the green display.
  const bool blue = e.param("tint") == "blue";
  QPainter p(&img);
  QLinearGradient g(QPointF(0, 0), QPointF(0, img.height()));
  g.setColorAt(0, blue ? QColor(60, 110, 190) : QColor(168, 196, 130));
  g.setColorAt(1, blue ? QColor(10, 30, 90) : QColor(120, 150, 90));
  p.fillRect(img.rect(), g);
  p.setPen(QPen(blue ? QColor(255, 255, 255, 30) : QColor(0, 40, 0, 40), 1));
  // The grid lines are 10 px apart vertically and 25 px apart horizontally; no antialiasing is
  // set, so each line stays one pixel wide on its integer coordinate.
  for (int y = 10; y < img.height(); y += 10) p.drawLine(0, y, img.width(), y);
  for (int x = 25; x < img.width(); x += 25) p.drawLine(x, 0, x, img.height());
  return img;
}

QImage paintKeepnetBand(const Entry& e, const Context&) {
  QImage img = canvasFor(e, Qt::black);
  material(img, img.rect(), "wood", seedOf(e));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The overlays come before the keepnet here, so the net, fish and caption are painted over any
  // spots or boxes in that area.
  common(p, e);
  // the keepnet hanging into the water at the right
  const double x = 300, w = 170;
  p.setBrush(QColor(40, 90, 110));
  p.setPen(Qt::NoPen);
  // The water block spans x 290 to 480 and y 100 to 160, framing the net 10 px on each side.
  p.drawRect(QRectF(x - 10, 100, w + 20, 60));
  for (int i = 0; i < 4; ++i) {
    p.setPen(QPen(QColor(30, 60, 30), 2));
    p.setBrush(QColor(60, 100, 60, 80));
    // Four hoops, each 12 px narrower and 32 px lower than the last, give the net its taper.
    p.drawEllipse(QRectF(x + i * 6, 20 + i * 32, w - i * 12, 18));
  }
  p.setPen(QPen(QColor(30, 60, 30, 170), 1));
  // Eighteen mesh lines run from the top hoop (y 29) to y 137. Their lower ends are pulled in by a
  // factor of 0.8, so the tops spread over x 300 to 470 and the bottoms over x 318 to 454.
  for (double k = 0; k <= w; k += 10) p.drawLine(QPointF(x + k, 29), QPointF(x + 18 + k * 0.8, 137));
  drawFish(p, QRectF(x + 40, 90, 70, 24), QColor(150, 150, 110), QColor(230, 225, 200), 0.6, 5);
  p.setFont(sans(20, true));
  outlinedText(p, QRectF(260, 4, 230, 20), Qt::AlignRight | Qt::AlignVCenter, "Садок", QColor(255, 236, 170));
  return img;
}

QImage paintBase(const Entry& e, const Context&) {
  // The base screen starts from the lake landscape with a lower factor than the main menu (0.22
  // against 0.34).
  QImage img = lakeLandscape(e.size, seedOf(e), 0.22);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double gy = 262; // ground line under the buildings
  // The painter is ended before material works on the image and begun again after it. begin()
  // resets the painter's settings, so the antialiasing hint is set a second time.
  p.end();
  material(img, QRect(0, static_cast<int>(gy), e.size.width(), e.size.height() - static_cast<int>(gy)), "green", seedOf(e) + 4);
  p.begin(&img);
  p.setRenderHint(QPainter::Antialiasing);
  { // a sandy path from the bottom to the lodge, lighter grass near the buildings
    QLinearGradient g(QPointF(0, gy), QPointF(0, e.size.height()));
    g.setColorAt(0, QColor(140, 170, 80, 150));
    g.setColorAt(1, QColor(60, 90, 40, 60));
    p.fillRect(QRectF(0, gy, e.size.width(), e.size.height() - gy), g);
    QPainterPath path;
    // The path is a trapezoid with curved sides, 80 px wide at the ground line (x 250 to 330) and
    // widening to x 260 to 420 at the bottom edge.
    path.moveTo(250, gy);
    path.lineTo(330, gy);
    path.quadTo(360, gy + 100, 420, e.size.height());
    path.lineTo(260, e.size.height());
    path.quadTo(270, gy + 100, 250, gy);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 170, 120));
    p.drawPath(path);
  }
  // Draws one log building in r. The roof triangle overhangs the walls by 8 px on each side, with
  // its eaves at top + 10 and its apex 26 px above the top. The wall starts at the eaves, with log
  // lines every 8 px from top + 18. A sign board goes above the eaves when a sign is given.
  auto building = [&](const QRectF& r, const QColor& wall, const QColor& roof, const QString& sign) {
    // roof
    QPolygonF rf;
    rf << QPointF(r.left() - 8, r.top() + 10) << QPointF(r.center().x(), r.top() - 26) << QPointF(r.right() + 8, r.top() + 10);
    p.setBrush(roof);
    p.setPen(QPen(shade(roof, 0.5), 1));
    p.drawPolygon(rf);
    // log wall
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, shade(wall, 1.1));
    g.setColorAt(1, shade(wall, 0.8));
    p.setBrush(g);
    p.setPen(QPen(shade(wall, 0.5), 1));
    p.drawRect(r.adjusted(0, 10, 0, 0));
    p.setPen(QPen(shade(wall, 0.65), 1));
    for (double y = r.top() + 18; y < r.bottom(); y += 8) p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    // sign board
    if (!sign.isEmpty()) {
      // As wide as its word, and never past the picture's edge or its neighbour's board.
      p.setFont(sans(11, true));
      const double width = std::min(120.0, p.fontMetrics().horizontalAdvance(sign) + 20.0);
      // The board keeps 2 px from each image edge. For example, a building centred at x 40 with a
      // 100 px board would start at −10 and is clamped to 2.
      const double left = std::clamp(r.center().x() - width / 2, 2.0, p.device()->width() - 2.0 - width);
      const QRectF sb(left, r.top() - 16, width, 18);
      p.setBrush(QColor(60, 36, 18));
      p.setPen(QPen(QColor(220, 180, 90), 1));
      p.drawRoundedRect(sb, 3, 3);
      p.setPen(QColor(255, 226, 150));
      p.drawText(sb, Qt::AlignCenter, sign);
    }
  };
  for (const QString& z : e.all("zone")) {
    const Placed pl = placed(z);
    const QString kind = pl.rest.value(0);
    // The building's zone comes from the entry; the window panes use fixed picture coordinates
    // rather than ones relative to that rectangle.
    if (kind == "shop") {
      building(pl.rect, QColor(150, 100, 55), QColor(110, 50, 35), "Рыболовная база");
      // window frames where the hub shows its picture buttons (43 x 42 px)
      const QList<QPointF> panes{{88, 104}, {136, 104}, {184, 104}, {232, 104}, {280, 104}, {88, 200}, {136, 200}, {184, 200},
                                 {232, 200}, {280, 200}, {328, 200}, {160, 152}, {208, 152}, {256, 152}};
      for (const QPointF& s : panes) {
        // Each pane frame is 1 px larger on every side than the 43×42 button, and the cross bars
        // run 21 px each way from its centre.
        const QRectF wnd(s.x() - 1, s.y() - 1, 45, 44);
        p.setBrush(QColor(40, 50, 60));
        p.setPen(QPen(QColor(230, 200, 140), 2));
        p.drawRect(wnd);
        p.setPen(QPen(QColor(230, 200, 140, 140), 1));
        p.drawLine(wnd.center() - QPointF(0, 21), wnd.center() + QPointF(0, 21));
        p.drawLine(wnd.center() - QPointF(21, 0), wnd.center() + QPointF(21, 0));
      }
    } else if (kind == "bar") {
      building(pl.rect, QColor(120, 80, 50), QColor(60, 70, 90), "БАР");
      p.setBrush(QColor(250, 220, 120));
      p.setPen(QPen(QColor(60, 40, 20), 2));
      // A lit window 44 px tall, 8 px in from each side, with a 28×58 door at the bottom centre
      // and a drink symbol over the window.
      p.drawRect(QRectF(pl.rect.left() + 8, pl.rect.top() + 30, pl.rect.width() - 16, 44));
      p.setBrush(QColor(80, 50, 30));
      p.drawRect(QRectF(pl.rect.center().x() - 14, pl.rect.bottom() - 58, 28, 58));
      symbol(p, QRectF(pl.rect.center().x() - 20, pl.rect.top() + 30, 40, 44), "drink", 3);
    } else if (kind == "tour") {
      building(pl.rect, QColor(170, 150, 110), QColor(40, 90, 50), "Турнир");
      p.setPen(QPen(QColor(60, 40, 20), 2));
      // A 40 px flagpole rises from 20 px above the building's top, 10 px in from its right edge;
      // a red triangular flag juts 26 px past that edge.
      p.drawLine(QPointF(pl.rect.right() - 10, pl.rect.top() - 20), QPointF(pl.rect.right() - 10, pl.rect.top() - 60));
      p.setBrush(QColor(200, 40, 30));
      QPolygonF flag;
      flag << QPointF(pl.rect.right() - 10, pl.rect.top() - 60) << QPointF(pl.rect.right() + 16, pl.rect.top() - 52) << QPointF(pl.rect.right() - 10, pl.rect.top() - 44);
      p.drawPolygon(flag);
      symbol(p, QRectF(pl.rect.center().x() - 30, pl.rect.top() + 36, 60, 60), "cup", 2);
    }
  }
  common(p, e);
  return img;
}

QImage paintNewspaper(const Entry& e, const Context&) {
  QImage img = canvasFor(e, Qt::white);
  material(img, img.rect(), "paper", seedOf(e));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(QFont("DejaVu Serif", 26, QFont::Bold));
  p.setPen(QColor(30, 30, 30));
  p.drawText(QRectF(10, 8, e.size.width() - 50, 40), Qt::AlignHCenter | Qt::AlignVCenter, "Вестник рыболова");
  p.setPen(QPen(QColor(40, 40, 40), 2));
  // The masthead has a double rule: 2 px at y 52 and a thinner line at y 56.
  p.drawLine(QPointF(10, 52), QPointF(e.size.width() - 10, 52));
  p.setPen(QPen(QColor(40, 40, 40), 0.8));
  p.drawLine(QPointF(10, 56), QPointF(e.size.width() - 10, 56));
  // No column rule: the page's reports run the full width of the paper.
  common(p, e, false);
  return img;
}

// A corkboard of pinned notes, one per note entry; any spots, boxes and prints come on top
// afterwards.
QImage paintBoard(const Entry& e, const Context&) {
  QImage img = canvasFor(e, Qt::black);
  material(img, img.rect(), "board", seedOf(e));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Rng rng(seedOf(e));
  for (const QString& n : e.all("note")) {
    const Placed pl = placed(n);
    // The text is everything after the rectangle, joined back with commas so that commas within a
    // note survive.
    const QString text = pl.rest.join(',');
    // The paper starts 12 px right of the note's rectangle, reaches 4 px past its right edge and
    // extends 3 px above and below it.
    const QRectF paper = pl.rect.adjusted(12, -3, 4, 3);
    p.save();
    p.setBrush(QColor(0, 0, 0, 60));
    p.setPen(Qt::NoPen);
    p.drawRect(paper.translated(2, 2));
    // Each note takes its paper shade from the next rng draw, so notes vary in tint along the
    // sequence.
    p.setBrush(mix(QColor(250, 246, 228), QColor(236, 226, 196), rng.uni()));
    p.setPen(QPen(QColor(150, 130, 100), 0.8));
    p.drawRect(paper);
    p.setBrush(QColor(200, 40, 30));
    p.drawEllipse(QPointF(paper.right() - 6, paper.top() + 4), 2.5, 2.5);
    // Notes taller than 20 px get an 11 pt font, and thinner ones 10.5.
    p.setFont(verdana(pl.rect.height() > 20 ? 11 : 10.5));
    p.setPen(QColor(30, 30, 40));
    // The text keeps 12 px clear on the right, where the red pin sits.
    p.drawText(paper.adjusted(4, 0, -12, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
    p.restore();
  }
  common(p, e);
  return img;
}

QImage paintBarRoom(const Entry& e, const Context&) {
  QImage img = canvasFor(e, Qt::black);
  material(img, img.rect(), "wood", seedOf(e));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = e.size.width(), h = e.size.height();
  // The lamp glow is centred at the top middle with a radius of 0.7 × width, fading from a warm
  // tint to dark at alpha 150.
  QRadialGradient lamp(QPointF(w * 0.5, h * 0.15), w * 0.7);
  lamp.setColorAt(0, QColor(255, 210, 120, 70));
  lamp.setColorAt(1, QColor(0, 0, 0, 150));
  p.fillRect(img.rect(), lamp);
  // shelves with bottles behind the counter, the counter along the bottom
  for (int row = 0; row < 2; ++row) {
    p.setBrush(QColor(60, 35, 18));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(w * 0.55, 108 + row * 56, w * 0.42, 6));
    // Eight symbols, each 5 % of the width, run from 0.56w to 0.96w, inside the 0.55w to 0.97w
    // shelf. Every third one (i % 3 == 0) is a "bottle" and the rest are "drink".
    for (int i = 0; i < 8; ++i) symbol(p, QRectF(w * 0.56 + i * (w * 0.05), 62 + row * 56, w * 0.05, 46), i % 3 ? "drink" : "bottle", i + row);
  }
  QLinearGradient counter(QPointF(0, h * 0.78), QPointF(0, h));
  counter.setColorAt(0, QColor(120, 70, 35));
  counter.setColorAt(0.1, QColor(70, 40, 20));
  counter.setColorAt(1, QColor(40, 22, 10));
  // The counter fills the bottom 22 %, with a lighter lip in the first tenth of its gradient.
  p.fillRect(QRectF(0, h * 0.78, w, h * 0.22), counter);
  // a window with the lake
  const QRectF wnd(20, 30, w * 0.3, h * 0.3);
  p.setBrush(QColor(120, 170, 200));
  p.setPen(QPen(QColor(60, 35, 18), 6));
  p.drawRect(wnd);
  p.setPen(QPen(QColor(60, 35, 18), 3));
  // One vertical bar splits the window in two.
  p.drawLine(wnd.center() - QPointF(0, wnd.height() / 2), wnd.center() + QPointF(0, wnd.height() / 2));
  // insets where the lists of the bar lie (people, conversation), the clock and needs over the
  // shelves, the portrait beside the window, and the commands along the counter
  inset(p, QRectF(16, h * 0.42, w * 0.3, h * 0.34), "dark");
  inset(p, QRectF(w * 0.34, h * 0.42, w * 0.62, h * 0.34), "dark");
  common(p, e);
  return img;
}

// One of the bar's four traders, head and shoulders, in the rectangle.
void traderFace(QPainter& p, const QRectF& r, const QString& who) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const double u = std::min(r.width(), r.height() * 0.8) / 100.0;
  const QPointF c(r.center().x(), r.top() + r.height() * 0.42);
  const bool morda = who == "morda", official = who == "chinovnik", old = who == "byvaliy";
  // shoulders: a quilted jacket, a checked shirt, a sweater or a suit with a tie
  const QColor coat = official ? QColor(40, 44, 60) : old ? QColor(70, 80, 50) : morda ? QColor(120, 50, 40) : QColor(60, 60, 70);
  p.setBrush(coat);
  p.setPen(QPen(QColor(20, 20, 20), 1));
  // The shoulders start 34u below the head centre and are 92u wide.
  p.drawRoundedRect(QRectF(c.x() - 46 * u, c.y() + 34 * u, 92 * u, r.bottom() - c.y() - 34 * u + 8 * u), 18 * u, 18 * u);
  if (official) {
    p.setBrush(QColor(240, 240, 240));
    p.drawPolygon(QPolygonF({c + QPointF(-12 * u, 34 * u), c + QPointF(12 * u, 34 * u), c + QPointF(0, 60 * u)}));
    p.setBrush(QColor(150, 20, 30));
    p.drawPolygon(QPolygonF({c + QPointF(-4 * u, 38 * u), c + QPointF(4 * u, 38 * u), c + QPointF(6 * u, 70 * u), c + QPointF(-6 * u, 70 * u)}));
  }
  // the head: round and red for the Snout, long and thin for the Noose
  const double hw = morda ? 40 : who == "petlya" ? 26 : 32, hh = morda ? 38 : who == "petlya" ? 42 : 38;
  p.setBrush(morda ? QColor(226, 150, 130) : QColor(232, 196, 160));
  p.setPen(QPen(QColor(110, 70, 40), 1));
  p.drawEllipse(c, hw * u, hh * u);
  // hair, cap or hat
  if (old) {
    p.setBrush(QColor(60, 70, 45));
    p.drawChord(QRectF(c.x() - 36 * u, c.y() - 58 * u, 72 * u, 50 * u), 0, 180 * 16);
    p.drawRect(QRectF(c.x() - 38 * u, c.y() - 36 * u, 76 * u, 6 * u));
    p.setBrush(QColor(200, 200, 200));
    p.drawChord(QRectF(c.x() - 30 * u, c.y() + 4 * u, 60 * u, 42 * u), 180 * 16, 180 * 16);
  } else if (who == "petlya") {
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(c.x() - 40 * u, c.y() - 40 * u, 80 * u, 5 * u));
    p.drawRoundedRect(QRectF(c.x() - 24 * u, c.y() - 66 * u, 48 * u, 28 * u), 4 * u, 4 * u);
  } else if (official) {
    p.setBrush(QColor(50, 40, 30));
    p.drawChord(QRectF(c.x() - 32 * u, c.y() - 40 * u, 64 * u, 40 * u), 20 * 16, 140 * 16);
  } else {
    p.setBrush(QColor(120, 80, 40));
    p.drawChord(QRectF(c.x() - 38 * u, c.y() - 40 * u, 76 * u, 36 * u), 30 * 16, 120 * 16);
  }
  // eyes, brows, nose and mouth
  p.setPen(QPen(QColor(30, 20, 10), 2 * u));
  p.setBrush(QColor(30, 30, 30));
  const double ey = c.y() - 4 * u;
  p.drawEllipse(QPointF(c.x() - 12 * u, ey), 2.5 * u, 2.5 * u);
  p.drawEllipse(QPointF(c.x() + 12 * u, ey), 2.5 * u, 2.5 * u);
  // The left brow's inner end rises 4u higher for petlya, giving one raised brow.
  p.drawLine(QPointF(c.x() - 20 * u, ey - 9 * u), QPointF(c.x() - 6 * u, ey - (who == "petlya" ? 12 : 8) * u));
  p.drawLine(QPointF(c.x() + 20 * u, ey - 9 * u), QPointF(c.x() + 6 * u, ey - 8 * u));
  // Round glasses: two open ellipses around the eyes, joined by a bridge line.
  if (official) {
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(c.x() - 12 * u, ey), 8 * u, 7 * u);
    p.drawEllipse(QPointF(c.x() + 12 * u, ey), 8 * u, 7 * u);
    p.drawLine(QPointF(c.x() - 4 * u, ey), QPointF(c.x() + 4 * u, ey));
  }
  p.setBrush(morda ? QColor(200, 90, 80) : QColor(215, 170, 135));
  p.setPen(QPen(QColor(110, 70, 40), 1));
  // morda's nose is wider than it is tall and redder; the others get a narrower, longer nose.
  p.drawEllipse(QPointF(c.x(), c.y() + 6 * u), (morda ? 8 : 5) * u, (morda ? 7 : 8) * u);
  p.setPen(QPen(QColor(90, 30, 20), 2 * u));
  p.setBrush(Qt::NoBrush);
  // petlya's mouth is a short arc set right of centre; every other name except byvaliy gets a
  // centred smile.
  if (who == "petlya") p.drawArc(QRectF(c.x() - 4 * u, c.y() + 14 * u, 18 * u, 10 * u), 200 * 16, 120 * 16);
  else if (!old) p.drawArc(QRectF(c.x() - 12 * u, c.y() + 12 * u, 24 * u, 12 * u), 200 * 16, 140 * 16);
  p.restore();
}

// A trader's portrait; with a title, the window of his offer (portrait left, price boxes right).
QImage paintTrader(const Entry& e, const Context& ctx) {
  const QString who = e.param("who");
  // With no title, only the portrait is drawn: leather, a lamp glow and the face filling all but
  // the top 8 px.
  if (e.param("title").isEmpty()) {
    QImage img = canvasFor(e, Qt::black);
    material(img, img.rect(), "leather", seedOf(e));
    QPainter p(&img);
    QRadialGradient lamp(QPointF(e.size.width() * 0.5, e.size.height() * 0.3), e.size.width());
    lamp.setColorAt(0, QColor(255, 220, 150, 60));
    lamp.setColorAt(1, QColor(0, 0, 0, 120));
    p.fillRect(img.rect(), lamp);
    traderFace(p, QRectF(0, 8, e.size.width(), e.size.height() - 8), who);
    return img;
  }
  Entry copy = e;
  // With a title, the dark theme is added to a copy and paintScreen paints the window, including
  // the heading and overlays, before the portrait is laid on top.
  copy.params.prepend({"theme", "dark"});
  QImage img = paintScreen(copy, ctx);
  QPainter p(&img);
  // The portrait frame is 120 px wide from (12, 40), ending 12 px above the bottom, and the face
  // sits 4 px inside it.
  const QRectF frame(12, 40, 120, e.size.height() - 52);
  inset(p, frame, "dark");
  traderFace(p, frame.adjusted(4, 4, -4, -4), who);
  return img;
}

QImage paintBarMenu(const Entry& e, const Context&) {
  QImage img = canvasFor(e, Qt::white);
  material(img, img.rect(), "paper", seedOf(e));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = e.size.width();
  p.setFont(QFont("DejaVu Serif", 18, QFont::Bold));
  p.setPen(QColor(80, 30, 20));
  p.drawText(QRectF(0, 6, w, 28), Qt::AlignCenter, "Меню");
  // Paints one menu column under its heading. Each item is "name,price". Rows are 28 px apart from
  // y 54, with the icon at the left, the name between 30 px from the left and 34 px from the
  // right, the price right-aligned with "$" appended, and a dotted rule under each row.
  auto column = [&](const QStringList& items, double x, const QString& head, const QString& icon) {
    p.setFont(sans(13, true));
    p.setPen(QColor(60, 40, 20));
    p.drawText(QRectF(x, 36, w / 2 - 16, 18), Qt::AlignLeft | Qt::AlignVCenter, head);
    for (int i = 0; i < items.size(); ++i) {
      const QStringList f = items[i].split(',');
      const QRectF row(x, 54 + i * 28, w / 2 - 16, 26);
      symbol(p, QRectF(row.left(), row.top() + 1, 24, 24), icon, i);
      p.setFont(verdana(11));
      p.setPen(QColor(30, 30, 30));
      p.drawText(row.adjusted(30, 0, -34, 0), Qt::AlignLeft | Qt::AlignVCenter, f.value(0));
      p.setFont(verdana(11, true));
      p.drawText(row, Qt::AlignRight | Qt::AlignVCenter, f.value(1) + "$");
      p.setPen(QPen(QColor(120, 100, 70, 90), 1, Qt::DotLine));
      p.drawLine(QPointF(row.left() + 30, row.bottom()), QPointF(row.right(), row.bottom()));
    }
  };
  column(e.all("drink"), 10, "Напитки", "drink");
  column(e.all("dish"), w / 2 + 6, "Блюда", "food");
  // Two light insets along the bottom: a wide one on the left and an 80 px one at the right edge.
  inset(p, QRectF(10, e.size.height() - 44, w - 110, 22), "light");
  inset(p, QRectF(w - 90, e.size.height() - 44, 80, 22), "light");
  return img;
}

QImage paintTransport(const Entry& e, const Context& ctx) {
  Entry copy = e;
  // Only the theme differs from a plain screen.
  copy.params.prepend({"theme", "sky"});
  return paintScreen(copy, ctx);
}

// Car dealer screen. It does not call common: spots are drawn here as glass cards with a symbol
// and a caption, and boxes are drawn after them, so boxes lie over spots. Print entries are not
// painted.
QImage paintCars(const Entry& e, const Context&) {
  QImage img = canvasFor(e, Qt::black);
  material(img, img.rect(), "metal", seedOf(e));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(sans(14, true));
  outlinedText(p, QRectF(10, 2, e.size.width() - 20, 22), Qt::AlignLeft | Qt::AlignVCenter, "Автосалон", QColor(255, 236, 170));
  for (const QString& s : e.all("spot")) {
    const Placed pl = placed(s);
    notePlate(p, pl.rect);
    p.setBrush(QColor(255, 255, 255, 60));
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.drawRoundedRect(pl.rect, 6, 6);
    // The symbol fills the card except 4 px at the sides and the bottom 14 px, which hold the
    // caption strip.
    symbol(p, pl.rect.adjusted(4, 0, -4, -14), pl.rest.value(0), 1);
    p.setFont(sans(12, true));
    outlinedText(p, QRectF(pl.rect.left(), pl.rect.bottom() - 16, pl.rect.width(), 16), Qt::AlignCenter, pl.rest.value(1),
                 QColor(255, 250, 220));
  }
  for (const QString& b : e.all("box")) {
    const Placed pl = placed(b);
    inset(p, pl.rect, pl.rest.value(0, "frame"));
  }
  return img;
}

QImage paintLicences(const Entry& e, const Context& ctx) {
  Entry copy = e;
  copy.params.prepend({"theme", "green"});
  QImage img = paintScreen(copy, ctx);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // an official stamp in the corner
  p.setPen(QPen(QColor(200, 60, 60, 170), 2.5));
  p.setBrush(Qt::NoBrush);
  // The stamp is two concentric rings of radius 18 and 13 centred 40 px from the right and 22 px
  // from the top, with the licence symbol inside.
  p.drawEllipse(QPointF(e.size.width() - 40, 22), 18, 18);
  p.drawEllipse(QPointF(e.size.width() - 40, 22), 13, 13);
  symbol(p, QRectF(e.size.width() - 50, 12, 20, 20), "licence", 1);
  p.setFont(sans(15, true));
  // The heading box stops 80 px short of the right edge, leaving room for the stamp; the text
  // comes from heading=, with a fixed default.
  outlinedText(p, QRectF(10, 6, e.size.width() - 80, 24), Qt::AlignLeft | Qt::AlignVCenter,
               e.param("heading", QStringLiteral("Лицензии на лов")), QColor(255, 236, 170));
  return img;
}

QImage paintInspector(const Entry& e, const Context&) {
  QImage img = canvasFor(e, Qt::black);
  material(img, img.rect(), "green", seedOf(e));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // mood selects the brows and mouth: "strict", "kind", or anything else for a neutral face.
  const QString mood = e.param("mood");
  const double w = e.size.width();
  const QPointF c(w / 2, 92);
  // uniform and head
  p.setBrush(QColor(60, 80, 50));
  p.setPen(QPen(QColor(20, 30, 20), 1));
  p.drawRoundedRect(QRectF(c.x() - 70, c.y() + 40, 140, 80), 20, 20);
  p.setBrush(QColor(230, 196, 160));
  p.setPen(QPen(QColor(110, 70, 40), 1));
  p.drawEllipse(c, 36, 42);
  p.setBrush(QColor(50, 70, 45));
  p.drawChord(QRectF(c.x() - 42, c.y() - 62, 84, 50), 0, 180 * 16);
  p.drawRect(QRectF(c.x() - 44, c.y() - 38, 88, 8));
  p.setBrush(QColor(220, 180, 40));
  p.drawEllipse(c + QPointF(0, -46), 6, 6);
  p.setPen(QPen(QColor(30, 20, 10), 2));
  // The brows' outer ends drop 5 px for strict and rise 3 px for kind, while the inner ends stay
  // at −12.
  const double brow = mood == "strict" ? 5 : (mood == "kind" ? -3 : 0);
  p.drawLine(c + QPointF(-20, -14 + brow), c + QPointF(-6, -12));
  p.drawLine(c + QPointF(20, -14 + brow), c + QPointF(6, -12));
  p.setBrush(QColor(30, 30, 30));
  p.drawEllipse(c + QPointF(-12, -4), 3, 3);
  p.drawEllipse(c + QPointF(12, -4), 3, 3);
  p.setBrush(Qt::NoBrush);
  // kind gets a smile (the lower arc), strict gets a frown (an arc starting at 20°, the upper
  // side), and any other mood gets a straight line.
  if (mood == "kind") p.drawArc(QRectF(c.x() - 14, c.y() + 8, 28, 16), 200 * 16, 140 * 16);
  else if (mood == "strict") p.drawArc(QRectF(c.x() - 12, c.y() + 18, 24, 12), 20 * 16, 140 * 16);
  else p.drawLine(c + QPointF(-10, 20), c + QPointF(10, 20));
  p.setFont(sans(14, true));
  outlinedText(p, QRectF(8, 4, w - 16, 22), Qt::AlignLeft | Qt::AlignVCenter, "Рыбинспекция", QColor(255, 236, 170));
  // The light inset takes everything below y 166 with 8 px margins, under the figure.
  inset(p, QRectF(8, 166, w - 16, e.size.height() - 174), "light");
  return img;
}

QImage paintPaper(const Entry& e, const Context&) {
  QImage img = canvasFor(e, Qt::white);
  material(img, img.rect(), "paper", seedOf(e));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The fish is drawn at 18 % opacity over the middle 60 % × 30 % of the paper.
  p.setOpacity(0.18);
  drawFish(p, QRectF(e.size.width() * 0.2, e.size.height() * 0.35, e.size.width() * 0.6, e.size.height() * 0.3), QColor(90, 110, 80),
           QColor(200, 200, 170), 0, 3);
  return img;
}

} // namespace

// Maps each style name to its painter. QHash::insert replaces any painter already stored under the
// same name.
void registerScreenStyles(QHash<QString, Style>& s) {
  s.insert("screen", paintScreen);
  s.insert("mainmenu", paintMainMenu);
  s.insert("shop", paintShop);
  s.insert("sidemenu", paintSideMenu);
  s.insert("panel", paintPanel);
  s.insert("plate", paintPlate);
  s.insert("sidepanel", paintSidePanel);
  s.insert("consolepanel", paintConsolePanel);
  s.insert("sonar", paintSonar);
  s.insert("lcd", paintLcd);
  s.insert("keepnetband", paintKeepnetBand);
  s.insert("base", paintBase);
  s.insert("newspaper", paintNewspaper);
  s.insert("board", paintBoard);
  s.insert("barroom", paintBarRoom);
  s.insert("barmenu", paintBarMenu);
  s.insert("trader", paintTrader);
  s.insert("transport", paintTransport);
  s.insert("cars", paintCars);
  s.insert("licences", paintLicences);
  s.insert("inspector", paintInspector);
  s.insert("paper", paintPaper);
}

} // namespace art
