// Landscapes: the fishing scene of every location, the base maps, the region maps and the
// landscapes behind the main menu, the base hub and the travel window.
#include "Styles.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QRegularExpression>

#include <algorithm>
#include <vector>
#include <cmath>

namespace art {
namespace {

// The four colours one picture uses for its season: two leaf tones for tree crowns, the near-bank
// grass and the far meadow.
struct Season {
  QColor leaf, leaf2, grass, farGrass;
};

// Draws exactly one random value, so the draws after it stay in the same order whatever season
// comes out. Below 0.62 gives summer, below 0.85 autumn, otherwise spring, which is about 62, 23
// and 15 percent. For example, r = 0.7 gives autumn.
Season seasonFor(Rng& rng) {
  const double r = rng.uni();
  if (r < 0.62) return {QColor(52, 102, 40), QColor(84, 130, 52), QColor(88, 128, 52), QColor(96, 136, 70)};        // summer
  if (r < 0.85) return {QColor(176, 118, 36), QColor(150, 70, 30), QColor(128, 120, 60), QColor(140, 130, 80)};     // autumn
  return {QColor(98, 150, 60), QColor(140, 180, 80), QColor(110, 150, 60), QColor(120, 160, 90)};                  // spring
}

// Water limits of a fishing scene in picture pixels. farTop is the far bank line and nearTop the
// near edge of the water; left and right limit the water sideways. The defaults span the full
// 0..640 width.
struct Bounds {
  int farTop = 170, nearTop = 430, left = 0, right = 640;
};

// Water bounds of a location from its plain Loc.cfg ("!<set": rows, columns, near, far, left, right).
Bounds locationBounds(const QString& locCfg, Rng& rng) {
  // Both random defaults are drawn before the file is read, even when the file overrides them.
  // This keeps the random sequence the same whether or not Loc.cfg is present and valid.
  Bounds b;
  b.farTop = 150 + rng.irange(0, 50);
  b.nearTop = 420 + rng.irange(0, 20);
  const QStringList lines = readUtf8Lines(locCfg);
  // Only the first "!<set" line counts. The break below leaves the loop after it whether or not
  // its values were accepted.
  for (int i = 0; i < lines.size(); ++i) {
    if (lines[i] != "!<set") continue;
    QList<int> v;
    // Takes up to seven following lines and keeps the text after the first colon of each. A line
    // without a colon or a number reads as 0. Following the header comment, v[2] is near, v[3]
    // far, v[4] left and v[5] right.
    for (int k = 1; k <= 7 && i + k < lines.size(); ++k) v << lines[i + k].section(':', 1, 1).trimmed().toInt();
    // The set is used only when the near line lies below the far line and both lie in 0..545.
    // Otherwise the random defaults stay. For example, near 400 and far 180 are taken, while near
    // 150 and far 180 are ignored.
    if (v.size() >= 6 && v[2] > v[3] && v[2] <= 545 && v[3] >= 0) {
      b.nearTop = v[2];
      b.farTop = v[3];
      // Side limits are applied only when right exceeds left, and they are clamped into 0..640. So
      // left 700, right 800 becomes left 640, right 640.
      if (v[5] > v[4]) {
        b.left = std::max(0, v[4]);
        b.right = std::min(640, v[5]);
      }
    }
    break;
  }
  return b;
}

// Writes rows 0 to bottom-1 straight into the scanlines as 32-bit pixels, so the image must be
// ARGB32 or RGB32. Takes four values from rng, then uses seed for the cloud noise.
void sky(QImage& img, int bottom, Rng& rng, uint32_t seed) {
  const int w = img.width();
  // Shifts the zenith hue by at most ±0.024 around 0.58, because hue is scaled by 0.3. Each
  // picture's sky therefore differs only slightly.
  const double hue = rng.range(-0.08, 0.08);
  const QColor top = QColor::fromHsvF(static_cast<float>(0.58 + hue * 0.3), 0.62f, 0.78f);
  const QColor horizon = mix(QColor(236, 232, 214), QColor(196, 220, 236), rng.uni());
  const double cloudiness = rng.range(0.5, 0.95);
  const double stretch = rng.range(2.5, 4.5);
  const QRgb white = qRgb(255, 255, 255), grey = qRgb(190, 196, 210);
  for (int y = 0; y < bottom && y < img.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    // The exponent 0.8 moves the blend toward the horizon colour sooner. With bottom 200 and y
    // 100, t = 0.5^0.8 ≈ 0.57 instead of 0.5.
    const double t = std::pow(y / std::max(1.0, double(bottom)), 0.8);
    const QRgb base = mix(top, horizon, t).rgba();
    for (int x = 0; x < w; ++x) {
      const double n = fbm(x / (60.0 * stretch), y / 45.0, seed, 4);
      // Only noise above 1 - 0.6·cloudiness shows as cloud. With cloudiness 0.75 the threshold is
      // 0.55, so n = 0.65 gives (0.10)·3.2 = 0.32. That is then scaled by 1 - t/2, which thins
      // clouds toward the horizon.
      const double cloud = std::clamp((n - (1.0 - cloudiness * 0.6)) * 3.2, 0.0, 1.0) * (1.0 - t * 0.5);
      if (cloud <= 0) {
        row[x] = base;
        continue;
      }
      // The cloud colour runs from white to at most 60% grey by a finer noise, giving shaded
      // puffs. It is laid over the sky gradient by the cloud strength.
      row[x] = lerp(base, lerp(white, grey, valueNoise(x / 30.0, y / 12.0, seed + 9) * 0.6), cloud);
    }
  }
}

// A filled silhouette whose top sits at baseY minus height times noise. Since fbm stays in 0..1,
// the ridge never rises more than height above baseY. The path closes 2 px below baseY so no gap
// shows above what is painted next.
void hills(QPainter& p, int w, double baseY, double height, const QColor& col, uint32_t seed, double freq) {
  QPainterPath path;
  path.moveTo(0, baseY + 2);
  // Samples every 4 px. freq sets how wide the humps are: a larger freq gives broader hills.
  for (int x = 0; x <= w; x += 4) path.lineTo(x, baseY - height * fbm(x / freq, 0.5, seed, 3));
  path.lineTo(w, baseY + 2);
  path.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(col);
  p.drawPath(path);
}

// Trees are spaced by 4..10 px divided by density, so density 2 packs them twice as tightly. The
// 10 px overrun on both ends keeps crowns from stopping short at the edges.
void forestLine(QPainter& p, int x0, int x1, double baseY, double height, const Season& se, Rng& rng, double density) {
  for (double x = x0 - 10; x < x1 + 10; x += rng.range(4, 10) / density) {
    // Kind 0 has a 45% chance. Of the rest, a quarter is kind 2 (about 14%) and the remainder kind
    // 1 (about 41%).
    const int kind = rng.chance(0.45) ? 0 : (rng.chance(0.25) ? 2 : 1);
    const double hgt = height * rng.range(0.6, 1.15);
    const QColor leaf = kind == 0 ? mix(QColor(30, 70, 40), se.leaf, 0.2) : (rng.chance(0.5) ? se.leaf : se.leaf2);
    // Each crown is pulled 18% toward a blue-grey. This makes the row read as distant against the
    // near scenery.
    drawTree(p, x, baseY + rng.range(0, 3), hgt, mix(leaf, QColor(150, 170, 190), 0.18), kind, rng);
  }
}

// Lays buildings left to right until x passes x1. The last one may therefore run past x1, which
// callers allow by passing -10 and w + 10.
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
    // Windows sit on a 13 by 14 px grid inside the wall, kept off the bottom 10 px. About one in
    // five is lit.
    for (double wy = baseY - bh + 8; wy < baseY - 10; wy += 14)
      for (double wx = x + 6; wx < x + bw - 10; wx += 13) {
        p.setBrush(rng.chance(0.2) ? QColor(250, 230, 150) : QColor(90, 110, 130));
        p.drawRect(QRectF(wx, wy, 6, 8));
      }
    if (rng.chance(0.2)) { // chimney
      p.setBrush(QColor(120, 110, 100));
      p.drawRect(QRectF(x + bw * 0.7, baseY - bh - 30, 8, 30));
    }
    // Each next building starts after this one's width plus a 4..30 px gap. Buildings never
    // overlap.
    x += bw + rng.range(4, 30);
  }
}

