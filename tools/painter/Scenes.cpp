// Landscapes: the fishing scene of every location, the base maps, the region maps and the
// landscapes behind the main menu, the base hub and the travel window.
#include "Styles.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <vector>
#include <cmath>

namespace art {
namespace {

struct Season {
  QColor leaf, leaf2, grass, farGrass;
};

Season seasonFor(Rng& rng) {
  const double r = rng.uni();
  if (r < 0.62) return {QColor(52, 102, 40), QColor(84, 130, 52), QColor(88, 128, 52), QColor(96, 136, 70)};        // summer
  if (r < 0.85) return {QColor(176, 118, 36), QColor(150, 70, 30), QColor(128, 120, 60), QColor(140, 130, 80)};     // autumn
  return {QColor(98, 150, 60), QColor(140, 180, 80), QColor(110, 150, 60), QColor(120, 160, 90)};                  // spring
}

struct Bounds {
  int farTop = 170, nearTop = 430, left = 0, right = 640;
};

// Water bounds of a location from its plain Loc.cfg ("!<set": rows, columns, near, far, left, right).
Bounds locationBounds(const QString& locCfg, Rng& rng) {
  Bounds b;
  b.farTop = 150 + rng.irange(0, 50);
  b.nearTop = 420 + rng.irange(0, 20);
  const QStringList lines = readUtf8Lines(locCfg);
  for (int i = 0; i < lines.size(); ++i) {
    if (lines[i] != "!<set") continue;
    QList<int> v;
    for (int k = 1; k <= 7 && i + k < lines.size(); ++k) v << lines[i + k].section(':', 1, 1).trimmed().toInt();
    if (v.size() >= 6 && v[2] > v[3] && v[2] <= 545 && v[3] >= 0) {
      b.nearTop = v[2];
      b.farTop = v[3];
      if (v[5] > v[4]) {
        b.left = std::max(0, v[4]);
        b.right = std::min(640, v[5]);
      }
    }
    break;
  }
  return b;
}

void sky(QImage& img, int bottom, Rng& rng, uint32_t seed) {
  const int w = img.width();
  const double hue = rng.range(-0.08, 0.08);
  const QColor top = QColor::fromHsvF(static_cast<float>(0.58 + hue * 0.3), 0.62f, 0.78f);
  const QColor horizon = mix(QColor(236, 232, 214), QColor(196, 220, 236), rng.uni());
  const double cloudiness = rng.range(0.35, 0.75);
  const double stretch = rng.range(2.5, 4.5);
  const QRgb white = qRgb(255, 255, 255), grey = qRgb(190, 196, 210);
  for (int y = 0; y < bottom && y < img.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    const double t = std::pow(y / std::max(1.0, double(bottom)), 0.8);
    const QRgb base = mix(top, horizon, t).rgba();
    for (int x = 0; x < w; ++x) {
      const double n = fbm(x / (60.0 * stretch), y / 45.0, seed, 4);
      const double cloud = std::clamp((n - (1.0 - cloudiness * 0.6)) * 3.2, 0.0, 1.0) * (1.0 - t * 0.5);
      if (cloud <= 0) {
        row[x] = base;
        continue;
      }
      row[x] = lerp(base, lerp(white, grey, valueNoise(x / 30.0, y / 12.0, seed + 9) * 0.6), cloud);
    }
  }
}

void hills(QPainter& p, int w, double baseY, double height, const QColor& col, uint32_t seed, double freq) {
  QPainterPath path;
  path.moveTo(0, baseY + 2);
  for (int x = 0; x <= w; x += 4) path.lineTo(x, baseY - height * fbm(x / freq, 0.5, seed, 3));
  path.lineTo(w, baseY + 2);
  path.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(col);
  p.drawPath(path);
}

void forestLine(QPainter& p, int x0, int x1, double baseY, double height, const Season& se, Rng& rng, double density) {
  for (double x = x0 - 10; x < x1 + 10; x += rng.range(4, 10) / density) {
    const int kind = rng.chance(0.45) ? 0 : (rng.chance(0.25) ? 2 : 1);
    const double hgt = height * rng.range(0.6, 1.15);
    const QColor leaf = kind == 0 ? mix(QColor(30, 70, 40), se.leaf, 0.2) : (rng.chance(0.5) ? se.leaf : se.leaf2);
    drawTree(p, x, baseY + rng.range(0, 3), hgt, mix(leaf, QColor(150, 170, 190), 0.18), kind, rng);
  }
}

void buildings(QPainter& p, int x0, int x1, double baseY, Rng& rng) {
  for (double x = x0; x < x1;) {
    const double bw = rng.range(34, 80), bh = rng.range(30, 75);
    const QColor wall = QColor::fromHsv(rng.irange(15, 45), rng.irange(20, 70), rng.irange(140, 215));
    p.setPen(QPen(shade(wall, 0.6), 1));
    p.setBrush(wall);
    p.drawRect(QRectF(x, baseY - bh, bw, bh));
    if (rng.chance(0.6)) { // pitched roof
      QPolygonF roof;
      roof << QPointF(x - 3, baseY - bh) << QPointF(x + bw / 2, baseY - bh - rng.range(10, 22)) << QPointF(x + bw + 3, baseY - bh);
      p.setBrush(rng.chance(0.5) ? QColor(140, 50, 40) : QColor(80, 90, 100));
      p.drawPolygon(roof);
    }
    p.setPen(Qt::NoPen);
    for (double wy = baseY - bh + 8; wy < baseY - 10; wy += 14)
      for (double wx = x + 6; wx < x + bw - 10; wx += 13) {
        p.setBrush(rng.chance(0.2) ? QColor(250, 230, 150) : QColor(90, 110, 130));
        p.drawRect(QRectF(wx, wy, 6, 8));
      }
    if (rng.chance(0.2)) { // chimney
      p.setBrush(QColor(120, 110, 100));
      p.drawRect(QRectF(x + bw * 0.7, baseY - bh - 30, 8, 30));
    }
    x += bw + rng.range(4, 30);
  }
}

void reeds(QPainter& p, double x, double baseY, double height, Rng& rng, int count) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < count; ++i) {
    const double rx = x + rng.range(-height * 0.5, height * 0.5);
    const double h = height * rng.range(0.5, 1.1);
    const double lean = rng.range(-0.25, 0.25) * h;
    QPen pen(mix(QColor(90, 110, 40), QColor(170, 160, 80), rng.uni()), rng.range(1.0, 2.2));
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    QPainterPath blade;
    blade.moveTo(rx, baseY);
    blade.quadTo(rx + lean * 0.2, baseY - h * 0.6, rx + lean, baseY - h);
    p.setBrush(Qt::NoBrush);
    p.drawPath(blade);
    if (rng.chance(0.3)) { // bulrush head
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(100, 60, 30));
      p.drawRoundedRect(QRectF(rx + lean * 0.85 - 2, baseY - h * 0.92, 4, h * 0.16), 2, 2);
    }
  }
  p.restore();
}