// Saves and restores the painter, so the antialiasing, pen and brush set here do not leak into the
// caller's drawing.
void reeds(QPainter& p, double x, double baseY, double height, Rng& rng, int count) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < count; ++i) {
    // Blades scatter within half the height to either side of x. Taller tufts therefore also
    // spread wider.
    const double rx = x + rng.range(-height * 0.5, height * 0.5);
    const double h = height * rng.range(0.5, 1.1);
    const double lean = rng.range(-0.25, 0.25) * h;
    QPen pen(mix(QColor(90, 110, 40), QColor(170, 160, 80), rng.uni()), rng.range(1.0, 2.2));
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    QPainterPath blade;
    blade.moveTo(rx, baseY);
    // The control point sits only a fifth of the lean out at 60% height. This makes each blade
    // stand straight at the base and bend near the tip.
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
  // The mirror rows and the sky tint are read from this snapshot, taken before any water pixel is
  // written.
  const QImage above = img.copy();
  // A floor of 20 rows keeps t and the reflection fade from blowing up when the two lines are
  // close. For example, a 5 px gap is treated as 20.
  const double span = std::max(20, nearLine - bankLine);
  // Paints two rows past nearLine, clamped to the image height. nearBank, which starts at
  // nearLine, overdraws them.
  for (int y = bankLine; y < std::min(img.height(), nearLine + 2); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    const double t = (y - bankLine) / span;            // 0 far .. 1 near
    const double scale = 0.25 + t * 1.6;               // perspective of the wave texture
    // The sky tint comes from the centre column 60 px above the bank line, clamped to row 0. It
    // lightens the far water by up to 35%.
    const QColor skyTint = QColor(above.pixel(w / 2, std::max(0, bankLine - 60)));
    // Far water mixes shallow with sky tint. It then moves toward the deep colour with t^0.7, so
    // depth arrives quickly near the bank.
    const QRgb base = mix(mix(shallow, skyTint, 0.35 * (1 - t)), deep, std::pow(t, 0.7)).rgba();
    const QRgb light = qRgb(230, 240, 245), dark = qRgb(10, 30, 40), deepRgb = deep.rgba();
    // The mirror fades linearly to nothing at 55% of the span. With span 250, rows more than about
    // 137 below the bank carry no reflection.
    const double reflect = std::max(0.0, 1.0 - (y - bankLine) / (span * 0.55));
    // Mirrors about the bank line, stretched by 1.35. For example, 10 rows into the water reads
    // the row 14 above the bank. The clamp keeps tall waters from reading above row 0.
    const int my = std::clamp(bankLine - static_cast<int>((y - bankLine) * 1.35) - 1, 0, img.height() - 1);
    const QRgb* mirror = reinterpret_cast<const QRgb*>(above.constScanLine(my));
    for (int x = 0; x < w; ++x) {
      // waves grow toward the viewer around the middle of the view, so no rays fan out from a side
      const double n = fbm((x - w / 2) / (70.0 * (0.55 + 0.45 * scale)) + flow * y * 0.02, y / (2.2 * scale + 0.8), seed, 3);
      // Ripples push toward light or dark by their distance from 0.5. The contrast is 0.6 at the
      // far edge and falls to 0.35 near.
      QRgb c = lerp(base, n > 0.5 ? light : dark, std::abs(n - 0.5) * (0.35 + 0.25 * (1 - t)));
      if (reflect > 0) {
        // The mirror samples shift sideways by at most ±2·(0.5+t) px. The reflection wavers, and
        // more so nearer the viewer.
        const double wob = (valueNoise(x / 9.0, y / 2.0, seed + 5) - 0.5) * 4.0 * (0.5 + t);
        const int mx = std::clamp(x + static_cast<int>(wob), 0, w - 1);
        // The mirrored colour is first darkened 35% toward the deep water colour. It then covers
        // at most 70% of the ripple colour.
        c = lerp(c, lerp(mirror[mx], deepRgb, 0.35), reflect * 0.7);
      }
      row[x] = c;
    }
  }
  // glints
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // uni()^1.4 is weighted toward 0, so more glints fall near the far bank. Their length and pen
  // width grow with t, matching the perspective.
  for (int i = 0; i < 140; ++i) {
    const double y = bankLine + 4 + std::pow(rng.uni(), 1.4) * (nearLine - bankLine - 4);
    const double t = (y - bankLine) / span;
    const double len = 3 + t * rng.range(6, 22);
    const double x = rng.range(0, w);
    p.setPen(QPen(QColor(255, 255, 255, rng.irange(40, 110)), 0.6 + t));
    p.drawLine(QPointF(x, y), QPointF(x + len, y));
  }
}

// Fills from fromY to the bottom with either stone courses (kind "channel") or grass with a muddy
// edge. Then it adds details with a painter.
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
        // Horizontal seams fall every 18 rows. Vertical seams fall every 46 px, shifted 23 px per
        // course, giving a brick bond. For example, the second course has joints at x = 23, 69 and
        // so on.
        const bool seam = (y - fromY) % 18 < 1 || ((x + ((y - fromY) / 18) * 23) % 46) < 1;
        c = lerp(qRgb(120, 118, 110), qRgb(175, 170, 160), n);
        if (seam) c = lerp(qRgb(0, 0, 0), c, 0.6);
      } else {
        // Mud covers the first 14 rows, fading from 70% brown at the water edge to none.
        const double mud = std::clamp(1.0 - (y - fromY) / 14.0, 0.0, 1.0);
        c = lerp(lerp(grassDark, grassLight, n), qRgb(110, 90, 60), mud * 0.7);
      }
      row[x] = c;
    }
  }
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  if (!stone) {
    // Runs after the pixel loop, so the blades and pebbles are drawn on top of the filled ground.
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
    // Places a bollard every 140 px from x = 20, just below the quay edge line.
    for (int x = 20; x < w; x += 140) { // bollards
      p.setBrush(QColor(60, 60, 64));
      p.drawRoundedRect(QRectF(x, fromY + 6, 12, 16), 3, 3);
    }
  }
}

// What a location's short description says about its look.
struct Look {
  // Scenery switches derived from text by lookFrom. paintScene draws one element or chooses one
  // colour set for each true flag.
  bool conifer = false, steppe = false, cliff = false, chalk = false, sandCliff = false, rock = false, mountains = false;
  bool urban = false, industry = false, sluice = false, bridge = false, piles = false, rapids = false, boulders = false;
  bool lilies = false, lotus = false, reeds = false, reedIslands = false, snags = false, jetty = false, cages = false;
  bool sandSpit = false, island = false, village = false, church = false, barges = false, ferry = false, dam = false;
  bool muddy = false, clear = false, peat = false, wide = false, narrow = false, willows = false, birch = false;
};

// Both descriptions are lower-cased, so the stems match whatever the case of the source text.
Look lookFrom(const QString& kind, const QString& description, const QString& baseDescription) {
  const QString d = description.toLower();
  const QString bd = baseDescription.toLower();

  // each stem must start a word ("ель" is no fir in "растительный")
  auto starts = [](const QString& text, std::initializer_list<const char*> words) {
    // Builds one Unicode-aware regex per stem on each call. A stem matches only at the start of
    // the text or after a non-letter. Stems written with a trailing space or dot also need that
    // character to follow.
    for (const char* w : words) {
      const QRegularExpression re("(^|[^\\p{L}])" + QRegularExpression::escape(QString::fromUtf8(w)),
                                  QRegularExpression::UseUnicodePropertiesOption);
      if (re.match(text).hasMatch()) return true;
    }
    return false;
  };
  // Matches only the location's own description. The base's description is checked further down
  // through base().
  auto any = [&](std::initializer_list<const char*> words) { return starts(d, words); };
  Look l;
  l.conifer = any({"тайг", "ель ", "ели", "елов", "сосн", "бор ", "бор.", "бором", "сопк"});
  l.steppe = any({"степ", "мелов"});
  l.chalk = any({"мелов"});
  l.sandCliff = any({"яр.", "яр ", "яры", "ярах", "песчаный берег"});
  l.rock = any({"скал", "утёс", "стен"});
  // Any of chalk, sandy cliff or rock implies a cliff. Further stems can add one on their own.
  l.cliff = l.chalk || l.sandCliff || l.rock || any({"обрыв", "круч", "крутого", "крутой"});
  l.mountains = any({"сопк", "скал", "утёс"});
  l.sluice = any({"шлюз"});
  l.industry = any({"насос", "водозабор", "завод"});
  // A sluice or industry always makes the location urban. Urban then replaces the forest with
  // buildings and an embankment in paintScene.
  l.urban = l.sluice || l.industry || any({"бетон", "пристан", "укреплён", "набережн"});
  l.bridge = any({"мост.", "моста", "мостом"});
  l.piles = any({"свай", "сваи"});
  l.rapids = any({"перекат", "порог", "шивер", "бурл", "кипит", "бурун", "слив", "струя"});
  l.boulders = any({"валун", "камн", "камен", "луды", "шивер"});
  l.lotus = any({"лотос"});
  // Lotus implies lilies, so lotus pictures get the lily pads too, with pink flowers and more
  // leaves.
  l.lilies = l.lotus || any({"кувшинк"});
  l.reeds = any({"камыш", "тростник", "трав", "заросш"});
  l.reedIslands = any({"тростниковыми островами"});
  l.snags = any({"коряг", "топляк", "залом", "упавш", "корни"});
  l.jetty = any({"мостк", "мостками", "кормовые столы"});
  l.cages = any({"садк"});
  // A sandy cliff rules out the spit, and reed islands rule out an ordinary island. Words that fit
  // both therefore yield only one of each pair.
  l.sandSpit = any({"коса", "отмел", "песчан"}) && !l.sandCliff;
  l.island = any({"остров"}) && !l.reedIslands;
  l.village = any({"деревн", "станиц", "дач", "огород"});
  l.church = any({"станиц"});
  l.barges = any({"барж"});
  l.ferry = any({"паром"});
  l.dam = any({"плотин", "запруд"});
  l.muddy = any({"мутн", "илист", "солонов"});
  l.peat = any({"торф", "тёмн", "темн"});
  l.clear = any({"прозрачн", "родник", "чист"});
  // Lakes are always wide. Narrow can be set at the same time by other stems. Only the three stems
  // on the next line clear wide.
  l.wide = kind == "lake" || any({"широк", "плёс", "разлив", "водохранилищ", "открыт", "мелководья", "главное русло"});
  l.narrow = kind == "channel" || kind == "pond" || any({"узк", "ерик", "протока", "рукав", "речка", "курья"});
  if (l.wide && any({"узк", "ерик", "речка"})) l.wide = false;
  l.willows = any({"ив ", "ивы", "ивам", "ивой", "ольх"});
  l.birch = any({"берёз", "берез"});
  if (kind == "channel" && !l.urban && !l.narrow) l.urban = true;
  // the region shows through every location of the base
  auto base = [&](std::initializer_list<const char*> words) { return starts(bd, words); };
  // The base's region can only add conifer, reeds or mountains. Steppe is cleared whenever conifer
  // ends up true, because paintScene draws steppe and forest differently.
  l.conifer = l.conifer || base({"тайг", "таёж", "сибир", "северн", "уральск"});
  l.steppe = (l.steppe || base({"степ", "кубан", "дон "})) && !l.conifer;
  // Rock named in the base's description adds mountains only behind rivers.
  l.mountains = l.mountains || (kind == "river" && base({"скал"}));
  l.reeds = l.reeds || base({"дельт"});
  return l;
}