// Water between the far bank line and the bottom of the picture: sky colour far, depth colour
// near, wave texture, and the far bank mirrored near its edge.
void water(QImage& img, int bankLine, int nearLine, const QColor& deep, const QColor& shallow, double flow, uint32_t seed,
           Rng& rng) {
  const int w = img.width();
  const QImage above = img.copy();
  const double span = std::max(20, nearLine - bankLine);
  for (int y = bankLine; y < std::min(img.height(), nearLine + 2); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    const double t = (y - bankLine) / span;            // 0 far .. 1 near
    const double scale = 0.25 + t * 1.6;               // perspective of the wave texture
    const QColor skyTint = QColor(above.pixel(w / 2, std::max(0, bankLine - 60)));
    const QRgb base = mix(mix(shallow, skyTint, 0.35 * (1 - t)), deep, std::pow(t, 0.7)).rgba();
    const QRgb light = qRgb(230, 240, 245), dark = qRgb(10, 30, 40), deepRgb = deep.rgba();
    const double reflect = std::max(0.0, 1.0 - (y - bankLine) / (span * 0.55));
    const int my = std::clamp(bankLine - static_cast<int>((y - bankLine) * 1.35) - 1, 0, img.height() - 1);
    const QRgb* mirror = reinterpret_cast<const QRgb*>(above.constScanLine(my));
    for (int x = 0; x < w; ++x) {
      const double n = fbm(x / (70.0 * scale) + flow * y * 0.02, y / (2.2 * scale + 0.8), seed, 3);
      QRgb c = lerp(base, n > 0.5 ? light : dark, std::abs(n - 0.5) * (0.35 + 0.25 * (1 - t)));
      if (reflect > 0) {
        const double wob = (valueNoise(x / 9.0, y / 2.0, seed + 5) - 0.5) * 4.0 * (0.5 + t);
        const int mx = std::clamp(x + static_cast<int>(wob), 0, w - 1);
        c = lerp(c, lerp(mirror[mx], deepRgb, 0.35), reflect * 0.7);
      }
      row[x] = c;
    }
  }
  // glints
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < 140; ++i) {
    const double y = bankLine + 4 + std::pow(rng.uni(), 1.4) * (nearLine - bankLine - 4);
    const double t = (y - bankLine) / span;
    const double len = 3 + t * rng.range(6, 22);
    const double x = rng.range(0, w);
    p.setPen(QPen(QColor(255, 255, 255, rng.irange(40, 110)), 0.6 + t));
    p.drawLine(QPointF(x, y), QPointF(x + len, y));
  }
}