// Seven overlapping flattened ellipses in slightly varied shades. Their spread and height scale
// with size.
void bush(QPainter& p, double x, double baseY, double size, const QColor& leaf, Rng& rng) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 7; ++i) {
    p.setBrush(shade(leaf, rng.range(0.7, 1.1)));
    p.drawEllipse(QPointF(x + rng.range(-0.6, 0.6) * size, baseY - rng.range(0.1, 0.5) * size), size * rng.range(0.35, 0.55),
                  size * rng.range(0.25, 0.4));
  }
}

// A forest mass along the far bank: a noisy silhouette with single crowns standing out of it.
void forestMass(QPainter& p, int w, double baseY, double height, const Season& se, const Look& look, Rng& rng, uint32_t seed,
                const QColor& haze) {
  // The backing mass is mixed 45% toward haze. It reads farther than the single crowns, which get
  // only 22%.
  const QColor back = mix(look.conifer ? QColor(34, 66, 44) : se.leaf, haze, 0.45);
  QPainterPath mass;
  mass.moveTo(-2, baseY + 2);
  for (int x = -2; x <= w + 2; x += 3) {
    // The top sits between 0.55 and 1.05 of height. Sampling every 3 px keeps the silhouette
    // ragged.
    double top = height * (0.55 + 0.5 * fbm(x / 60.0, 1.7, seed, 3));
    // For conifers, |sin| ridges of up to a quarter height are added, with the phase disturbed by
    // noise. This gives a toothed skyline of spires.
    if (look.conifer) top += height * 0.25 * std::abs(std::sin(x * 0.45 + valueNoise(x / 7.0, 0, seed) * 3));
    mass.lineTo(x, baseY - top);
  }
  mass.lineTo(w + 2, baseY + 2);
  mass.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(back);
  p.drawPath(mass);
  // Crown count follows width. For example, 640 px gives 71 crowns for conifer and 45 otherwise.
  const int count = static_cast<int>(w / (look.conifer ? 9.0 : 14.0));
  for (int i = 0; i < count; ++i) {
    const double x = rng.range(-10, w + 10);
    // Conifer forest is 85% kind 0 and otherwise kind 2. Other forest is 18% kind 0, then kind 2
    // when birch is set or with 15% chance, else kind 1.
    int kind = look.conifer ? (rng.chance(0.85) ? 0 : 2) : (rng.chance(0.18) ? 0 : (look.birch || rng.chance(0.15) ? 2 : 1));
    // Willows replace any earlier kind with kind 3 four times in ten.
    if (look.willows && rng.chance(0.4)) kind = 3;
    const double hgt = height * rng.range(0.7, 1.25);
    const QColor leaf = kind == 0 ? QColor(36, 74, 46) : (rng.chance(0.5) ? se.leaf : se.leaf2);
    drawTree(p, x, baseY + rng.range(0, 3), hgt, mix(leaf, haze, 0.22), kind, rng);
  }
  // undergrowth hides the trunks at the water
  for (double x = -10; x < w + 10; x += rng.range(10, 22))
    bush(p, x, baseY + 2, height * 0.22, mix(mix(se.leaf, QColor(70, 100, 50), 0.55), haze, 0.3), rng);
}

// Lays houses left to right until x passes x1, all sized by scale. The last one may overrun x1.
void houses(QPainter& p, double x0, double x1, double baseY, double scale, bool church, Rng& rng) {
  for (double x = x0; x < x1;) {
    const double bw = rng.range(22, 34) * scale, bh = rng.range(14, 20) * scale;
    const QColor wall = rng.chance(0.5) ? QColor(150, 110, 70) : QColor::fromHsv(rng.irange(20, 200), rng.irange(20, 60), rng.irange(170, 220));
    p.setPen(QPen(shade(wall, 0.5), 0.8));
    p.setBrush(wall);
    p.drawRect(QRectF(x, baseY - bh, bw, bh));
    QPolygonF roof;
    // The roof apex rises 0.7 of the wall height and overhangs the walls by 2 px on each side.
    roof << QPointF(x - 2, baseY - bh) << QPointF(x + bw / 2, baseY - bh - bh * 0.7) << QPointF(x + bw + 2, baseY - bh);
    p.setBrush(rng.chance(0.5) ? QColor(150, 60, 40) : QColor(110, 115, 120));
    p.drawPolygon(roof);
    p.setBrush(QColor(240, 220, 150));
    p.drawRect(QRectF(x + bw * 0.3, baseY - bh * 0.7, bw * 0.18, bh * 0.3));
    x += bw + rng.range(8, 30) * scale;
  }
  // The church stands midway between x0 and x1 and is drawn after the houses, so it covers any
  // house in that spot.
  if (church) {
    const double cx = (x0 + x1) / 2, bw = 22 * scale, bh = 30 * scale;
    p.setPen(QPen(QColor(150, 140, 130), 0.8));
    p.setBrush(QColor(245, 240, 230));
    p.drawRect(QRectF(cx - bw / 2, baseY - bh, bw, bh));
    p.drawRect(QRectF(cx - bw * 0.2, baseY - bh * 1.7, bw * 0.4, bh * 0.7));
    p.setBrush(QColor(60, 110, 80));
    p.drawEllipse(QPointF(cx, baseY - bh * 1.75), bw * 0.25, bw * 0.3);
    p.setPen(QPen(QColor(220, 190, 80), 1));
    p.drawLine(QPointF(cx, baseY - bh * 1.75 - bw * 0.3), QPointF(cx, baseY - bh * 1.75 - bw * 0.55));
  }
}

// The foam is drawn first and reaches left of the stone, so the rock sits on top of its wash.
void boulder(QPainter& p, const QPointF& at, double r, Rng& rng, bool foam) {
  if (foam) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 248, 250, 170));
    p.drawEllipse(QPointF(at.x() - r * 0.6, at.y() + r * 0.05), r * 1.9, r * 0.35);
  }
  QPainterPath rock;
  rock.moveTo(at.x() - r, at.y());
  // Only the top is curved, with two randomly raised control points. The closing line makes the
  // flat underside at the waterline.
  rock.cubicTo(at.x() - r * 0.9, at.y() - r * rng.range(0.6, 0.9), at.x() + r * 0.7, at.y() - r * rng.range(0.7, 1.0), at.x() + r, at.y());
  rock.closeSubpath();
  QLinearGradient g(QPointF(at.x(), at.y() - r), QPointF(at.x(), at.y()));
  g.setColorAt(0, QColor(150, 146, 138));
  g.setColorAt(1, QColor(70, 68, 64));
  p.setBrush(g);
  p.setPen(QPen(QColor(50, 48, 44), 0.8));
  p.drawPath(rock);
}

// Draws in a translated and rotated frame centred on at, then restores the painter. The trunk is
// len long and 8% of len thick.
void log(QPainter& p, const QPointF& at, double len, double angle, Rng& rng) {
  p.save();
  p.translate(at);
  p.rotate(angle);
  p.setPen(QPen(QColor(50, 36, 24), 1));
  p.setBrush(QColor(92, 70, 48));
  p.drawRoundedRect(QRectF(-len / 2, -len * 0.04, len, len * 0.08), len * 0.04, len * 0.04);
  p.setPen(QPen(QColor(60, 44, 30), std::max(1.0, len * 0.025)));
  for (int i = 0; i < 3; ++i) {
    const double x = rng.range(-0.4, 0.4) * len;
    p.drawLine(QPointF(x, 0), QPointF(x + rng.range(-0.1, 0.1) * len, -len * rng.range(0.12, 0.25)));
  }
  p.restore();
}

// Paints one location's fishing view back to front: sky, far shore, water, near bank, then objects
// in the water chosen by Look. Every random choice comes from one Rng in a fixed order. Reordering
// or adding draws changes every picture painted after that point.
QImage paintScene(const Entry& e, const Context& ctx) {
  // the location folder and its base: ".../Maps/<base>/Loc<n>"
  const QString locDir = QFileInfo(e.source).isDir() ? e.source : QFileInfo(e.source).path();
  const QString locName = QFileInfo(locDir).fileName().toLower();
  const QString baseName = QFileInfo(QFileInfo(locDir).path()).fileName().toLower();
  // Location data are keyed by lower-cased "base:loc". A missing entry yields empty fields and
  // seed 0.
  LocationInfo info = ctx.locations.value(baseName + ":" + locName);
  // A seed of 0 is replaced by a hash of the base and location names, so each location still gets
  // its own stable picture.
  if (info.seed == 0) info.seed = hashText(baseName + "/" + locName);
  Rng rng(info.seed * 2654435761ULL + 17);
  // The fallback kind takes one draw only when the kind is missing. Locations with and without a
  // kind therefore diverge from here on.
  if (info.kind.isEmpty()) {
    static const char* kinds[] = {"river", "lake", "pond", "channel"};
    info.kind = kinds[rng.irange(0, 3)];
  }
  const QString kind = info.kind;
  // Passes the first entry that mapSettings returns to lookFrom as the base description, or an
  // empty string when there is none.
  const QStringList baseSettings = mapSettings(readUtf8Lines(QFileInfo(locDir).path() + "/map.cfg"));
  const Look look = lookFrom(kind, info.description, baseSettings.value(0));
  const uint32_t seed = static_cast<uint32_t>(info.seed);
  // The bounds draw after any fallback kind and before the season. That is the order the picture
  // depends on.
  const Bounds b = locationBounds(locDir + "/Loc.cfg", rng);
  const Season se = seasonFor(rng);

  // ARGB32 is required because sky, water and nearBank cast scanlines to QRgb.
  QImage img(e.size, QImage::Format_ARGB32);
  img.fill(Qt::black);
  const int w = img.width();
  // The water starts a few pixels above the far limit: 3 for wide waters, 8 otherwise, and never
  // above row 40. For example, farTop 180 gives 177 when wide and 172 when not.
  const int bankLine = std::max(40, b.farTop - (look.wide ? 3 : 8)); // where the water starts
  // how far the far bank is: a wide water shows it small, a narrow one large
  const double scale = look.wide ? 0.45 : (look.narrow ? 1.35 : 0.9);
  // The sky runs 2 rows past the bank line so no black row is left between sky and water.
  sky(img, bankLine + 2, rng, seed);
  const QColor haze(160, 180, 200);
  {
    // This painter lives only in this block. It must end before water() writes the pixels directly
    // and later opens its own painter on the image.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (look.mountains) {
      // Mountains get two ridges, a far bluish one and a nearer green one. Their heights scale
      // with the distance factor.
      hills(p, w, bankLine - 10 * scale, rng.range(70, 120) * scale, mix(QColor(90, 100, 120), haze, 0.5), seed + 1, 90);
      hills(p, w, bankLine - 6 * scale, rng.range(40, 70) * scale, mix(QColor(60, 90, 70), haze, 0.45), seed + 2, 60);
    } else if (look.steppe) {
      hills(p, w, bankLine - 4, rng.range(18, 34) * scale, mix(QColor(150, 150, 90), haze, 0.5), seed + 1, 150);
    } else {
      hills(p, w, bankLine - 4, rng.range(14, 34) * scale, mix(QColor(80, 105, 100), haze, 0.55), seed + 1, 120);
    }
    // the bank itself: a cliff or a low shore
    double groundTop = bankLine - 6 * scale;
    // A cliff face is drawn under the bank. groundTop then moves up to just above the cliff top,
    // so buildings, forest and houses stand on it.
    if (look.cliff) {
      const double ch = rng.range(44, 70) * scale;
      const QColor face = look.chalk ? QColor(226, 222, 206) : (look.rock ? QColor(120, 116, 110) : QColor(196, 160, 110));
      QPainterPath cliff;
      cliff.moveTo(-2, bankLine + 1);
      for (int x = -2; x <= w + 2; x += 6) cliff.lineTo(x, bankLine - ch * (0.6 + 0.5 * fbm(x / 80.0, 4.2, seed, 3)));
      cliff.lineTo(w + 2, bankLine + 1);
      cliff.closeSubpath();
      QLinearGradient g(QPointF(0, bankLine - ch), QPointF(0, bankLine));
      g.setColorAt(0, shade(face, 1.08));
      g.setColorAt(1, shade(face, 0.7));
      p.setPen(Qt::NoPen);
      p.setBrush(g);
      p.drawPath(cliff);
      p.setPen(QPen(shade(face, 0.6), 1));
      for (int i = 0; i < 40; ++i) { // cracks and gullies
        const double x = rng.range(0, w);
        p.drawLine(QPointF(x, bankLine - ch * rng.range(0.3, 0.9)), QPointF(x + rng.range(-4, 4), bankLine - rng.range(0, 4)));
      }
      groundTop = bankLine - ch * 1.05;
    }
    if (look.urban) {
      // Buildings start 10 px outside both edges, so the row always fills the width.
      buildings(p, -10, w + 10, groundTop - 8 * scale, rng);
      if (look.industry) { // a pump station: brick hall with pipes to the water
        const double x = rng.range(w * 0.55, w * 0.8);
        p.setBrush(QColor(150, 70, 50));
        p.setPen(QPen(QColor(80, 30, 20), 1));
        p.drawRect(QRectF(x, groundTop - 60, 110, 60));
        p.setBrush(QColor(120, 120, 126));
        // Three grey pipes run from the hall's base to 2 px below the bank line, into the water.
        for (int i = 0; i < 3; ++i) p.drawRect(QRectF(x + 15 + i * 30, groundTop - 8, 10, bankLine - groundTop + 10));
      }
      p.setBrush(QColor(150, 146, 136));
      p.setPen(QPen(QColor(90, 88, 80), 1));
      p.drawRect(QRectF(-1, bankLine - 11, w + 2, 11)); // embankment wall
      p.setPen(QPen(QColor(60, 60, 60), 1.2));
      for (int x = 0; x < w; x += 10) p.drawLine(QPointF(x, bankLine - 18), QPointF(x, bankLine - 11)); // railing
      p.drawLine(QPointF(0, bankLine - 18), QPointF(w, bankLine - 18));
      if (look.sluice) { // lock gates in the middle distance
        const double x = rng.range(w * 0.2, w * 0.5);
        p.setBrush(QColor(90, 96, 100));
        p.setPen(QPen(QColor(40, 40, 44), 1));
        // Two gate towers stand 160 px apart, with a low gate between them and a red walkway
        // across their tops.
        p.drawRect(QRectF(x, bankLine - 70, 26, 72));
        p.drawRect(QRectF(x + 160, bankLine - 70, 26, 72));
        p.setBrush(QColor(70, 60, 50));
        p.drawRect(QRectF(x + 26, bankLine - 40, 134, 42));
        p.setBrush(QColor(200, 60, 40));
        p.drawRect(QRectF(x, bankLine - 76, 186, 8));
      }
    } else {
      // Steppe gets a forest only three times in ten; otherwise it gets lone trees and low bushes.
      if (!look.steppe || rng.chance(0.3)) {
        const double treeH = (look.conifer ? rng.range(45, 70) : rng.range(34, 56)) * scale;
        forestMass(p, w, groundTop, treeH, se, look, rng, seed + 11, haze);
      } else { // steppe: grass and a few lonely trees
        for (int i = 0; i < 4; ++i) drawTree(p, rng.range(0, w), groundTop, rng.range(20, 34) * scale, se.leaf, 1, rng);
        for (double x = -10; x < w + 10; x += rng.range(20, 50))
          bush(p, x, groundTop + 2, 7 * scale, mix(mix(se.leaf, QColor(110, 120, 60), 0.6), haze, 0.3), rng);
      }
      // The village spans a random stretch starting in the left 40% and ending past 55% of the
      // width. The church is drawn only when the flag says so.
      if (look.village) houses(p, rng.range(40, w * 0.4), rng.range(w * 0.55, w - 40), groundTop + 1, scale, look.church, rng);
      // A strip of sand or mixed shore colour covers the join between land and water, except under
      // a cliff.
      if (!look.cliff) {
        p.setPen(Qt::NoPen);
        p.setBrush(look.sandSpit ? QColor(214, 196, 150) : mix(QColor(150, 135, 100), se.farGrass, 0.4));
        p.drawRect(QRectF(0, bankLine - 3, w, 4));
      }
    }
    // A full-width band 16·scale high sits on the bank line. It is concrete-coloured when urban
    // and grassy otherwise.
    if (look.dam) { // a straight dam across the far side
      p.setBrush(look.urban ? QColor(160, 156, 146) : QColor(120, 130, 80));
      p.setPen(QPen(QColor(80, 80, 70), 1));
      QPolygonF dam;
      dam << QPointF(-2, bankLine + 1) << QPointF(-2, bankLine - 16 * scale) << QPointF(w + 2, bankLine - 16 * scale) << QPointF(w + 2, bankLine + 1);
      p.drawPolygon(dam);
    }
    // The deck sits 40·scale above the bank line. Piers stand every 160 px from x = 60, and
    // railings stand every 8 px on the deck.
    if (look.bridge) { // a bridge across, its piers standing in the water
      const double deck = bankLine - 40 * scale;
      p.setBrush(QColor(120, 116, 108));
      p.setPen(QPen(QColor(60, 58, 54), 1));
      p.drawRect(QRectF(-2, deck, w + 4, 8 * scale));
      for (double x = 60; x < w; x += 160) p.drawRect(QRectF(x, deck + 8 * scale, 14 * scale, bankLine - deck - 6 * scale));
      p.setPen(QPen(QColor(70, 70, 70), 1));
      for (double x = 0; x < w; x += 8) p.drawLine(QPointF(x, deck), QPointF(x, deck - 6 * scale));
      p.drawLine(QPointF(0, deck - 6 * scale), QPointF(w, deck - 6 * scale));
    }
  }
  // Pond and urban colours come first. Muddy and then peat replace both colours outright, and
  // clear is mixed in last, so it tints whatever was chosen.
  QColor deep = kind == "pond" ? QColor(34, 58, 40) : (look.urban ? QColor(46, 66, 64) : QColor(26, 60, 82));
  QColor shallow = kind == "pond" ? QColor(90, 120, 90) : (look.urban ? QColor(120, 136, 130) : QColor(96, 140, 168));
  if (look.muddy) { deep = QColor(72, 66, 46); shallow = QColor(150, 140, 100); }
  if (look.peat) { deep = QColor(30, 26, 18); shallow = QColor(90, 80, 60); }
  if (look.clear) { deep = mix(deep, QColor(20, 90, 100), 0.5); shallow = mix(shallow, QColor(120, 190, 190), 0.5); }
  // Keeps at least 20 rows of near bank below the water, whatever Loc.cfg asked.
  const int nearLine = std::min(img.height() - 20, b.nearTop + 12);
  water(img, bankLine, nearLine, deep, shallow, kind == "river" ? 1.0 : 0.0, seed + 3, rng);
  nearBank(img, nearLine, se, look.urban ? "channel" : "grass", seed, rng);
  // Opened after the pixel passes, so everything below draws over water and bank.
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double span = nearLine - bankLine;
  { // the sun's glitter on the water, a few birds, sometimes haze over the far water
    // The sun sits 60 px or more from each side. A 140 px radial glow fades from the top of the
    // sky.
    const double sunX = rng.range(60, w - 60);
    QRadialGradient glow(QPointF(sunX, 0), 140);
    glow.setColorAt(0, QColor(255, 250, 220, 110));
    glow.setColorAt(1, QColor(255, 250, 220, 0));
    p.fillRect(QRectF(0, 0, w, bankLine - 2), glow);
    for (int i = 0; i < 220; ++i) {
      // t^0.8 weights the glitter slightly toward the near water, where strokes are longer and
      // thicker.
      const double t = std::pow(rng.uni(), 0.8);
      const double y = bankLine + 3 + t * (span - 6);
      const double spread = 14 + t * 90;
      // Three uniforms minus 1.5 give an offset of -1.5..1.5 peaked at 0. The glitter makes a
      // column under the sun that widens from 14 to 104 px spread.
      const double x = sunX + (rng.uni() + rng.uni() + rng.uni() - 1.5) * spread;
      p.setPen(QPen(QColor(255, 252, 235, rng.irange(60, 170)), 0.6 + t * 1.4));
      p.drawLine(QPointF(x, y), QPointF(x + 2 + t * rng.range(4, 14), y));
    }
    if (rng.chance(0.5)) {
      p.setPen(QPen(QColor(40, 40, 50, 200), 1.2));
      p.setBrush(Qt::NoBrush);
      const QPointF flock(rng.range(60, w - 120), rng.range(30, std::max(40.0, bankLine - 80.0)));
      for (int i = 0; i < rng.irange(2, 5); ++i) {
        const QPointF b = flock + QPointF(rng.range(0, 60), rng.range(-12, 12));
        const double span2 = rng.range(4, 7);
        QPainterPath bird;
        bird.moveTo(b - QPointF(span2, 0));
        bird.quadTo(b - QPointF(span2 / 2, span2 * 0.5), b);
        bird.quadTo(b + QPointF(span2 / 2, -span2 * 0.5), b + QPointF(span2, 0));
        p.drawPath(bird);
      }
    }
    // The chance is drawn before the urban test, so urban scenes use the same number of draws.
    if (rng.chance(0.25) && !look.urban) {
      QLinearGradient mist(QPointF(0, bankLine - 30), QPointF(0, bankLine + 40));
      mist.setColorAt(0, QColor(235, 240, 245, 0));
      mist.setColorAt(0.5, QColor(235, 240, 245, 110));
      mist.setColorAt(1, QColor(235, 240, 245, 0));
      p.fillRect(QRectF(0, bankLine - 30, w, 70), mist);
    }
  }
  // Maps 0..1 onto the water with t^1.3, so middle values fall farther back. With span 250, t =
  // 0.5 lands about 102 px below the bank line.
  auto depthAt = [&](double t) { return bankLine + std::pow(t, 1.3) * span; }; // t 0 far .. 1 near
  // The drawing scale grows linearly from 0.35 at the bank line to 1.75 at the near line. Objects
  // placed with depthAt then shrink with distance.
  auto sizeAt = [&](double y) { return 0.35 + 1.4 * (y - bankLine) / span; };   // perspective scale
  // side banks when the water area does not span the picture
  if (b.left > 20 || b.right < w - 20) {
    for (int side = 0; side < 2; ++side) {
      const bool left = side == 0;
      const int edge = left ? b.left : b.right;
      // A side is skipped when its limit lies within 20 px of the picture edge, so near-full-width
      // water gets no sliver of bank.
      if (left ? edge <= 20 : edge >= w - 20) continue;
      const double inner = left ? edge - 6 : edge + 6;
      QPainterPath bank;
      bank.moveTo(left ? -2 : w + 2, bankLine - 4);
      bank.lineTo(left ? inner * 0.2 : w - (w - inner) * 0.2, bankLine - 2);
      // The bank edge bows 10 px into the land halfway down, then meets the limit at the near
      // line.
      bank.quadTo(left ? inner + 10 : inner - 10, bankLine + span * 0.45, inner, nearLine + 2);
      bank.lineTo(left ? -2 : w + 2, nearLine + 2);
      bank.closeSubpath();
      QLinearGradient g(QPointF(0, bankLine), QPointF(0, nearLine));
      g.setColorAt(0, shade(se.grass, 0.85));
      g.setColorAt(1, shade(se.grass, 1.05));
      p.setPen(QPen(QColor(110, 90, 60), 2));
      p.setBrush(g);
      p.drawPath(bank);
      for (int i = 0; i < 7; ++i) {
        const double t = rng.range(0.1, 1.0);
        const double y = bankLine + t * span;
        // Bushes and reeds are scattered over the land part of that side: the outer 60% of the
        // left bank, or past 40% of the right one.
        const double x = left ? rng.range(0, std::max(4.0, inner * 0.6)) : rng.range(inner + (w - inner) * 0.4, w);
        if (rng.chance(0.6)) bush(p, x, y, 10 + 22 * t, mix(se.leaf, QColor(70, 100, 50), 0.4), rng);
        else reeds(p, x, y, 16 + 40 * t, rng, 12);
      }
    }
  }
  // The island lies far back (t 0.08..0.2), near the left or the right. Reed islands carry reeds
  // and ordinary islands carry trees, never both.
  if (look.island || look.reedIslands) {
    const double y = depthAt(rng.range(0.08, 0.2)), s = sizeAt(y);
    const double x = rng.chance(0.5) ? rng.range(30, 150) : rng.range(w - 200, w - 60);
    p.setPen(Qt::NoPen);
    p.setBrush(look.reedIslands ? QColor(150, 150, 80) : mix(se.leaf, haze, 0.2));
    p.drawEllipse(QPointF(x, y), 70 * s, 6 * s);
    if (look.reedIslands) reeds(p, x, y + 2, 26 * s, rng, 40);
    if (!look.reedIslands) for (int i = 0; i < 6; ++i) drawTree(p, x + rng.range(-55, 55) * s, y, rng.range(25, 40) * s, se.leaf, look.conifer ? 0 : 1, rng);
  }
  if (look.sandSpit) {
    const double y = depthAt(rng.range(0.05, 0.15)), s = sizeAt(y);
    const bool left = rng.chance(0.5);
    QPainterPath spit;
    spit.moveTo(left ? -2 : w + 2, y - 4 * s);
    // The spit reaches 260 px in from one edge near the far bank, pointed at its tip by two
    // quadratic curves.
    spit.quadTo(left ? 160 : w - 160, y - 3 * s, left ? 260 : w - 260, y + 2 * s);
    spit.quadTo(left ? 150 : w - 150, y + 6 * s, left ? -2 : w + 2, y + 8 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 200, 150));
    p.drawPath(spit);
  }
  if (look.rapids) { // a band of broken white water across the current, calmer around it
    const double band = rng.range(0.08, 0.3);
    for (int i = 0; i < 260; ++i) {
      // Two uniforms give a triangular spread of ±0.12 around the band, clamped to the water.
      const double t = std::clamp(band + (rng.uni() + rng.uni() - 1) * 0.12, 0.0, 1.0);
      const double y = depthAt(t), s = sizeAt(y);
      const double x = rng.range(-20, w);
      p.setPen(QPen(QColor(245, 250, 252, rng.irange(110, 230)), 0.8 + s * 1.2));
      p.drawLine(QPointF(x, y), QPointF(x + rng.range(8, 30) * s, y + rng.range(-1, 1)));
    }
  }
  if (look.boulders || look.rapids) {
    // Boulders come 4..8 when named. Rapids alone get 3 foam-ringed stones.
    const int n = look.boulders ? rng.irange(4, 8) : 3;
    for (int i = 0; i < n; ++i) {
      const double y = depthAt(rng.range(0.05, 0.7)), s = sizeAt(y);
      // Stones keep to the outer sides (x < 150 or x > 420), leaving the middle of the view open.
      const double x = rng.chance(0.5) ? rng.range(0, 150) : rng.range(420, w);
      boulder(p, QPointF(x, y), rng.range(6, 14) * s, rng, look.rapids);
    }
  }
  if (look.piles) {
    // A row of six piles recedes toward the viewer from one side, each with a faint ripple ring at
    // the waterline.
    const double x0 = rng.chance(0.5) ? rng.range(10, 80) : rng.range(460, 560);
    for (int i = 0; i < 6; ++i) {
      const double y = depthAt(0.15 + i * 0.08), s = sizeAt(y);
      const double x = x0 + i * 12 * s;
      p.setBrush(QColor(80, 64, 44));
      p.setPen(QPen(QColor(40, 30, 20), 1));
      p.drawRect(QRectF(x, y - 24 * s, 5 * s, 24 * s));
      p.setBrush(QColor(200, 220, 230, 90));
      p.setPen(Qt::NoPen);
      p.drawEllipse(QPointF(x + 2.5 * s, y), 6 * s, 1.5 * s);
    }
  }
  if (look.snags) {
    for (int i = 0; i < 3; ++i) {
      const double y = depthAt(rng.range(0.15, 0.75)), s = sizeAt(y);
      const double x = rng.chance(0.5) ? rng.range(10, 150) : rng.range(430, w - 10);
      log(p, QPointF(x, y), rng.range(40, 80) * s, rng.range(-12, 12), rng);
    }
  }
  if (look.barges) {
    // The barge sits almost at the far bank (t 0.06), so sizeAt draws it small.
    const double y = depthAt(0.06), s = sizeAt(y);
    const double x = rng.range(20, w - 260);
    p.setBrush(QColor(90, 50, 40));
    p.setPen(QPen(QColor(40, 20, 16), 1));
    QPolygonF hull;
    hull << QPointF(x, y - 16 * s) << QPointF(x + 230 * s, y - 16 * s) << QPointF(x + 220 * s, y) << QPointF(x + 10 * s, y);
    p.drawPolygon(hull);
    p.setBrush(QColor(200, 190, 170));
    p.drawRect(QRectF(x + 170 * s, y - 34 * s, 40 * s, 18 * s));
  }
  if (look.ferry) {
    const double y = depthAt(0.12), s = sizeAt(y), x = rng.range(60, w - 200);
    p.setBrush(QColor(110, 110, 116));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.drawRect(QRectF(x, y - 8 * s, 120 * s, 8 * s));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    // The rope runs across the whole picture, sloping 2 px from left to right.
    p.drawLine(QPointF(-2, y - 14 * s), QPointF(w + 2, y - 12 * s)); // the ferry rope
    drawCar(p, QRectF(x + 30 * s, y - 22 * s, 40 * s, 14 * s), QColor(60, 90, 150), "sedan");
  }
  if (look.cages) { // fish cages: square float frames with nets
    for (int i = 0; i < 3; ++i) {
      const double y = depthAt(0.3 + i * 0.12), s = sizeAt(y);
      // Three cages step left from the right edge and forward in depth, each 60·scale apart.
      const double x = w - 20 - (i + 1) * 60 * s;
      p.setPen(QPen(QColor(200, 190, 160), 2 * s));
      p.setBrush(QColor(30, 50, 40, 90));
      QPolygonF frame;
      frame << QPointF(x, y) << QPointF(x + 50 * s, y) << QPointF(x + 44 * s, y - 8 * s) << QPointF(x + 6 * s, y - 8 * s);
      p.drawPolygon(frame);
      p.setPen(QPen(QColor(40, 40, 40, 120), 0.6));
      for (double k = 0; k < 50 * s; k += 5 * s) p.drawLine(QPointF(x + k, y), QPointF(x + k, y + 6 * s));
    }
  }
  if (look.lilies) {
    // Lotus waters get 22 pads instead of 16, kept to the outer 150..160 px of each side.
    for (int i = 0; i < (look.lotus ? 22 : 16); ++i) {
      const double y = depthAt(rng.range(0.1, 0.9)), s = sizeAt(y);
      const double x = rng.chance(0.5) ? rng.range(0, 150) : rng.range(w - 160, w);
      const double r = 8 * s;
      p.setPen(QPen(QColor(30, 60, 20), 1));
      p.setBrush(mix(QColor(60, 110, 40), se.leaf, 0.3));
      // QPainter angles are in sixteenths of a degree. A 320° pie starting at 30° leaves the 40°
      // notch of a lily pad.
      p.drawPie(QRectF(x - r, y - r * 0.35, 2 * r, r * 0.7), 30 * 16, 320 * 16);
      if (rng.chance(look.lotus ? 0.5 : 0.25)) {
        p.setBrush(look.lotus ? QColor(240, 150, 190) : QColor(250, 250, 245));
        p.setPen(QPen(look.lotus ? QColor(180, 80, 120) : QColor(200, 200, 180), 0.6));
        p.drawEllipse(QPointF(x + r * 0.3, y - r * (look.lotus ? 0.5 : 0.1)), r * 0.28, r * (look.lotus ? 0.35 : 0.18));
      }
    }
  }
  if (look.jetty) { // a wooden jetty from the near bank into the water on one side, clear of the rods
    const bool left = rng.chance(0.5);
    const double yFar = depthAt(0.5), yNear = nearLine + 8;
    // The deck narrows from 120 px at the near edge to 56 px at mid-depth, so it recedes with the
    // water.
    const double xNear = left ? 30 : w - 150, wNear = 120;
    const double xFar = left ? 70 : w - 130, wFar = 56;
    QPolygonF deck;
    deck << QPointF(xFar, yFar) << QPointF(xFar + wFar, yFar) << QPointF(xNear + wNear, yNear) << QPointF(xNear, yNear);
    p.setBrush(QColor(60, 44, 28));
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 4; ++k) { // posts under the deck
      // Two posts stand at each of four evenly spaced depths. Their size follows sizeAt at that
      // depth.
      const double t = k / 3.0;
      const double y = yFar + (yNear - yFar) * t, s = sizeAt(y);
      const double xl = xFar + (xNear - xFar) * t, xr = xl + wFar + (wNear - wFar) * t;
      p.drawRect(QRectF(xl + 2, y, 4 * s, 16 * s));
      p.drawRect(QRectF(xr - 6 * s, y, 4 * s, 16 * s));
    }
    QLinearGradient g(QPointF(0, yFar), QPointF(0, yNear));
    g.setColorAt(0, QColor(130, 96, 60));
    g.setColorAt(1, QColor(160, 120, 76));
    p.setBrush(g);
    p.setPen(QPen(QColor(70, 50, 30), 1));
    p.drawPolygon(deck);
    p.setPen(QPen(QColor(80, 56, 34, 200), 1));
    // The gap grows with t. From 0.06 the next plank falls at 0.06 + 0.06 + 0.0024 = 0.1224, so
    // boards widen toward the viewer.
    for (double t = 0.06; t < 1; t += 0.06 + t * 0.04) { // planks across
      const double y = yFar + (yNear - yFar) * t;
      const double xl = xFar + (xNear - xFar) * t, xr = xl + wFar + (wNear - wFar) * t;
      p.drawLine(QPointF(xl, y), QPointF(xr, y));
    }
  }
  {
    // Reedy waters get 6 clumps at the near bank, ponds 4, urban waters none and the rest 2.
    const int clusters = look.reeds ? 6 : (kind == "pond" ? 4 : (look.urban ? 0 : 2));
    for (int i = 0; i < clusters; ++i) {
      // Clumps alternate left and right, starting on the left, within 120 px of each edge.
      const bool left = i % 2 == 0;
      const double x = left ? rng.range(5, 120) : rng.range(w - 120, w - 5);
      reeds(p, x, nearLine + rng.range(-4, 6), rng.range(40, 90), rng, look.reeds ? 36 : 22);
    }
    // Along the far bank a reed belt grows only where low-frequency noise exceeds 0.38, leaving
    // natural gaps. Elsewhere a few small tufts are scattered.
    if (look.reeds && !look.urban) { // a belt of reeds along the far bank
      for (double x = -10; x < w + 10; x += rng.range(6, 14))
        if (fbm(x / 90.0, 9.1, seed, 2) > 0.38) reeds(p, x, bankLine + 2, rng.range(14, 26) * scale, rng, 8);
    } else if (!look.urban) {
      for (int i = 0; i < 4; ++i) reeds(p, rng.range(0, w), bankLine + 3, rng.range(8, 16) * scale, rng, 10);
    }
  }
  // Only wide lakes may show a boat, six times in ten, 14..40 px beyond the far bank.
  if (kind == "lake" && look.wide && rng.chance(0.6)) { // a distant boat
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
  // The painter ends before grain() writes pixels directly.
  p.end();
  // Grain uses the location's full 64-bit seed, not the truncated 32-bit one.
  grain(img, img.rect(), 0.018, info.seed);
  return img;
}