void nearBank(QImage& img, int fromY, const Season& se, const QString& kind, uint32_t seed, Rng& rng) {
  const int w = img.width(), h = img.height();
  const bool stone = kind == "channel";
  const QRgb grassDark = shade(se.grass, 0.75).rgba(), grassLight = shade(se.grass, 1.25).rgba();
  for (int y = fromY; y < h; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double n = fbm(x / 25.0, y / 12.0, seed + 77, 3);
      QRgb c;
      if (stone) {
        const bool seam = (y - fromY) % 18 < 1 || ((x + ((y - fromY) / 18) * 23) % 46) < 1;
        c = lerp(qRgb(120, 118, 110), qRgb(175, 170, 160), n);
        if (seam) c = lerp(qRgb(0, 0, 0), c, 0.6);
      } else {
        const double mud = std::clamp(1.0 - (y - fromY) / 14.0, 0.0, 1.0);
        c = lerp(lerp(grassDark, grassLight, n), qRgb(110, 90, 60), mud * 0.7);
      }
      row[x] = c;
    }
  }
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  if (!stone) {
    for (int i = 0; i < 900; ++i) { // grass blades
      const double x = rng.range(0, w), y = rng.range(fromY + 2, h);
      const double len = rng.range(4, 12);
      p.setPen(QPen(shade(se.grass, rng.range(0.6, 1.4)), 1));
      p.drawLine(QPointF(x, y), QPointF(x + rng.range(-3, 3), y - len));
    }
    for (int i = 0; i < 10; ++i) { // pebbles at the edge
      p.setPen(Qt::NoPen);
      p.setBrush(QColor::fromHsv(30, rng.irange(5, 30), rng.irange(110, 190)));
      p.drawEllipse(QPointF(rng.range(0, w), fromY + rng.range(1, 8)), rng.range(2, 5), rng.range(1.5, 3));
    }
  } else {
    p.setPen(QPen(QColor(70, 70, 66), 2));
    p.drawLine(QPointF(0, fromY), QPointF(w, fromY));
    for (int x = 20; x < w; x += 140) { // bollards
      p.setBrush(QColor(60, 60, 64));
      p.drawRoundedRect(QRectF(x, fromY + 6, 12, 16), 3, 3);
    }
  }
}

QImage paintScene(const Entry& e, const Context& ctx) {
  // the location folder and its base: ".../Maps/<base>/Loc<n>"
  const QString locDir = QFileInfo(e.source).isDir() ? e.source : QFileInfo(e.source).path();
  const QString locName = QFileInfo(locDir).fileName().toLower();
  const QString baseName = QFileInfo(QFileInfo(locDir).path()).fileName().toLower();
  LocationInfo info = ctx.locations.value(baseName + ":" + locName);
  if (info.seed == 0) info.seed = hashText(baseName + "/" + locName);
  Rng rng(info.seed * 2654435761ULL + 17);
  if (info.kind.isEmpty()) {
    static const char* kinds[] = {"river", "lake", "pond", "channel"};
    info.kind = kinds[rng.irange(0, 3)];
  }
  const QString kind = info.kind;
  const uint32_t seed = static_cast<uint32_t>(info.seed);
  const Bounds b = locationBounds(locDir + "/Loc.cfg", rng);
  const Season se = seasonFor(rng);

  QImage img(e.size, QImage::Format_ARGB32);
  img.fill(Qt::black);
  const int w = img.width();
  const int bankLine = std::max(40, b.farTop - (kind == "lake" ? 4 : 8)); // where the water starts
  const int horizon = bankLine - (kind == "lake" ? 6 : (kind == "pond" ? 40 : 24));
  sky(img, bankLine + 2, rng, seed);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor haze(150, 170, 190);
    if (kind == "lake") {
      hills(p, w, horizon + 2, rng.range(18, 40), mix(QColor(90, 110, 130), haze, 0.55), seed + 1, 140);
      hills(p, w, horizon + 4, rng.range(8, 20), mix(se.leaf, haze, 0.55), seed + 2, 60);
      forestLine(p, 0, w, bankLine - 1, rng.range(9, 16), se, rng, 1.2);
      if (rng.chance(0.5)) { // island
        const double ix = rng.range(80, w - 80);
        p.setBrush(mix(se.leaf, haze, 0.3));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(ix, bankLine + 8), rng.range(30, 60), 6);
        forestLine(p, static_cast<int>(ix - 35), static_cast<int>(ix + 35), bankLine + 8, 14, se, rng, 0.8);
      }
    } else if (kind == "channel") {
      hills(p, w, horizon, rng.range(10, 25), mix(QColor(100, 110, 120), haze, 0.6), seed + 1, 120);
      buildings(p, -10, w + 10, bankLine - 10, rng);
      p.setBrush(QColor(150, 146, 136));
      p.setPen(QPen(QColor(90, 88, 80), 1));
      p.drawRect(QRectF(-1, bankLine - 11, w + 2, 11)); // embankment wall
      p.setPen(QPen(QColor(60, 60, 60), 1.2));
      for (int x = 0; x < w; x += 10) p.drawLine(QPointF(x, bankLine - 18), QPointF(x, bankLine - 11)); // railing
      p.drawLine(QPointF(0, bankLine - 18), QPointF(w, bankLine - 18));
    } else { // river and pond: a green bank with trees close by
      if (kind == "river") hills(p, w, horizon + 6, rng.range(14, 30), mix(QColor(80, 110, 90), haze, 0.5), seed + 1, 110);
      const double treeH = kind == "pond" ? rng.range(45, 80) : rng.range(28, 50);
      p.setPen(Qt::NoPen);
      p.setBrush(se.farGrass);
      p.drawRect(QRectF(0, bankLine - 14, w, 16));
      forestLine(p, 0, w, bankLine - 6, treeH, se, rng, kind == "pond" ? 0.9 : 0.7);
      if (kind == "river" && rng.chance(0.45)) { // a house or a church on the far bank
        const double hx = rng.range(60, w - 120);
        buildings(p, static_cast<int>(hx), static_cast<int>(hx + 60), bankLine - 8, rng);
      }
      p.setBrush(mix(QColor(190, 170, 120), se.farGrass, 0.3)); // sand strip at the water
      p.drawRect(QRectF(0, bankLine - 4, w, 5));
    }
  }
  const QColor deep = kind == "pond" ? QColor(34, 58, 40) : (kind == "channel" ? QColor(46, 66, 64) : QColor(26, 60, 82));
  const QColor shallow = kind == "pond" ? QColor(90, 120, 90) : (kind == "channel" ? QColor(120, 136, 130) : QColor(96, 140, 168));
  const int nearLine = std::min(img.height() - 20, b.nearTop + 12);
  water(img, bankLine, nearLine, deep, shallow, kind == "river" ? 1.0 : 0.0, seed + 3, rng);
  nearBank(img, nearLine, se, kind, seed, rng);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // side banks when the water area does not span the picture
    if (b.left > 20 || b.right < w - 20) {
      p.setPen(Qt::NoPen);
      p.setBrush(shade(se.grass, 0.9));
      if (b.left > 20) {
        QPainterPath side;
        side.moveTo(0, bankLine);
        side.quadTo(b.left - 8, (bankLine + nearLine) / 2.0, b.left - 14, nearLine + 2);
        side.lineTo(0, nearLine + 2);
        side.closeSubpath();
        p.drawPath(side);
        forestLine(p, 0, b.left - 30, nearLine - 30, 60, se, rng, 0.5);
      }
      if (b.right < w - 20) {
        QPainterPath side;
        side.moveTo(w, bankLine);
        side.quadTo(b.right + 8, (bankLine + nearLine) / 2.0, b.right + 14, nearLine + 2);
        side.lineTo(w, nearLine + 2);
        side.closeSubpath();
        p.drawPath(side);
        forestLine(p, b.right + 30, w, nearLine - 30, 60, se, rng, 0.5);
      }
    }
    if (kind == "pond") { // lily pads, more reeds
      for (int i = 0; i < 14; ++i) {
        const double y = rng.range(bankLine + 10, nearLine - 20);
        const double t = (y - bankLine) / double(nearLine - bankLine);
        const double x = rng.chance(0.5) ? rng.range(0, 150) : rng.range(w - 150, w);
        const double r = 4 + t * 10;
        p.setPen(QPen(QColor(30, 60, 20), 1));
        p.setBrush(mix(QColor(60, 110, 40), se.leaf, 0.3));
        p.drawPie(QRectF(x - r, y - r * 0.35, 2 * r, r * 0.7), 30 * 16, 320 * 16);
        if (rng.chance(0.25)) {
          p.setBrush(QColor(250, 250, 245));
          p.drawEllipse(QPointF(x + r * 0.3, y - r * 0.1), r * 0.25, r * 0.18);
        }
      }
    }
    if (kind != "channel") {
      const int clusters = kind == "pond" ? 6 : (kind == "lake" ? 3 : 2);
      for (int i = 0; i < clusters; ++i) {
        const bool left = i % 2 == 0;
        const double x = left ? rng.range(5, 110) : rng.range(w - 110, w - 5);
        reeds(p, x, nearLine + rng.range(-4, 6), rng.range(40, 80), rng, 26);
      }
      for (int i = 0; i < clusters * 2; ++i) // far reeds
        reeds(p, rng.range(0, w), bankLine + 3, rng.range(8, 16), rng, 10);
    }
    if (kind == "lake" && rng.chance(0.6)) { // a distant boat
      const double bx = rng.range(60, w - 60), by = bankLine + rng.range(14, 40);
      p.setPen(QPen(QColor(40, 30, 20), 1));
      p.setBrush(QColor(120, 70, 40));
      QPainterPath boat;
      boat.moveTo(bx - 12, by);
      boat.lineTo(bx + 12, by);
      boat.lineTo(bx + 8, by + 4);
      boat.lineTo(bx - 9, by + 4);
      boat.closeSubpath();
      p.drawPath(boat);
      p.setBrush(QColor(40, 40, 60));
      p.drawEllipse(QPointF(bx - 2, by - 4), 2.5, 4);
    }
    if (kind == "river") { // a drifting branch
      const double x = rng.range(150, w - 150), y = rng.range(bankLine + 30, nearLine - 40);
      p.setPen(QPen(QColor(70, 50, 30), 2));
      p.drawLine(QPointF(x, y), QPointF(x + 26, y + 1));
      p.drawLine(QPointF(x + 12, y), QPointF(x + 18, y - 5));
    }
  }
  grain(img, img.rect(), 0.018, info.seed);
  return img;
}