// ---------------------------------------------------------------- maps

// A map seen from above: meadows and forest, water made of strokes (rivers and channels along a
// polyline) and blobs (lakes and ponds). The water field is negative on land, positive in water.
struct Stroke {
  // The centre line as a polyline. field() measures distance to its nearest segment.
  QList<QPointF> points;
  // Distance at which field reaches 0, the shore line.
  double width;  // half width in pixels
  // When set, noise bends the banks so the stroke does not look ruled.
  bool meander;
};
// An elliptical lake, with field 0 roughly where the normalised radius reaches 1 plus noise.
struct Blob {
  QPointF at;
  double rx, ry;
};

// Paints a map seen from above. The caller fills strokes and blobs, calls paint() once, and only
// then may call at() to ask whether a point is land or water.
class TopDown {
public:
  TopDown(const QSize& size, uint64_t seed) : size_(size), seed_(static_cast<uint32_t>(seed)) {}
  QList<Stroke> strokes;
  QList<Blob> blobs;

  // Returns the highest wetness over all strokes and blobs, never below -1. Positive is water, 0
  // the shore and negative land.
  double field(double x, double y) const {
    double best = -1;
    for (const Stroke& s : strokes) {
      double d2 = 1e18;
      for (int i = 0; i + 1 < s.points.size(); ++i) d2 = std::min(d2, segDist2(QPointF(x, y), s.points[i], s.points[i + 1]));
      double dist = std::sqrt(d2);
      if (s.meander) dist += (fbm(x / 70.0, y / 70.0, seed_ + 21, 2) - 0.5) * s.width * 0.9;
      // 1 - dist/width is 1 on the centre line, 0 at the half width and negative beyond. With
      // width 30, 15 px away gives 0.5 and 60 px away gives -1.
      best = std::max(best, 1.0 - dist / s.width);
    }
    for (const Blob& b : blobs) {
      const double dx = (x - b.at.x()) / b.rx, dy = (y - b.at.y()) / b.ry;
      const double wobble = (fbm(x / 40.0, y / 40.0, seed_ + 33, 2) - 0.5) * 0.5;
      // The ellipse term is 1 at the centre and 0 at the rim. A ±0.25 noise makes the shore
      // irregular.
      best = std::max(best, 1.0 - std::sqrt(dx * dx + dy * dy) + wobble);
    }
    return best;
  }