// ---------------------------------------------------------------- maps

struct WaterFeature {
  QString kind;
  QPointF at;
  double radius;
  double angle;
  int shape() const { return kind == "river" ? 1 : (kind == "channel" ? 2 : 0); }
};

QImage paintTopDownMap(const QSize& size, const QList<WaterFeature>& features, uint64_t seedValue, bool parchmentEdge) {
  QImage img(size, QImage::Format_ARGB32);
  const int w = size.width(), h = size.height();
  const uint32_t seed = static_cast<uint32_t>(seedValue);
  struct Prepared {
    int shape;
    double ca, sa;
  };
  std::vector<Prepared> prep;
  for (const WaterFeature& f : features) prep.push_back({f.shape(), std::cos(f.angle), std::sin(f.angle)});
  auto waterField = [&](double x, double y) {
    double best = 0;
    for (size_t i = 0; i < prep.size(); ++i) {
      const WaterFeature& f = features[static_cast<qsizetype>(i)];
      const Prepared& pf = prep[i];
      double d = 0;
      if (pf.shape != 0) {
        // a band through the point along its angle, meandering unless it is a channel
        const double along = (x - f.at.x()) * pf.ca + (y - f.at.y()) * pf.sa;
        double across = -(x - f.at.x()) * pf.sa + (y - f.at.y()) * pf.ca;
        if (pf.shape == 1) across += std::sin(along / 70.0 + f.radius) * 28 + (fbm(along / 90.0, 3.3, seed, 2) - 0.5) * 40;
        const double width = pf.shape == 2 ? f.radius * 0.45 : f.radius * 0.6;
        d = 1.0 - std::abs(across) / width;
      } else {
        const double dx = (x - f.at.x()) / (f.radius * 1.3), dy = (y - f.at.y()) / f.radius;
        d = 1.0 - std::sqrt(dx * dx + dy * dy);
      }
      best = std::max(best, d);
    }
    return best;
  };
  // the field is smooth: sample it every 3 pixels and interpolate
  const int step = 3, gw = w / step + 2, gh = h / step + 2;
  std::vector<double> grid(static_cast<size_t>(gw) * gh);
  for (int gy = 0; gy < gh; ++gy)
    for (int gx = 0; gx < gw; ++gx) grid[static_cast<size_t>(gy) * gw + gx] = waterField(gx * step, gy * step);
  auto fieldAt = [&](int x, int y) {
    const int gx = x / step, gy = y / step;
    const double tx = (x % step) / double(step), ty = (y % step) / double(step);
    const double* r0 = &grid[static_cast<size_t>(gy) * gw + gx];
    const double* r1 = r0 + gw;
    return (r0[0] * (1 - tx) + r0[1] * tx) * (1 - ty) + (r1[0] * (1 - tx) + r1[1] * tx) * ty;
  };
  for (int y = 0; y < h; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double wf = fieldAt(x, y) + (valueNoise(x / 14.0, y / 14.0, seed + 8) - 0.5) * 0.18;
      QRgb c;
      if (wf > 0.08) {
        c = lerp(qRgb(120, 170, 200), qRgb(40, 90, 150), std::min(1.0, (wf - 0.08) * 2.2));
        c = lerp(c, qRgb(200, 230, 240), std::max(0.0, valueNoise(x / 6.0, y / 2.0, seed + 2) - 0.8));
      } else if (wf > 0.0) {
        c = qRgb(200, 190, 140); // shore sand
      } else {
        const double forest = fbm(x / 60.0 + 10, y / 60.0, seed + 3, 3);
        if (forest > 0.58)
          c = lerp(qRgb(40, 90, 40), qRgb(20, 60, 28), std::min(1.0, (forest - 0.58) * 5) + valueNoise(x / 3.0, y / 3.0, seed) * 0.2);
        else
          c = lerp(qRgb(150, 180, 90), qRgb(110, 150, 70), fbm(x / 90.0, y / 90.0, seed, 3));
      }
      if (parchmentEdge) {
        const double edge = std::min({x, w - 1 - x, y, h - 1 - y}) / 18.0;
        if (edge < 1) c = lerp(qRgb(90, 70, 40), c, edge);
      }
      row[x] = c;
    }
  }
  grain(img, img.rect(), 0.02, seedValue + 1);
  return img;
}

void mapDecorations(QImage& img, Rng& rng, const QList<QRectF>& avoid) {
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const int w = img.width(), h = img.height();
  // a compass rose in a free corner
  const QPointF c(w - 40, h - 40);
  p.setPen(QPen(QColor(60, 40, 20), 1));
  p.setBrush(QColor(240, 230, 200, 200));
  p.drawEllipse(c, 24, 24);
  QPolygonF needle;
  needle << c + QPointF(0, -22) << c + QPointF(5, 0) << c + QPointF(0, 22) << c + QPointF(-5, 0);
  p.setBrush(QColor(170, 40, 30));
  p.drawPolygon(needle);
  p.setFont(sans(10, true));
  p.setPen(QColor(40, 30, 20));
  p.drawText(QRectF(c.x() - 6, c.y() - 38, 12, 12), Qt::AlignCenter, "С");
  // a few dotted paths
  QPen path(QColor(130, 90, 50), 2, Qt::DashLine);
  p.setPen(path);
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i + 1 < avoid.size() && i < 6; ++i) {
    const QPointF a = avoid[i].center(), b = avoid[i + 1].center();
    QPainterPath pp;
    pp.moveTo(a + QPointF(0, 24));
    pp.quadTo((a + b) / 2 + QPointF(rng.range(-40, 40), rng.range(-40, 40)), b + QPointF(0, 24));
    p.drawPath(pp);
  }
}