  QImage paint(bool parchmentEdge) {
    const int w = size_.width(), h = size_.height();
    // The field is sampled every 3 px plus two spare columns and rows, so at() always has a right
    // and lower neighbour. For 640 × 480 this is a 215 × 162 grid.
    const int step = 3, gw = w / step + 2, gh = h / step + 2;
    grid_.assign(static_cast<size_t>(gw) * gh, 0);
    gw_ = gw;
    for (int gy = 0; gy < gh; ++gy)
      for (int gx = 0; gx < gw; ++gx) grid_[static_cast<size_t>(gy) * gw + gx] = field(gx * step, gy * step);
    QImage img(size_, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = 0; x < w; ++x) {
        // A ±0.03 fine noise roughens the shore edge past the bilinear smoothness.
        const double wf = at(x, y) + (valueNoise(x / 9.0, y / 9.0, seed_ + 8) - 0.5) * 0.06;
        QRgb c;
        if (wf > 0.0) {
          // Water darkens with depth, reaching the deepest colour at wf ≈ 0.42. Sparse bright
          // flecks are added where fine noise tops 0.82.
          c = lerp(qRgb(110, 165, 200), qRgb(36, 86, 150), std::min(1.0, wf * 2.4));
          c = lerp(c, qRgb(200, 230, 240), std::max(0.0, valueNoise(x / 6.0, y / 2.0, seed_ + 2) - 0.82) * 1.5);
        } else if (wf > -0.07) {
          // A sandy band lies where wf falls between 0 and -0.07, blending toward grass as it goes
          // inland.
          c = lerp(qRgb(214, 200, 150), qRgb(170, 175, 110), -wf / 0.07); // shore
        } else {
          const double forest = fbm(x / 70.0 + 10, y / 70.0, seed_ + 3, 4);
          const double meadow = fbm(x / 110.0, y / 110.0, seed_, 3);
          c = lerp(qRgb(170, 190, 100), qRgb(118, 156, 74), meadow);
          // Forest covers land where its noise tops 0.56 and is fully dense by 0.67. Crown noise
          // shades it.
          if (forest > 0.56) {
            const double t = std::min(1.0, (forest - 0.56) * 9);
            const double crowns = valueNoise(x / 2.6, y / 2.6, seed_ + 5);
            c = lerp(c, lerp(qRgb(52, 100, 48), qRgb(28, 66, 32), crowns), t);
          }
        }
        if (parchmentEdge) {
          // With a parchment edge, pixels within 14 px of the border darken toward brown, fully at
          // the outermost pixel.
          const double edge = std::min({x, w - 1 - x, y, h - 1 - y}) / 14.0;
          if (edge < 1) c = lerp(qRgb(86, 62, 36), c, edge);
        }
        row[x] = c;
      }
    }
    grain(img, img.rect(), 0.02, seed_ + 1);
    return img;
  }

  // Reads the grid that paint() built; before that the grid is empty. Coordinates outside the
  // picture are clamped to the border cells.
  double at(int x, int y) const { // interpolated field after paint()
    const int step = 3;
    const int gx = std::clamp(x / step, 0, gw_ - 2), gy = std::clamp(y / step, 0, static_cast<int>(grid_.size() / gw_) - 2);
    const double tx = (x - gx * step) / double(step), ty = (y - gy * step) / double(step);
    const double* r0 = &grid_[static_cast<size_t>(gy) * gw_ + gx];
    const double* r1 = r0 + gw_;
    // Bilinear blend of the four surrounding samples. For example, x = 4 lies in cell 1 with tx =
    // 1/3.
    return (r0[0] * (1 - tx) + r0[1] * tx) * (1 - ty) + (r1[0] * (1 - tx) + r1[1] * tx) * ty;
  }