QImage paintBaseMap(const Entry& e, const Context& ctx) {
  const QStringList lines = readUtf8Lines(e.source);
  const QString base = QFileInfo(QFileInfo(e.source).path()).fileName().toLower();
  Rng rng(hashText("map:" + base));
  QList<WaterFeature> features;
  QList<QRectF> markers;
  QList<int> numbers;
  bool inLoc = false;
  for (const QString& l : lines) {
    if (l == "!<loc") { inLoc = true; continue; }
    if (l == "!loc>" || l == "!end") { inLoc = false; continue; }
    if (!inLoc) continue;
    const QStringList f = l.split(':');
    if (f.size() < 3) continue;
    const int n = f[0].trimmed().toInt();
    const QRectF m(f[1].toDouble(), f[2].toDouble(), 45, 42);
    markers << m;
    numbers << n;
    const LocationInfo info = ctx.locations.value(base + ":loc" + QString::number(n));
    QString kind = info.kind;
    if (kind.isEmpty()) {
      static const char* kinds[] = {"river", "lake", "pond", "channel"};
      kind = kinds[rng.irange(0, 3)];
    }
    const double radius = kind == "lake" ? rng.range(60, 90) : (kind == "pond" ? rng.range(32, 44) : rng.range(40, 60));
    features.append({kind, m.center(), radius, rng.range(-0.6, 0.6) + (rng.chance(0.5) ? 1.5708 : 0)});
  }
  if (features.isEmpty()) features.append({"lake", QPointF(e.size.width() / 2.0, e.size.height() / 2.0), 90, 0});
  QImage img = paintTopDownMap(e.size, features, hashText("map:" + base), true);
  mapDecorations(img, rng, markers);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // the base camp: a few houses on dry land away from the markers
  QPointF camp(e.size.width() * 0.15, e.size.height() * 0.85);
  for (int tries = 0; tries < 30; ++tries) {
    const QPointF cand(rng.range(40, e.size.width() - 80), rng.range(40, e.size.height() - 60));
    bool clear = true;
    for (const WaterFeature& f : features)
      if (QLineF(cand, f.at).length() < f.radius * 1.6) clear = false;
    if (clear) {
      camp = cand;
      break;
    }
  }
  for (int i = 0; i < 4; ++i) symbol(p, QRectF(camp.x() + (i % 2) * 22, camp.y() + (i / 2) * 18, 22, 22), "house", i);
  p.setFont(sans(11, true));
  outlinedText(p, QRectF(camp.x() - 30, camp.y() + 40, 104, 16), Qt::AlignCenter, "База", QColor(255, 250, 220));
  // number plates beside the marker places
  for (int i = 0; i < markers.size(); ++i) {
    const QRectF plate(markers[i].right() + 1, markers[i].top() - 2, 18, 16);
    p.setBrush(QColor(250, 245, 225, 220));
    p.setPen(QPen(QColor(80, 60, 30), 1));
    p.drawRoundedRect(plate, 3, 3);
    p.setFont(sans(11, true));
    p.setPen(QColor(60, 40, 20));
    p.drawText(plate, Qt::AlignCenter, QString::number(numbers[i]));
  }
  return img;
}

QImage paintRegion(const Entry& e, const Context&) {
  const QStringList lines = readUtf8Lines(e.source);
  Rng rng(hashText("region:" + e.path.toLower()));
  QList<WaterFeature> features;
  QList<QRectF> places;
  QStringList names;
  for (int i = 3; i < lines.size() && i < 103; ++i) {
    if (lines[i] == "loc>") break;
    const QStringList f = lines[i].split(':');
    if (f.size() < 4) continue;
    const QPointF at(f[1].toDouble() / 15.0, f[2].toDouble() / 15.0);
    places << QRectF(at, QSizeF(40, 24));
    names << f[3];
  }
  // large rivers and lakes across the region, passing near the bases
  const int count = 2 + rng.irange(0, 2);
  for (int i = 0; i < count; ++i) {
    const QPointF at = places.isEmpty() ? QPointF(rng.range(80, 560), rng.range(80, 400))
                                        : places[i % places.size()].center() + QPointF(rng.range(-40, 40), rng.range(20, 50));
    features.append({i == 0 ? "river" : (rng.chance(0.5) ? "lake" : "river"), at, rng.range(40, 70), rng.range(-1.2, 1.2)});
  }
  QImage img = paintTopDownMap(e.size, features, hashText(e.path.toLower()), true);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // hills
  for (int i = 0; i < 8; ++i) {
    const QPointF hpos(rng.range(30, e.size.width() - 30), rng.range(30, e.size.height() - 30));
    p.setPen(QPen(QColor(110, 80, 50), 1.2));
    p.setBrush(QColor(170, 140, 90, 170));
    QPolygonF m;
    m << hpos + QPointF(-14, 8) << hpos + QPointF(0, -12) << hpos + QPointF(14, 8);
    p.drawPolygon(m);
  }
  // a flag where each base button stands
  for (int i = 0; i < places.size(); ++i) {
    const QPointF at = places[i].topLeft();
    p.setPen(QPen(QColor(50, 30, 10), 2));
    p.drawLine(at + QPointF(-6, 10), at + QPointF(-6, -14));
    p.setBrush(QColor(200, 40, 30));
    p.setPen(QPen(QColor(90, 20, 10), 1));
    QPolygonF flag;
    flag << at + QPointF(-6, -14) << at + QPointF(8, -9) << at + QPointF(-6, -4);
    p.drawPolygon(flag);
  }
  return img;
}

QImage paintMapFrame(const Entry& e, const Context&) {
  QImage img = canvasFor(e, Qt::black);
  material(img, img.rect(), "wood", seedOf(e));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // the map itself sits centred in 750 x 580; give it a dark recess and a brass rim
  const QRectF recess(18, 16, e.size.width() - 36, e.size.height() - 32);
  p.setPen(QPen(QColor(200, 160, 80), 3));
  p.setBrush(QColor(30, 24, 18));
  p.drawRoundedRect(recess, 8, 8);
  p.setPen(QPen(QColor(120, 90, 40), 1));
  p.drawRoundedRect(recess.adjusted(4, 4, -4, -4), 6, 6);
  return img;
}

QImage paintTravelMap(const Entry& e, const Context&) {
  Rng rng(seedOf(e));
  QList<WaterFeature> features{{"river", QPointF(150, 120), 40, 0.5}, {"lake", QPointF(240, 60), 30, 0}};
  QImage img = paintTopDownMap(e.size, features, seedOf(e), true);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPen road(QColor(90, 70, 50), 3);
  p.setPen(road);
  QPainterPath path;
  path.moveTo(20, e.size.height() - 30);
  path.cubicTo(90, 120, 180, 220, e.size.width() - 30, 30);
  p.drawPath(path);
  p.setPen(QPen(QColor(240, 230, 200), 1, Qt::DashLine));
  p.drawPath(path);
  symbol(p, QRectF(6, e.size.height() - 52, 30, 30), "house", 1);
  symbol(p, QRectF(e.size.width() - 46, 10, 30, 30), "house", 2);
  return img;
}

QImage paintPoster(const Entry& e, const Context&) {
  QImage img = canvasFor(e);
  material(img, img.rect(), "sky", seedOf(e));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 90, 130));
  p.drawRect(QRectF(0, e.size.height() * 0.72, e.size.width(), e.size.height() * 0.28));
  symbol(p, QRectF(e.size.width() - 60, e.size.height() - 70, 56, 56), "cup", 3);
  p.setPen(QPen(QColor(255, 255, 255, 200), 3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1.5, 1.5, e.size.width() - 3, e.size.height() - 3));
  return img;
}

} // namespace

QImage lakeLandscape(const QSize& size, uint64_t seedValue, double horizonFraction) {
  Rng rng(seedValue);
  const uint32_t seed = static_cast<uint32_t>(seedValue);
  const Season se{QColor(52, 102, 40), QColor(84, 130, 52), QColor(88, 128, 52), QColor(96, 136, 70)};
  QImage img(size, QImage::Format_ARGB32);
  img.fill(Qt::black);
  const int bankLine = static_cast<int>(size.height() * horizonFraction);
  sky(img, bankLine + 2, rng, seed);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    hills(p, size.width(), bankLine - 4, 30, QColor(110, 130, 150), seed + 1, 120);
    forestLine(p, 0, size.width(), bankLine - 1, 22, se, rng, 1.0);
  }
  water(img, bankLine, size.height(), QColor(26, 60, 82), QColor(96, 140, 168), 0, seed + 3, rng);
  return img;
}

void registerSceneStyles(QHash<QString, Style>& s) {
  s.insert("scene", paintScene);
  s.insert("basemap", paintBaseMap);
  s.insert("region", paintRegion);
  s.insert("mapframe", paintMapFrame);
  s.insert("travelmap", paintTravelMap);
  s.insert("poster", paintPoster);
}

} // namespace art