private:
  // Squared distance from p to segment ab. Projection t is clamped to 0..1, so points past an end
  // measure to that end point.
  static double segDist2(const QPointF& p, const QPointF& a, const QPointF& b) {
    const QPointF ab = b - a, ap = p - a;
    const double len2 = ab.x() * ab.x() + ab.y() * ab.y();
    // A zero-length segment measures to a.
    double t = len2 > 0 ? (ap.x() * ab.x() + ap.y() * ab.y()) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF d = ap - ab * t;
    return d.x() * d.x() + d.y() * d.y();
  }
  QSize size_;
  uint32_t seed_;
  std::vector<double> grid_;
  // Starts at 1 so the grid-height division in at() is well defined.
  int gw_ = 1;
};

// A point on the map's border along a direction from a point inside.
QPointF toEdge(const QPointF& from, const QPointF& dir, const QSize& size) {
  double t = 1e9;
  if (dir.x() > 1e-6) t = std::min(t, (size.width() + 20 - from.x()) / dir.x());
  if (dir.x() < -1e-6) t = std::min(t, (-20 - from.x()) / dir.x());
  if (dir.y() > 1e-6) t = std::min(t, (size.height() + 20 - from.y()) / dir.y());
  if (dir.y() < -1e-6) t = std::min(t, (-20 - from.y()) / dir.y());
  // A direction with no component beyond 1e-6 returns the start point unchanged.
  return from + dir * (t > 1e8 ? 0 : t);
}

// A river through the given points, ordered along their main direction and run out to the edges.
Stroke riverThrough(QList<QPointF> pts, const QSize& size, double halfWidth, Rng& rng) {
  // The default direction is within about ±29° of horizontal.
  QPointF dir(std::cos(rng.range(-0.5, 0.5)), std::sin(rng.range(-0.5, 0.5)));
  // pts must not be empty, since first() and last() are used below. Both callers here pass at
  // least one point.
  if (pts.size() >= 2) {
    QPointF far = pts.last() - pts.first();
    double best = 0;
    // Checks every pair, which is quadratic in the points, to run the river along its longest
    // chord.
    for (const QPointF& a : pts)
      for (const QPointF& b : pts)
        if (QLineF(a, b).length() > best) {
          best = QLineF(a, b).length();
          far = b - a;
        }
    const double len = std::hypot(far.x(), far.y());
    if (len > 1) dir = far / len;
  } else if (rng.chance(0.5)) {
    // With a single point, half of the rivers swap the components, giving a near-vertical river
    // instead.
    dir = QPointF(dir.y(), dir.x());
  }
  // Sorts by projection onto dir, so the polyline visits the points in order along the river and
  // does not zigzag.
  std::sort(pts.begin(), pts.end(), [&](const QPointF& a, const QPointF& b) {
    return a.x() * dir.x() + a.y() * dir.y() < b.x() * dir.x() + b.y() * dir.y();
  });
  Stroke s{{}, halfWidth, true};
  // Both ends extend to the picture border along the direction, so the river crosses the whole
  // map.
  s.points << toEdge(pts.first(), -dir, size);
  for (const QPointF& p : pts) s.points << p;
  s.points << toEdge(pts.last(), dir, size);
  return s;
}

void drawRoads(QPainter& p, const TopDown& map, const QPointF& from, const QList<QPointF>& to, Rng& rng) {
  QPen road(QColor(140, 100, 60), 2.2, Qt::SolidLine, Qt::RoundCap);
  for (const QPointF& target : to) {
    QPainterPath path;
    path.moveTo(from);
    // A quadratic curve through a control point up to 60 px off the midpoint, so the roads bend.
    const QPointF ctl = (from + target) / 2 + QPointF(rng.range(-60, 60), rng.range(-60, 60));
    path.quadTo(ctl, target);
    QPointF prev = from;
    for (int i = 1; i <= 60; ++i) {
      const QPointF pt = path.pointAtPercent(i / 60.0);
      // A piece is drawn only when both ends lie past the shore band (field below -0.08). Roads
      // break off where they would cross water.
      const bool dry = map.at(static_cast<int>(pt.x()), static_cast<int>(pt.y())) < -0.08 &&
                       map.at(static_cast<int>(prev.x()), static_cast<int>(prev.y())) < -0.08;
      if (dry) {
        p.setPen(road);
        p.drawLine(prev, pt);
      }
      prev = pt;
    }
  }
}

// A compass rose 40 px in from the bottom right corner, its needle 22 px long.
void compass(QPainter& p, const QSize& size) {
  const QPointF c(size.width() - 40, size.height() - 40);
  p.setPen(QPen(QColor(60, 40, 20), 1));
  p.setBrush(QColor(240, 230, 200, 200));
  p.drawEllipse(c, 24, 24);
  QPolygonF needle;
  needle << c + QPointF(0, -22) << c + QPointF(5, 0) << c + QPointF(0, 22) << c + QPointF(-5, 0);
  p.setBrush(QColor(170, 40, 30));
  p.drawPolygon(needle);
  p.setFont(sans(10, true));
  p.setPen(QColor(40, 30, 20));
  // Draws a single letter centred just above the rose.
  p.drawText(QRectF(c.x() - 6, c.y() - 38, 12, 12), Qt::AlignCenter, "С");
}

QImage paintBaseMap(const Entry& e, const Context& ctx) {
  const QStringList lines = readUtf8Lines(e.source);
  const QString base = QFileInfo(QFileInfo(e.source).path()).fileName().toLower();
  // The same hashed seed drives both this Rng and the TopDown noise, so a base's map is stable
  // between runs.
  Rng rng(hashText("map:" + base));
  struct Marker {
    int number;
    QRectF rect;
    QString kind;
  };
  QList<Marker> markers;
  // Only lines between "!<loc" and "!loc>" or "!end" are read, as "number:x:y...". Lines with
  // fewer than three fields are skipped.
  bool inLoc = false;
  for (const QString& l : lines) {
    if (l == "!<loc") { inLoc = true; continue; }
    if (l == "!loc>" || l == "!end") { inLoc = false; continue; }
    if (!inLoc) continue;
    const QStringList f = l.split(':');
    if (f.size() < 3) continue;
    const int n = f[0].trimmed().toInt();
    QString kind = ctx.locations.value(base + ":loc" + QString::number(n)).kind;
    if (kind.isEmpty()) {
      static const char* kinds[] = {"river", "lake", "pond", "channel"};
      kind = kinds[rng.irange(0, 3)];
    }
    // Each marker covers a 45 × 42 box at the given top-left corner. Its centre is where the water
    // and roads aim.
    markers.append({n, QRectF(f[1].toDouble(), f[2].toDouble(), 45, 42), kind});
  }
  TopDown map(e.size, hashText("map:" + base));
  QList<QPointF> riverPts;
  for (const Marker& m : markers)
    if (m.kind == "river") riverPts << m.rect.center();
  // One river runs through the centres of all river markers, or none when there are no river
  // markers.
  if (!riverPts.isEmpty()) map.strokes << riverThrough(riverPts, e.size, rng.range(30, 42), rng);
  for (const Marker& m : markers) {
    const QPointF c = m.rect.center();
    if (m.kind == "lake") {
      map.blobs << Blob{c + QPointF(rng.range(-12, 12), rng.range(-8, 8)), rng.range(70, 100), rng.range(46, 64)};
    } else if (m.kind == "pond") {
      map.blobs << Blob{c, rng.range(38, 50), rng.range(30, 40)};
    } else if (m.kind == "channel") {
      // a narrow arm from the river (when there is one) past the marker
      QPointF nearest = c + QPointF(rng.range(-200, 200), rng.range(-200, 200));
      double best = 1e18;
      // The channel starts at the river's nearest polyline vertex, not the nearest point on a
      // segment.
      if (!map.strokes.isEmpty())
        for (const QPointF& p : map.strokes[0].points)
          if (QLineF(p, c).length() < best) {
            best = QLineF(p, c).length();
            nearest = p;
          }
      // The division is guarded by a floor of 1, so a channel placed on a river vertex gets a zero
      // direction instead of a division by zero.
      const QPointF dir = (c - nearest) / std::max(1.0, QLineF(nearest, c).length());
      // The arm runs from the river through the marker and 90 px beyond it. It is drawn straight
      // because meander is off.
      map.strokes << Stroke{{nearest, c, c + dir * 90}, rng.range(14, 20), false};
    }
  }
  // A base with no markers still gets one central lake.
  if (map.strokes.isEmpty() && map.blobs.isEmpty()) map.blobs << Blob{QPointF(e.size.width() / 2.0, e.size.height() / 2.0), 120, 80};
  QImage img = map.paint(true);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // the base camp on dry land, away from the water and the markers
  QPointF camp(e.size.width() * 0.15, e.size.height() * 0.8);
  double campScore = -1e9;
  // Tries 80 random spots and keeps the best. The field is probed 20 px right and down, near the
  // middle of the house group.
  for (int tries = 0; tries < 80; ++tries) {
    const QPointF cand(rng.range(50, e.size.width() - 110), rng.range(40, e.size.height() - 80));
    double score = -map.at(static_cast<int>(cand.x()) + 20, static_cast<int>(cand.y()) + 20);
    // The score is the smaller of dryness and distance to the nearest marker divided by 200. For
    // example, field -0.6 and a marker 100 px away score min(0.6, 0.5) = 0.5.
    for (const Marker& m : markers) score = std::min(score, QLineF(cand, m.rect.center()).length() / 200.0);
    // Only spots with field below -0.2 count. If none qualifies, the camp stays at 15% across and
    // 80% down.
    if (map.at(static_cast<int>(cand.x()) + 20, static_cast<int>(cand.y()) + 20) < -0.2 && score > campScore) {
      campScore = score;
      camp = cand;
    }
  }
  QList<QPointF> targets;
  for (const Marker& m : markers) targets << m.rect.center();
  // Roads leave from about the middle of the four houses and head to each marker's centre.
  drawRoads(p, map, camp + QPointF(22, 20), targets, rng);
  // The four houses form a 2 × 2 group with seeds 0..3, so they differ from each other.
  for (int i = 0; i < 4; ++i) symbol(p, QRectF(camp.x() + (i % 2) * 22, camp.y() + (i / 2) * 18, 22, 22), "house", i);
  p.setFont(sans(11, true));
  outlinedText(p, QRectF(camp.x() - 30, camp.y() + 40, 104, 16), Qt::AlignCenter, "База", QColor(255, 250, 220));
  compass(p, e.size);
  for (const Marker& m : markers) { // number plates beside the places of the markers
    // The number plate sits just right of the marker's box, level with its top.
    const QRectF plate(m.rect.right() + 1, m.rect.top() - 2, 18, 16);
    p.setBrush(QColor(250, 245, 225, 220));
    p.setPen(QPen(QColor(80, 60, 30), 1));
    p.drawRoundedRect(plate, 3, 3);
    p.setFont(sans(11, true));
    p.setPen(QColor(60, 40, 20));
    p.drawText(plate, Qt::AlignCenter, QString::number(m.number));
  }
  return img;
}

// A region map with one river near the bases, a tributary, three lakes, hills on dry land and a
// flag at each base.
QImage paintRegion(const Entry& e, const Context&) {
  const QStringList lines = readUtf8Lines(e.source);
  Rng rng(hashText("region:" + e.path.toLower()));
  QList<QPointF> places;
  for (int i = 3; i < lines.size() && i < 103; ++i) {
    if (lines[i] == "loc>") break;
    const QStringList f = lines[i].split(':');
    if (f.size() < 4) continue;
    // Coordinates are divided by 15, so for example 3000,1500 lands at 200,100 on the picture.
    places << QPointF(f[1].toDouble() / 15.0, f[2].toDouble() / 15.0);
  }
  TopDown map(e.size, hashText(e.path.toLower()));
  // a big river passing near the bases, a tributary and a few lakes
  QList<QPointF> through;
  // The river passes 30..60 px below each base, with a ±30 px sideways jitter.
  for (const QPointF& p : places) through << p + QPointF(rng.range(-30, 30), rng.range(30, 60));
  if (through.isEmpty()) through << QPointF(rng.range(150, 450), rng.range(120, 360));
  // Only the first three points shape the river.
  map.strokes << riverThrough(through.mid(0, 3), e.size, rng.range(12, 18), rng);
  const QPointF trib(rng.range(80, e.size.width() - 80), rng.range(80, e.size.height() - 80));
  // The tributary runs from an inner point to the top or bottom border, tilted by up to 45° either
  // way.
  map.strokes << Stroke{{trib, toEdge(trib, QPointF(rng.range(-1, 1), rng.chance(0.5) ? -1 : 1), e.size)}, rng.range(6, 10), true};
  for (int i = 0; i < 3; ++i) map.blobs << Blob{QPointF(rng.range(60, e.size.width() - 60), rng.range(60, e.size.height() - 60)), rng.range(18, 34), rng.range(12, 22)};
  QImage img = map.paint(true);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < 10; ++i) { // hills
    const QPointF hpos(rng.range(30, e.size.width() - 30), rng.range(30, e.size.height() - 30));
    // Hills are skipped on water and on the wet margin, where field is above -0.2.
    if (map.at(static_cast<int>(hpos.x()), static_cast<int>(hpos.y())) > -0.2) continue;
    p.setPen(QPen(QColor(110, 80, 50), 1.2));
    p.setBrush(QColor(170, 140, 90, 170));
    QPolygonF m;
    m << hpos + QPointF(-14, 8) << hpos + QPointF(0, -12) << hpos + QPointF(14, 8);
    p.drawPolygon(m);
  }
  // Each flag's staff stands 6 px left of the base's point.
  for (int i = 0; i < places.size(); ++i) { // a flag where each base button stands
    const QPointF at = places[i];
    p.setPen(QPen(QColor(50, 30, 10), 2));
    p.drawLine(at + QPointF(-6, 10), at + QPointF(-6, -14));
    p.setBrush(QColor(200, 40, 30));
    p.setPen(QPen(QColor(90, 20, 10), 1));
    QPolygonF flag;
    flag << at + QPointF(-6, -14) << at + QPointF(8, -9) << at + QPointF(-6, -4);
    p.drawPolygon(flag);
  }
  compass(p, e.size);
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
  TopDown map(e.size, seedOf(e));
  // Fixed water so every travel map looks alike, apart from the noise from seedOf.
  map.strokes << Stroke{{QPointF(-20, 60), QPointF(150, 120), QPointF(320, 200)}, 14, true};
  map.blobs << Blob{QPointF(230, 50), 34, 20};
  QImage img = map.paint(true);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  path.moveTo(20, e.size.height() - 30);
  path.cubicTo(90, 120, 180, 220, e.size.width() - 30, 30);
  // The route is drawn twice, a wide dark stroke and then a thin light dashed one on top, giving
  // an edged dashed trail.
  p.setPen(QPen(QColor(90, 70, 50), 4));
  p.drawPath(path);
  p.setPen(QPen(QColor(240, 230, 200), 1, Qt::DashLine));
  p.drawPath(path);
  // House symbols mark the route's ends at bottom left and top right.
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
  // Water fills the bottom 28% under the sky material.
  p.drawRect(QRectF(0, e.size.height() * 0.72, e.size.width(), e.size.height() * 0.28));
  symbol(p, QRectF(e.size.width() - 60, e.size.height() - 70, 56, 56), "cup", 3);
  p.setPen(QPen(QColor(255, 255, 255, 200), 3));
  p.setBrush(Qt::NoBrush);
  // Inset by half the 3 px pen, so the whole border stays inside the picture.
  p.drawRect(QRectF(1.5, 1.5, e.size.width() - 3, e.size.height() - 3));
  return img;
}

} // namespace

// A simple lake view for the menus: fixed summer colours, a low ridge, one row of trees and calm
// water down to the bottom edge. It consumes draws only for the sky, trees and glints.
QImage lakeLandscape(const QSize& size, uint64_t seedValue, double horizonFraction) {
  Rng rng(seedValue);
  const uint32_t seed = static_cast<uint32_t>(seedValue);
  const Season se{QColor(52, 102, 40), QColor(84, 130, 52), QColor(88, 128, 52), QColor(96, 136, 70)};
  QImage img(size, QImage::Format_ARGB32);
  img.fill(Qt::black);
  // The horizon sits at this fraction of the height. For example, 0.4 of 480 puts the bank line at
  // row 192.
  const int bankLine = static_cast<int>(size.height() * horizonFraction);
  sky(img, bankLine + 2, rng, seed);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    hills(p, size.width(), bankLine - 4, 30, QColor(110, 130, 150), seed + 1, 120);
    forestLine(p, 0, size.width(), bankLine - 1, 22, se, rng, 1.0);
  }
  // The water fills every row to the bottom with no current, and no near bank is painted.
  water(img, bankLine, size.height(), QColor(26, 60, 82), QColor(96, 140, 168), 0, seed + 3, rng);
  return img;
}

// Maps each style name used by the painter's entries to its painting function.
void registerSceneStyles(QHash<QString, Style>& s) {
  s.insert("scene", paintScene);
  s.insert("basemap", paintBaseMap);
  s.insert("region", paintRegion);
  s.insert("mapframe", paintMapFrame);
  s.insert("travelmap", paintTravelMap);
  s.insert("poster", paintPoster);
}

} // namespace art
