/*
 * Generates procedural art with Qt. Hash-based value noise and its fractal sum produce named
 * background textures, which are written straight into 32-bit image rows and then given brightness
 * grain. Colour helpers mix and shade QColors for the vector drawings. The fish, tree, car and
 * name-switched icon painters build every shape from fractions of the target rectangle, so each
 * drawing scales with its box. inset and hotSpot record their rectangles in device coordinates
 * into one file-wide layout; takePaintedLayout hands that layout back and clears it, so it must be
 * taken after each picture and before the next one starts.
 */
#include "Paint.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <utility>

namespace art {

// Folds each UTF-16 code unit of the text into a 64-bit state: xor the unit in, then multiply by a
// fixed constant. Equal strings give equal hashes, and an empty string returns the starting value
// unchanged. Unsigned arithmetic wraps, so long texts cannot overflow into undefined behaviour.
uint64_t hashText(const QString& text) {
  uint64_t h = 1469598103934665603ULL;
  for (QChar c : text) {
    h ^= c.unicode();
    h *= 1099511628211ULL;
  }
  return h;
}

// Hashes an integer grid point plus a seed into a value in [0, 1]. The coordinates are mixed with
// multiplies that wrap in 32-bit unsigned arithmetic, and negative x or y convert modulo 2^32. The
// low 24 bits are then divided by their maximum, so both 0 and 1 can be returned.
static inline double lattice(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffff) / static_cast<double>(0xffffff);
}

// Smooth 2-D value noise in [0, 1]. The four lattice values around the point are blended
// bilinearly, after each fractional offset passes through the 3t²−2t³ smoothstep. That gives zero
// slope at grid lines, so neighbouring cells join without creases. For example, tx = 0.25 becomes
// 0.0625 × 2.5 = 0.15625, while tx = 0.5 stays 0.5. Whole-number inputs return exactly the lattice
// value there.
double valueNoise(double x, double y, uint32_t seed) {
  const double fx = std::floor(x), fy = std::floor(y);
  // floor runs before the cast so negative inputs land in the cell to their left: −0.3 gives cell
  // −1, where truncation would give 0.
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  double tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
  const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
  // Interpolates along x on the lower row (a→b) and the upper row (c→d), then between those two
  // results by ty.
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Sums octaves of value noise. Each octave has 2.03 times the previous frequency, half its
// amplitude and a seed offset of 101 per octave. Because the factor is 2.03 rather than 2, the
// grid lines of successive octaves do not coincide. Dividing by the summed amplitudes makes the
// result a weighted average, so it stays in [0, 1]. With 3 octaves the weights are 0.5, 0.25 and
// 0.125, and norm is 0.875.
double fbm(double x, double y, uint32_t seed, int octaves) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * valueNoise(x, y, seed + 101u * i);
    norm += amp;
    x *= 2.03;
    y *= 2.03;
    amp *= 0.5;
  }
  return sum / norm;
}

// Blends every channel, alpha included, linearly in floating point. t is clamped first, so values
// outside [0, 1] return a or b exactly instead of extrapolating.
QColor mix(const QColor& a, const QColor& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                          static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor shade(const QColor& c, double factor) {
  if (factor < 1) return mix(QColor(0, 0, 0, c.alpha()), c, factor);
  return mix(c, QColor(255, 255, 255, c.alpha()), factor - 1);
}

// Trims surrounding spaces and accepts whatever QColor::fromString accepts, such as #rrggbb or
// colour names. An empty or unrecognised string returns fallback.
QColor parseColor(const QString& text, const QColor& fallback) {
  const QColor c = QColor::fromString(text.trimmed());
  return c.isValid() ? c : fallback;
}

QFont sans(double pixelSize, bool bold) {
  QFont f("Liberation Sans");
  // Rounds to whole pixels with a floor of 1, because setPixelSize ignores sizes of 0 or less. So
  // 10.5 becomes 11 and 0.3 becomes 1.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

QFont verdana(double pixelSize, bool bold) {
  QFont f("DejaVu Sans");
  // Applies the same rounding and minimum as sans but asks for the DejaVu Sans family; Qt
  // substitutes another face if that family is not installed.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

void grain(QImage& img, const QRect& rect, double amount, uint64_t seed) {
  // Clipping rect to the image keeps every scanLine and row index in range; a rect wholly outside
  // the image leaves r empty, and the loops do nothing.
  const QRect r = rect.intersected(img.rect());
  Rng rng(seed);
  // amount is a fraction of the 0–255 range, truncated to an integer. 0.03 gives a = 7, so each
  // pixel moves by one of the 15 integers in [−7, 7]. Any amount below 1/255 gives 0, and the
  // image is left untouched.
  const int a = static_cast<int>(amount * 255);
  if (a <= 0) return;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    // Each scan line is read as QRgb, so img must use 32 bits per pixel. The same offset d goes to
    // red, green and blue, so the noise changes brightness rather than hue, except where a channel
    // clamps at 0 or 255.
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = r.left(); x <= r.right(); ++x) {
      const int d = static_cast<int>(rng.next() % (2 * a + 1)) - a;
      const QRgb c = row[x];
      row[x] = qRgba(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                     std::clamp(qBlue(c) + d, 0, 255), qAlpha(c));
    }
  }
}

void material(QImage& img, const QRect& rect, const QString& name, uint64_t seed) {
  // Fills the part of rect inside img with a texture chosen by name, then adds grain. Every
  // texture is computed per pixel from local coordinates, with (0, 0) at r's top-left, using the
  // hash noise above. So the same name, size and seed give the same pattern wherever the rect
  // sits. Unrecognised names fall through to a pale grey vertical gradient.
  const QRect r = rect.intersected(img.rect());
  // Only the low 32 bits of seed reach the noise functions; grain at the end still receives the
  // full 64-bit value.
  const uint32_t s = static_cast<uint32_t>(seed);
  // Replaces every pixel of r through its scan line, discarding what was there. It has the same
  // 32-bit-per-pixel requirement as grain, and colorAt gets coordinates relative to r.
  auto perPixel = [&](auto colorAt) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = r.left(); x <= r.right(); ++x) row[x] = colorAt(x - r.left(), y - r.top());
    }
  };
  // Width and height are clamped to at least 1, so the x / w and y / h ratios below never divide
  // by zero when r is empty.
  const double w = std::max(1, r.width()), h = std::max(1, r.height());
  auto rgb = [](int r_, int g_, int b_) { return qRgb(r_, g_, b_); };
  if (name == "wood") {
    const QRgb dark = rgb(92, 56, 30), light = rgb(160, 108, 62);
    perPixel([&](int x, int y) {
      // Rows are grouped into planks 34 px tall; for example, y = 70 is plank 2. Adding plank ×
      // 7.1 to the noise x and plank × 3.3 to the sine phase gives each plank its own grain, so
      // neighbouring planks do not match.
      const double plank = std::floor(y / 34.0);
      const double n = fbm(x / 90.0 + plank * 7.1, y / 6.0, s, 3);
      // The sine along x, warped by six times the noise, gives wavy growth bands with a base
      // period of 2π × 23 ≈ 144 px.
      const double ring = 0.5 + 0.5 * std::sin((x / 23.0 + n * 6.0 + plank * 3.3));
      // Adds a fine noise squashed vertically (y / 1.5) for fibres. Before seam darkening, t stays
      // between 0.35 and 0.35 + 0.4 + 0.15 = 0.9.
      double t = 0.35 + 0.4 * ring * n + 0.15 * valueNoise(x / 4.0, y / 1.5, s + 7);
      // For whole-number y this holds on the first two rows of each plank (remainders 0 and 1),
      // for example y = 68 and 69.
      if (std::fmod(y, 34.0) < 1.2) t *= 0.45; // plank seam
      return lerp(dark, light, t);
    });
  } else if (name == "lightwood") {
    // Uses the same scheme as wood with 36 px planks, stronger banding and a slightly darker seam
    // at 40%.
    const QRgb dark = rgb(160, 118, 74), light = rgb(230, 196, 146);
    perPixel([&](int x, int y) {
      const double plank = std::floor(y / 36.0);
      const double n = fbm(x / 100.0 + plank * 5.3, y / 5.0, s, 3);
      const double ring = 0.5 + 0.5 * std::sin(x / 27.0 + n * 7.0 + plank * 2.1);
      double t = 0.35 + 0.5 * ring * n + 0.2 * valueNoise(x / 5.0, y / 1.5, s + 7);
      if (std::fmod(y, 36.0) < 1.2) t *= 0.4;
      return lerp(dark, light, t);
    });
  } else if (name == "dark") {
    perPixel([&](int x, int y) {
      const double n = fbm(x / 70.0, y / 70.0, s, 3);
      // Vignette: v is 1 at the centre and about 1 − 0.35 × 0.707 ≈ 0.75 at a corner. Distance is
      // measured in coordinates normalised to the rect, so the falloff is the same for any aspect
      // ratio.
      const double v = 1.0 - 0.35 * (std::hypot(x / w - 0.5, y / h - 0.5));
      return lerp(rgb(18, 28, 40), rgb(48, 66, 88), n * v);
    });
  } else if (name == "paper") {
    perPixel([&](int x, int y) {
      const double n = fbm(x / 40.0, y / 40.0, s, 4);
      // edge is the distance to the nearest side as a fraction of the size. Multiplying by 14
      // darkens only the outer 1/14 toward brown; for a 280 px wide rect that band is 20 px.
      const double edge = std::min({x / w, (w - x) / w, y / h, (h - y) / h});
      const QRgb base = lerp(rgb(214, 196, 156), rgb(246, 236, 210), n);
      return lerp(rgb(170, 140, 96), base, std::min(1.0, edge * 14));
    });
  } else if (name == "water") {
    perPixel([&](int x, int y) {
      const double n = fbm(x / 120.0, y / 18.0, s, 4);
      // The base colour deepens from top to bottom. Noise stretched sideways (x / 120 against y /
      // 18) lightens it by up to 45% toward pale blue, forming horizontal ripples.
      const double t = y / h;
      return lerp(lerp(rgb(40, 92, 120), rgb(12, 40, 64), t), rgb(90, 150, 170), n * 0.45);
    });
  } else if (name == "metal") {
    perPixel([&](int x, int y) {
      // Noise scaled very differently in x (1/200, 1/30) and y (1/1.2, 1/0.7) changes almost only
      // from row to row. The two layers are averaged, giving horizontal brushed streaks over a
      // top-to-bottom darkening.
      const double n = valueNoise(x / 200.0, y / 1.2, s) * 0.5 + 0.5 * valueNoise(x / 30.0, y / 0.7, s + 3);
      const double t = y / h;
      return lerp(lerp(rgb(150, 158, 166), rgb(88, 96, 106), t), rgb(200, 206, 212), n * 0.35);
    });
  } else if (name == "green") {
    perPixel([&](int x, int y) {
      const double n = fbm(x / 60.0, y / 60.0, s, 4);
      // The noise contribution fades to 60% at the bottom edge, so the lower part of the rect
      // stays closer to the dark green.
      return lerp(rgb(24, 60, 32), rgb(70, 120, 60), n * (1.0 - 0.4 * y / h));
    });
  } else if (name == "night") {
    perPixel([&](int x, int y) {
      const double n = fbm(x / 80.0, y / 80.0, s, 3);
      // The noise contribution fades to half at the bottom edge.
      return lerp(rgb(8, 10, 26), rgb(40, 44, 86), n * (1.0 - y / h * 0.5));
    });
  } else if (name == "sky") {
    perPixel([&](int x, int y) {
      const double n = fbm(x / 110.0, y / 40.0, s, 4);
      const QRgb sky = lerp(rgb(70, 130, 200), rgb(190, 220, 240), y / h);
      // Clouds appear only where n exceeds 0.52; n = 0.8 gives 0.28 × 2.2 = 0.616 of the way to
      // white.
      return lerp(sky, rgb(255, 255, 255), std::max(0.0, n - 0.52) * 2.2);
    });
  } else if (name == "leather") {
    perPixel([&](int x, int y) {
      // Fine 9 px noise is scaled into [0.3, 1] so the leather never reaches the darkest colour,
      // then dimmed by a vignette twice as strong as the dark texture's.
      const double n = fbm(x / 9.0, y / 9.0, s, 3);
      const double v = 1.0 - 0.5 * std::hypot(x / w - 0.5, y / h - 0.5);
      return lerp(rgb(50, 26, 14), rgb(128, 74, 40), (0.3 + 0.7 * n) * v);
    });
  } else if (name == "board") {
    perPixel([&](int x, int y) {
      // Two octaves at a 5 px scale give a fine speckle with no large features.
      const double n = fbm(x / 5.0, y / 5.0, s, 2);
      return lerp(rgb(140, 100, 60), rgb(196, 150, 100), n);
    });
  } else {
    // Fallback for any other name: a vertical gradient from light grey at the top to a slightly
    // darker grey at the bottom.
    perPixel([&](int, int y) { return lerp(rgb(228, 232, 236), rgb(196, 204, 212), y / h); });
  }
  // Grain is gentler on paper: 0.02 gives a = 5, while 0.03 gives a = 7 for every other texture.
  grain(img, r, name == "paper" ? 0.02 : 0.03, seed ^ 0x55);
}

namespace {
// The painter paints one picture at a time.
PaintedLayout noted;
} // namespace

// Returns everything noted since the previous call and leaves an empty layout in its place. Read
// it once after painting a picture and before the next begins; a second call in a row returns an
// empty layout.
PaintedLayout takePaintedLayout() { return std::exchange(noted, PaintedLayout{}); }

// Stores r in device coordinates by mapping it through the painter's current transform, so call it
// while the transform used to draw r is in effect. Under rotation or shear, mapRect yields the
// bounding box of the mapped rectangle.
void notePlate(const QPainter& p, const QRectF& r) { noted.plates << p.transform().mapRect(r); }

// Keeps the largest value passed since the last take; a smaller later value does not lower it.
void noteRim(double inside) { noted.rim = std::max(noted.rim, inside); }

void inset(QPainter& p, const QRectF& r, const QString& kind) {
  // Records r as a plate, then draws a backing panel. Kinds "light", "dark" and "lcd" are filled;
  // any other string, including an empty one, draws only a two-line frame. Painter state is saved
  // and restored, so the pen, brush and antialiasing set here do not reach the caller.
  notePlate(p, r);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Pulling the edges in by half a pixel puts the 1 px border on pixel centres and keeps its full
  // width inside r, so the border is sharp.
  const QRectF in = r.adjusted(0.5, 0.5, -0.5, -0.5);
  if (kind == "light") {
    QLinearGradient g(in.topLeft(), in.bottomLeft());
    g.setColorAt(0, QColor(250, 246, 232, 235));
    g.setColorAt(1, QColor(226, 218, 196, 235));
    p.setBrush(g);
    p.setPen(QPen(QColor(90, 70, 40, 200), 1));
    p.drawRoundedRect(in, 4, 4);
  } else if (kind == "dark") {
    p.setBrush(QColor(10, 16, 24, 175));
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.drawRoundedRect(in, 4, 4);
  } else if (kind == "lcd") {
    QLinearGradient g(in.topLeft(), in.bottomLeft());
    g.setColorAt(0, QColor(150, 180, 120));
    g.setColorAt(1, QColor(110, 140, 90));
    p.setBrush(g);
    p.setPen(QPen(QColor(30, 40, 30), 1.5));
    p.drawRect(in);
  } else { // frame
    p.setBrush(Qt::NoBrush);
    // The 3 px dark stroke goes first. The 1 px light line, inset a further 1.5 px, lies along its
    // inner edge and gives a bevelled rim.
    p.setPen(QPen(QColor(0, 0, 0, 110), 3));
    p.drawRoundedRect(in, 4, 4);
    p.setPen(QPen(QColor(255, 240, 200, 150), 1));
    p.drawRoundedRect(in.adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
  }
  p.restore();
}

void outlinedText(QPainter& p, const QRectF& r, int flags, const QString& text, const QColor& fill,
                  const QColor& outline) {
  // Fakes an outline by drawing the text in the outline pen at all eight one-pixel offsets, then
  // once in the fill pen on top. The offsets must come first or they would cover the fill. The
  // caller's font is used, and the pen is restored on return.
  p.save();
  p.setPen(outline);
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx || dy) p.drawText(r.translated(dx, dy), flags, text);
  p.setPen(fill);
  p.drawText(r, flags, text);
  p.restore();
}

// ---------------------------------------------------------------- things

void drawFish(QPainter& p, const QRectF& r, const QColor& body, const QColor& belly, double finSpikes, uint64_t seed,
              bool facingLeft) {
  // Draws a side-view fish inside r in this order: tail, dorsal and ventral fins, the gradient
  // body over their roots, scales clipped to the body, gill and eye. Shapes are fractions of r's
  // width and of hh, which is 36% of its height, so the fish scales with r. finSpikes above 0.5
  // turns both fins red-orange, and larger values also raise the dorsal peak.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  if (facingLeft) {
    // Mirrors about r's vertical centre line, mapping x to 2·cx − x. With left 10 and width 40, cx
    // is 30, so x = 10 maps to 50 and 50 maps to 10, and the fish stays inside r.
    p.translate(r.center().x() * 2, 0);
    p.scale(-1, 1);
  }
  const double x0 = r.left(), w = r.width(), cy = r.center().y(), hh = r.height() * 0.36;
  Rng rng(seed);
  // tail
  QPainterPath tail;
  tail.moveTo(x0 + w * 0.20, cy);
  tail.lineTo(x0, cy - hh * 0.95);
  tail.quadTo(x0 + w * 0.06, cy, x0, cy + hh * 0.95);
  tail.closeSubpath();
  p.setBrush(shade(body, 0.8));
  p.setPen(QPen(shade(body, 0.5), 1));
  p.drawPath(tail);
  // fins
  QPainterPath dorsal;
  dorsal.moveTo(x0 + w * 0.38, cy - hh * 0.85);
  // The dorsal peak's control point sits hh × (1.25 + 0.4 × finSpikes) above the centre line, so
  // finSpikes = 1 gives 1.65 hh.
  dorsal.quadTo(x0 + w * 0.50, cy - hh * (1.25 + finSpikes * 0.4), x0 + w * 0.64, cy - hh * 0.8);
  dorsal.closeSubpath();
  p.setBrush(finSpikes > 0.5 ? QColor(200, 80, 60) : shade(body, 0.85));
  p.drawPath(dorsal);
  QPainterPath ventral;
  ventral.moveTo(x0 + w * 0.45, cy + hh * 0.8);
  ventral.quadTo(x0 + w * 0.52, cy + hh * 1.25, x0 + w * 0.6, cy + hh * 0.78);
  ventral.closeSubpath();
  p.setBrush(finSpikes > 0.5 ? QColor(220, 110, 70) : shade(belly, 0.85));
  p.drawPath(ventral);
  // body
  QPainterPath fish;
  // The body starts at 0.16 w, inside the tail, whose point is at 0.20 w. It is drawn after the
  // tail and fins, so it covers their bases.
  fish.moveTo(x0 + w * 0.16, cy);
  fish.cubicTo(x0 + w * 0.30, cy - hh * 1.1, x0 + w * 0.80, cy - hh * 1.05, x0 + w * 0.98, cy);
  fish.cubicTo(x0 + w * 0.80, cy + hh * 1.05, x0 + w * 0.30, cy + hh * 1.0, x0 + w * 0.16, cy);
  QLinearGradient g(QPointF(0, cy - hh), QPointF(0, cy + hh));
  g.setColorAt(0, shade(body, 0.7));
  g.setColorAt(0.45, body);
  g.setColorAt(0.7, belly);
  g.setColorAt(1, shade(belly, 1.1));
  p.setBrush(g);
  p.setPen(QPen(shade(body, 0.45), 1.2));
  p.drawPath(fish);
  // scales and stripes
  p.setClipPath(fish);
  p.setPen(QPen(QColor(255, 255, 255, 40), 1));
  for (double sx = x0 + w * 0.3; sx < x0 + w * 0.85; sx += w * 0.045)
    for (double sy = cy - hh; sy < cy + hh; sy += hh * 0.3) p.drawArc(QRectF(sx, sy, w * 0.05, hh * 0.3), 90 * 16, 180 * 16);
  p.setClipping(false);
  // gill and eye
  p.setPen(QPen(shade(body, 0.45), 1.2));
  p.setBrush(Qt::NoBrush);
  // The gill arc runs from −70° to +70°, the right-hand side of its ellipse, so it curves toward
  // the head.
  p.drawArc(QRectF(x0 + w * 0.72, cy - hh * 0.6, w * 0.1, hh * 1.2), -70 * 16, 140 * 16);
  p.setBrush(QColor(250, 240, 200));
  p.setPen(QPen(QColor(30, 30, 30), 1));
  // The eye radius is at least 2 px so it stays visible on tiny fish; the pupil is shifted
  // slightly toward the snout.
  const double er = std::max(2.0, hh * 0.16);
  p.drawEllipse(QPointF(x0 + w * 0.87, cy - hh * 0.2), er, er);
  p.setBrush(QColor(10, 10, 10));
  p.drawEllipse(QPointF(x0 + w * 0.875, cy - hh * 0.2), er * 0.5, er * 0.5);
  p.restore();
}

void drawTree(QPainter& p, double x, double baseY, double height, const QColor& leaf, int kind, Rng& rng) {
  // Draws one tree with its foot at (x, baseY), growing upward by height. kind 0 is a fir, 1 a
  // round leafy crown, 2 a birch, and any other value a trunkless bush. The caller's rng advances
  // by 5 range calls for a fir and 36 for each other kind, so later trees in a scene depend on
  // which kinds came before.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  if (kind == 0) { // fir
    p.setBrush(QColor(60, 40, 24));
    p.drawRect(QRectF(x - height * 0.02, baseY - height * 0.15, height * 0.04, height * 0.15));
    const int tiers = 5;
    for (int i = 0; i < tiers; ++i) {
      // Tier i has t = i / 5, a base at baseY − height × (0.1 + 0.85t) and a half-width of
      // 0.22·height × (1 − 0.8t). The bottom tier is 0.44 height wide and the top one (t = 0.8)
      // about 0.16. Each triangle is 0.3 height tall, so neighbouring tiers overlap.
      const double t = i / double(tiers);
      const double wy = baseY - height * (0.1 + 0.85 * t);
      const double half = height * 0.22 * (1.0 - t * 0.8);
      QPainterPath tri;
      tri.moveTo(x - half, wy);
      tri.lineTo(x, wy - height * 0.3);
      tri.lineTo(x + half, wy);
      tri.closeSubpath();
      // Tiers get 0.1 lighter per step with ±0.05 jitter. Higher tiers are painted last and sit
      // over the lower ones.
      p.setBrush(shade(leaf, 0.75 + 0.1 * i + rng.range(-0.05, 0.05)));
      p.drawPath(tri);
    }
  } else if (kind == 1) { // leafy tree
    p.setBrush(QColor(70, 50, 32));
    p.drawRect(QRectF(x - height * 0.03, baseY - height * 0.45, height * 0.06, height * 0.45));
    for (int i = 0; i < 9; ++i) {
      // Nine crown blobs are placed within ±0.22 height of the trunk, between 50% and 85% of the
      // height. Each gets a smaller, lighter ellipse offset up and to the left.
      const double cx = x + rng.range(-0.22, 0.22) * height;
      const double cy = baseY - height * rng.range(0.5, 0.85);
      const double rr = height * rng.range(0.14, 0.22);
      const QColor c = shade(leaf, rng.range(0.75, 1.1));
      p.setBrush(c);
      p.drawEllipse(QPointF(cx, cy), rr, rr * 0.9);
      p.setBrush(shade(c, 1.18)); // light from the upper left
      p.drawEllipse(QPointF(cx - rr * 0.25, cy - rr * 0.25), rr * 0.55, rr * 0.45);
    }
  } else if (kind == 2) { // birch
    p.setBrush(QColor(230, 230, 220));
    p.drawRect(QRectF(x - height * 0.02, baseY - height * 0.7, height * 0.04, height * 0.7));
    p.setBrush(QColor(30, 30, 30));
    // Six dark bark marks, 1.2 px tall, at random heights between 5% and 65% of the tree.
    for (int i = 0; i < 6; ++i)
      p.drawRect(QRectF(x - height * 0.02, baseY - height * rng.range(0.05, 0.65), height * 0.025, 1.2));
    for (int i = 0; i < 10; ++i) {
      // Leaf colour is pulled 40% toward yellow-green, then randomly darkened or lightened by up
      // to 20%.
      p.setBrush(shade(mix(leaf, QColor(150, 190, 60), 0.4), rng.range(0.8, 1.2)));
      p.drawEllipse(QPointF(x + rng.range(-0.16, 0.16) * height, baseY - height * rng.range(0.55, 0.95)),
                    height * 0.1, height * 0.13);
    }
  } else { // willow / bush
    for (int i = 0; i < 12; ++i) {
      p.setBrush(shade(leaf, rng.range(0.7, 1.1)));
      const double cx = x + rng.range(-0.3, 0.3) * height;
      p.drawEllipse(QPointF(cx, baseY - height * rng.range(0.15, 0.55)), height * 0.16, height * 0.2);
    }
  }
  p.restore();
}

void drawCar(QPainter& p, const QRectF& r, const QColor& body, const QString& style) {
  // Draws a side-view car in r facing right, with the headlight on the right and a red tail light
  // on the left. "jeep" and "old" have their own outline and window span; any other style string
  // draws a sedan. The body gradient runs from 35% lighter at the top to 45% darker at groundY.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
  // Wheel radius is 20% of the height for the jeep and 17% for the other styles.
  const double wheelR = h * (style == "jeep" ? 0.2 : 0.17);
  // The ground line is at 92% of the height. Wheel centres sit at groundY − wheelR so the tyres
  // touch it, and the body's lower corners start near wheel-centre height.
  const double groundY = y + h * 0.92;
  QPainterPath b;
  if (style == "jeep") {
    b.moveTo(x + w * 0.04, groundY - wheelR * 0.9);
    b.lineTo(x + w * 0.04, y + h * 0.45);
    b.lineTo(x + w * 0.20, y + h * 0.42);
    b.lineTo(x + w * 0.30, y + h * 0.12);
    b.lineTo(x + w * 0.78, y + h * 0.12);
    b.lineTo(x + w * 0.82, y + h * 0.42);
    b.lineTo(x + w * 0.97, y + h * 0.46);
    b.lineTo(x + w * 0.97, groundY - wheelR * 0.9);
  } else if (style == "old") {
    b.moveTo(x + w * 0.05, groundY - wheelR);
    b.quadTo(x + w * 0.03, y + h * 0.45, x + w * 0.2, y + h * 0.45);
    b.quadTo(x + w * 0.32, y + h * 0.12, x + w * 0.5, y + h * 0.14);
    b.quadTo(x + w * 0.7, y + h * 0.12, x + w * 0.76, y + h * 0.45);
    b.quadTo(x + w * 0.97, y + h * 0.47, x + w * 0.95, groundY - wheelR);
  } else {
    b.moveTo(x + w * 0.03, groundY - wheelR);
    b.lineTo(x + w * 0.05, y + h * 0.48);
    b.lineTo(x + w * 0.26, y + h * 0.42);
    b.lineTo(x + w * 0.38, y + h * 0.18);
    b.lineTo(x + w * 0.68, y + h * 0.18);
    b.lineTo(x + w * 0.80, y + h * 0.42);
    b.lineTo(x + w * 0.97, y + h * 0.48);
    b.lineTo(x + w * 0.97, groundY - wheelR);
  }
  b.closeSubpath();
  QLinearGradient g(QPointF(0, y), QPointF(0, groundY));
  g.setColorAt(0, shade(body, 1.35));
  g.setColorAt(0.5, body);
  g.setColorAt(1, shade(body, 0.55));
  p.setBrush(g);
  p.setPen(QPen(shade(body, 0.35), 1.5));
  p.drawPath(b);
  // windows
  p.setBrush(QColor(170, 210, 235));
  p.setPen(QPen(QColor(40, 50, 60), 1));
  // The window row is given by its top edge and left and right bounds, as fractions of r, and is
  // split into two equal panes with gaps. For the sedan (0.38 to 0.68) each pane is 0.12 w wide,
  // starting at 0.40 w and 0.54 w, from 0.23 h down to 0.40 h.
  const double top = style == "jeep" ? 0.17 : (style == "old" ? 0.22 : 0.23);
  const double l = style == "jeep" ? 0.32 : (style == "old" ? 0.27 : 0.38);
  const double rgt = style == "jeep" ? 0.76 : (style == "old" ? 0.70 : 0.68);
  p.drawRect(QRectF(x + w * (l + 0.02), y + h * top, w * ((rgt - l) / 2 - 0.03), h * (0.4 - top)));
  p.drawRect(QRectF(x + w * ((l + rgt) / 2 + 0.01), y + h * top, w * ((rgt - l) / 2 - 0.03), h * (0.4 - top)));
  // lights
  p.setBrush(QColor(255, 240, 160));
  p.drawEllipse(QRectF(x + w * 0.92, y + h * 0.52, w * 0.04, h * 0.08));
  p.setBrush(QColor(200, 30, 30));
  p.drawRect(QRectF(x + w * 0.04, y + h * 0.52, w * 0.025, h * 0.08));
  // wheels
  for (double cx : {x + w * 0.22, x + w * 0.78}) {
    // Wheels are drawn last so they sit over the body's lower edge, and the pen is cleared so
    // tyres and hubs have no outline.
    p.setBrush(QColor(20, 20, 20));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(cx, groundY - wheelR), wheelR, wheelR);
    p.setBrush(QColor(170, 170, 170));
    p.drawEllipse(QPointF(cx, groundY - wheelR), wheelR * 0.5, wheelR * 0.5);
  }
  p.restore();
}

// ---------------------------------------------------------------- symbols

static void drawReel(QPainter& p, const QRectF& r, const QColor& c) {
  // Changes pen and brush without saving them, relying on the save and restore in symbol. Its
  // radius is 36% of the shorter side. The radial gradient's centre is shifted up and left to form
  // a highlight. It is followed by a darker hub, a crank arm toward the lower right with a knob,
  // and a thick stub above the rim.
  const QPointF ctr = r.center();
  const double rad = std::min(r.width(), r.height()) * 0.36;
  QRadialGradient g(ctr - QPointF(rad * 0.3, rad * 0.3), rad * 1.3);
  g.setColorAt(0, shade(c, 1.5));
  g.setColorAt(1, shade(c, 0.6));
  p.setBrush(g);
  p.setPen(QPen(shade(c, 0.4), 1.2));
  p.drawEllipse(ctr, rad, rad);
  p.setBrush(shade(c, 0.8));
  p.drawEllipse(ctr, rad * 0.45, rad * 0.45);
  p.setPen(QPen(QColor(40, 40, 40), std::max(1.5, rad * 0.12)));
  p.drawLine(ctr, ctr + QPointF(rad * 0.9, rad * 0.55));
  p.setBrush(QColor(30, 30, 30));
  p.drawEllipse(ctr + QPointF(rad * 0.9, rad * 0.55), rad * 0.14, rad * 0.14);
  p.setPen(QPen(shade(c, 0.5), std::max(2.0, rad * 0.2)));
  p.drawLine(ctr + QPointF(0, -rad), ctr + QPointF(0, -rad * 1.35));
}

void symbol(QPainter& p, const QRectF& rect, const QString& name, uint64_t seed) {
  // Draws an icon chosen by name: most names match exactly, some aliases share a drawing, and
  // "speed…" and "car…" match by prefix. A name matching no branch draws nothing. Most icons are
  // laid out in a square r of side s = min(width, height), centred in rect, so they keep their
  // proportions. "web", "speed…" and the cars use the whole rect instead.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const double s = std::min(rect.width(), rect.height());
  // For example, a 60×40 rect at (0, 0) gives s = 40, r = (10, 0, 40, 40) and lw = max(1.5, 40 ×
  // 0.06) = 2.4.
  const QRectF r(rect.center().x() - s / 2, rect.center().y() - s / 2, s, s);
  const QPointF c = r.center();
  const double lw = std::max(1.5, s * 0.06);
  // Sets a pen with round caps and joins, so thick strokes such as the rod and the worm end
  // smoothly.
  auto pen = [&](const QColor& col, double width) {
    QPen pn(col, width);
    pn.setCapStyle(Qt::RoundCap);
    pn.setJoinStyle(Qt::RoundJoin);
    p.setPen(pn);
  };
  // In this function only "grain" draws from rng; the fish in "keepnet" and "scales" receive seed
  // directly.
  Rng rng(seed);
  if (name == "rod") {
    pen(QColor(60, 40, 20), lw * 1.4);
    // The rod runs diagonally from the lower left to the upper right, with a thicker red grip at
    // its foot and a thin line hanging from the tip.
    p.drawLine(QPointF(r.left() + s * 0.15, r.bottom() - s * 0.1), QPointF(r.right() - s * 0.1, r.top() + s * 0.1));
    pen(QColor(200, 40, 40), lw * 1.8);
    p.drawLine(QPointF(r.left() + s * 0.15, r.bottom() - s * 0.1), QPointF(r.left() + s * 0.35, r.bottom() - s * 0.3));
    pen(QColor(230, 230, 230), 1);
    p.drawLine(QPointF(r.right() - s * 0.1, r.top() + s * 0.1), QPointF(r.right() - s * 0.1, r.bottom() - s * 0.3));
  } else if (name == "line") {
    p.setBrush(QColor(60, 110, 170));
    pen(QColor(20, 40, 70), 1);
    p.drawEllipse(c, s * 0.34, s * 0.34);
    p.setBrush(QColor(230, 230, 240));
    p.drawEllipse(c, s * 0.25, s * 0.25);
    pen(QColor(150, 170, 190), 1);
    // Thin rings are drawn every 0.03 s, starting at 0.1 s and stopping below the 0.25 s spool
    // face, to suggest wound line.
    for (double k = 0.1; k < 0.25; k += 0.03) p.drawEllipse(c, s * k, s * k);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(c, s * 0.07, s * 0.07);
  } else if (name == "hook") {
    pen(QColor(60, 60, 70), lw * 1.2);
    QPainterPath h;
    h.moveTo(c.x() + s * 0.08, r.top() + s * 0.15);
    h.lineTo(c.x() + s * 0.08, c.y() + s * 0.12);
    // Angle 0 is the ellipse's rightmost point, (c.x + 0.08 s, c.y + 0.12 s), exactly where the
    // shank ends, so the arc joins without a gap. arcTo takes whole degrees rather than
    // sixteenths, and the negative sweep curls clockwise down and round into the bend.
    h.arcTo(QRectF(c.x() - s * 0.24, c.y() - s * 0.04, s * 0.32, s * 0.32), 0, -200);
    p.setBrush(Qt::NoBrush);
    p.drawPath(h);
    // A small ring at the top of the shank forms the hook's eye.
    p.drawEllipse(QPointF(c.x() + s * 0.08, r.top() + s * 0.12), s * 0.04, s * 0.04);
  } else if (name == "lure") {
    QPainterPath spoon;
    spoon.moveTo(c.x(), r.top() + s * 0.12);
    // Two mirrored cubic curves form the spoon; a diagonal grey gradient gives it a metallic
    // shine, with a red dot at the centre.
    spoon.cubicTo(c.x() + s * 0.3, r.top() + s * 0.35, c.x() + s * 0.2, r.bottom() - s * 0.2, c.x(), r.bottom() - s * 0.15);
    spoon.cubicTo(c.x() - s * 0.2, r.bottom() - s * 0.2, c.x() - s * 0.3, r.top() + s * 0.35, c.x(), r.top() + s * 0.12);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(250, 250, 250));
    g.setColorAt(0.5, QColor(190, 190, 200));
    g.setColorAt(1, QColor(120, 120, 130));
    p.setBrush(g);
    pen(QColor(70, 70, 80), 1);
    p.drawPath(spoon);
    p.setBrush(QColor(210, 40, 40));
    p.drawEllipse(QPointF(c.x(), c.y()), s * 0.05, s * 0.05);
  } else if (name == "bait" || name == "worm") {
    // The same path is stroked twice, first thick and dark, then thinner and pale, to give the
    // worm a rounded highlight.
    pen(QColor(170, 70, 80), lw * 2.2);
    QPainterPath wpath;
    wpath.moveTo(r.left() + s * 0.15, c.y() + s * 0.1);
    wpath.cubicTo(r.left() + s * 0.3, c.y() - s * 0.3, c.x(), c.y() + s * 0.3, c.x() + s * 0.1, c.y());
    wpath.cubicTo(c.x() + s * 0.2, c.y() - s * 0.25, r.right() - s * 0.2, c.y() - s * 0.1, r.right() - s * 0.12, c.y() + s * 0.15);
    p.setBrush(Qt::NoBrush);
    p.drawPath(wpath);
    pen(QColor(230, 140, 150), lw * 0.6);
    p.drawPath(wpath);
  } else if (name == "reel") {
    drawReel(p, r, QColor(150, 160, 175));
  } else if (name == "box") {
    p.setBrush(QColor(60, 110, 60));
    pen(QColor(20, 40, 20), 1);
    // The body, then the lid on top, then a yellow clasp straddling the gap between them.
    p.drawRoundedRect(QRectF(r.left() + s * 0.1, c.y() - s * 0.1, s * 0.8, s * 0.38), 3, 3);
    p.setBrush(QColor(80, 140, 80));
    p.drawRoundedRect(QRectF(r.left() + s * 0.1, c.y() - s * 0.25, s * 0.8, s * 0.17), 3, 3);
    p.setBrush(QColor(200, 180, 60));
    p.drawRect(QRectF(c.x() - s * 0.06, c.y() - s * 0.13, s * 0.12, s * 0.1));
  } else if (name == "bag") {
    p.setBrush(QColor(110, 120, 60));
    pen(QColor(40, 40, 20), 1);
    p.drawRoundedRect(QRectF(r.left() + s * 0.15, r.top() + s * 0.3, s * 0.7, s * 0.55), 6, 6);
    p.setBrush(Qt::NoBrush);
    pen(QColor(60, 50, 20), lw);
    // The handle is the upper half of a circle above the bag. The flap strip is drawn afterwards,
    // over the bag's top edge.
    p.drawArc(QRectF(c.x() - s * 0.18, r.top() + s * 0.12, s * 0.36, s * 0.36), 0, 180 * 16);
    p.setBrush(QColor(90, 100, 50));
    pen(QColor(40, 40, 20), 1);
    p.drawRect(QRectF(r.left() + s * 0.15, r.top() + s * 0.3, s * 0.7, s * 0.14));
  } else if (name == "keepnet") {
    p.setBrush(QColor(60, 90, 60, 120));
    pen(QColor(30, 50, 30), 1);
    // Four translucent rings stacked every 0.2 s form the net. Seven vertical strands 0.1 s apart
    // join them, and a small fish is drawn inside.
    for (int i = 0; i < 4; ++i) {
      const double yy = r.top() + s * (0.15 + i * 0.2);
      p.drawEllipse(QRectF(c.x() - s * 0.3, yy, s * 0.6, s * 0.1));
    }
    pen(QColor(30, 50, 30, 160), 1);
    for (int i = -3; i <= 3; ++i) p.drawLine(QPointF(c.x() + i * s * 0.1, r.top() + s * 0.2), QPointF(c.x() + i * s * 0.1, r.top() + s * 0.8));
    drawFish(p, QRectF(c.x() - s * 0.22, c.y() - s * 0.08, s * 0.44, s * 0.2), QColor(160, 150, 90), QColor(230, 220, 180), 0, seed);
  } else if (name == "map") {
    p.setBrush(QColor(236, 222, 180));
    pen(QColor(120, 90, 50), 1);
    QPolygonF poly;
    // The top and bottom edges zigzag through eight points to suggest fold lines. A lake ellipse
    // and a red cross are drawn on the paper.
    poly << QPointF(r.left() + s * 0.1, r.top() + s * 0.2) << QPointF(c.x() - s * 0.13, r.top() + s * 0.12)
         << QPointF(c.x() + s * 0.13, r.top() + s * 0.2) << QPointF(r.right() - s * 0.1, r.top() + s * 0.12)
         << QPointF(r.right() - s * 0.1, r.bottom() - s * 0.2) << QPointF(c.x() + s * 0.13, r.bottom() - s * 0.12)
         << QPointF(c.x() - s * 0.13, r.bottom() - s * 0.2) << QPointF(r.left() + s * 0.1, r.bottom() - s * 0.12);
    p.drawPolygon(poly);
    p.setBrush(QColor(90, 150, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(c.x() + s * 0.05, c.y()), s * 0.16, s * 0.1);
    pen(QColor(200, 40, 40), lw);
    p.drawLine(QPointF(c.x() - s * 0.25, c.y() - s * 0.2), QPointF(c.x() - s * 0.15, c.y() - s * 0.1));
    p.drawLine(QPointF(c.x() - s * 0.15, c.y() - s * 0.2), QPointF(c.x() - s * 0.25, c.y() - s * 0.1));
  } else if (name == "online") {
    p.setBrush(QColor(60, 120, 200));
    pen(QColor(20, 40, 80), 1);
    p.drawEllipse(c, s * 0.33, s * 0.33);
    pen(QColor(220, 240, 255), std::max(1.0, lw * 0.6));
    p.setBrush(Qt::NoBrush);
    // A narrow ellipse and the two axes draw meridian lines on the blue globe.
    p.drawEllipse(c, s * 0.14, s * 0.33);
    p.drawLine(QPointF(c.x() - s * 0.33, c.y()), QPointF(c.x() + s * 0.33, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - s * 0.33), QPointF(c.x(), c.y() + s * 0.33));
  } else if (name == "about" || name == "info") {
    p.setBrush(QColor(40, 100, 170));
    pen(QColor(10, 30, 60), 1);
    p.drawEllipse(c, s * 0.33, s * 0.33);
    p.setFont(sans(s * 0.45, true));
    p.setPen(Qt::white);
    // "info" shows an "i" and "about" shows a "?", both in white bold text over a blue disc.
    p.drawText(r, Qt::AlignCenter, name == "info" ? "i" : "?");
  } else if (name == "house") {
    p.setBrush(QColor(170, 110, 60));
    pen(QColor(60, 30, 10), 1);
    // The wall is drawn first, then the roof, which overlaps the wall's top, then the lit window
    // on the left and the door on the right.
    p.drawRect(QRectF(r.left() + s * 0.2, c.y() - s * 0.05, s * 0.6, s * 0.35));
    QPolygonF roof;
    roof << QPointF(r.left() + s * 0.1, c.y() - s * 0.03) << QPointF(c.x(), r.top() + s * 0.15) << QPointF(r.right() - s * 0.1, c.y() - s * 0.03);
    p.setBrush(QColor(150, 40, 30));
    p.drawPolygon(roof);
    p.setBrush(QColor(250, 230, 140));
    p.drawRect(QRectF(c.x() - s * 0.2, c.y() + s * 0.05, s * 0.13, s * 0.12));
    p.setBrush(QColor(90, 50, 20));
    p.drawRect(QRectF(c.x() + s * 0.05, c.y() + s * 0.05, s * 0.13, s * 0.25));
  } else if (name == "exit" || name == "back") {
    p.setBrush(QColor(120, 80, 40));
    pen(QColor(50, 30, 10), 1);
    // A door frame with a dark opening and a red arrow pointing out to the right; "exit" and
    // "back" share this drawing.
    p.drawRect(QRectF(r.left() + s * 0.2, r.top() + s * 0.12, s * 0.4, s * 0.76));
    p.setBrush(QColor(40, 30, 20));
    p.drawRect(QRectF(r.left() + s * 0.26, r.top() + s * 0.18, s * 0.28, s * 0.64));
    pen(QColor(230, 60, 40), lw * 1.4);
    p.drawLine(QPointF(c.x(), c.y()), QPointF(r.right() - s * 0.08, c.y()));
    p.drawLine(QPointF(r.right() - s * 0.08, c.y()), QPointF(r.right() - s * 0.2, c.y() - s * 0.1));
    p.drawLine(QPointF(r.right() - s * 0.08, c.y()), QPointF(r.right() - s * 0.2, c.y() + s * 0.1));
  } else if (name == "save") {
    p.setBrush(QColor(50, 70, 120));
    pen(QColor(20, 30, 60), 1);
    // A square disk body with a grey shutter at the top and a white label in the lower half.
    p.drawRoundedRect(QRectF(r.left() + s * 0.15, r.top() + s * 0.15, s * 0.7, s * 0.7), 3, 3);
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(QRectF(r.left() + s * 0.28, r.top() + s * 0.15, s * 0.44, s * 0.25));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(r.left() + s * 0.25, c.y() + s * 0.05, s * 0.5, s * 0.25));
  } else if (name == "web") {
    p.setBrush(QColor(30, 80, 40));
    pen(QColor(230, 200, 90), 1.5);
    // Uses the full rect rather than the square. Both font sizes follow rect's height: the bold
    // title fills the top 70%, and the smaller line sits in the lower half.
    p.drawRoundedRect(QRectF(rect.adjusted(2, 2, -2, -2)), 6, 6);
    p.setFont(sans(rect.height() * 0.34, true));
    p.setPen(QColor(250, 230, 150));
    p.drawText(rect.adjusted(4, 0, -4, -rect.height() * 0.3), Qt::AlignCenter, "Рыболов");
    p.setFont(sans(rect.height() * 0.2, false));
    p.drawText(rect.adjusted(4, rect.height() * 0.5, -4, -2), Qt::AlignCenter, "магазин снастей");
  } else if (name == "bowl") {
    p.setBrush(QColor(190, 170, 120));
    pen(QColor(80, 60, 30), 1);
    QPainterPath bowl;
    bowl.moveTo(r.left() + s * 0.1, c.y());
    // The control point is 0.1 s below r, but a quadratic curve goes only halfway to its control
    // point, so the bowl's bottom lands at 0.8 s from the top.
    bowl.quadTo(c.x(), r.bottom() + s * 0.1, r.right() - s * 0.1, c.y());
    bowl.closeSubpath();
    p.drawPath(bowl);
    p.setBrush(QColor(140, 100, 50));
    p.drawEllipse(QRectF(r.left() + s * 0.1, c.y() - s * 0.07, s * 0.8, s * 0.14));
    pen(QColor(100, 70, 40), lw);
    p.drawLine(QPointF(c.x() + s * 0.1, c.y()), QPointF(c.x() + s * 0.3, r.top() + s * 0.15));
  } else if (name == "tab") {  // the handle of a drawer: bright enough to be found at a glance
    p.setBrush(QColor(255, 205, 40));
    pen(QColor(60, 30, 0), 1.5);
    QPolygonF tri;
    // Points left: the apex is 0.25 s from the left edge, and the upright base is 0.25 s in from
    // the right.
    tri << QPointF(r.right() - s * 0.25, r.top() + s * 0.2) << QPointF(r.left() + s * 0.25, c.y()) << QPointF(r.right() - s * 0.25, r.bottom() - s * 0.2);
    p.drawPolygon(tri);
  } else if (name == "up" || name == "down") {
    p.setBrush(QColor(60, 160, 80));
    pen(QColor(20, 60, 30), 1);
    QPolygonF tri;
    // Both arrows use the same green triangle, with the apex at the top for "up" and at the bottom
    // for "down".
    if (name == "up")
      tri << QPointF(r.left() + s * 0.15, r.bottom() - s * 0.2) << QPointF(c.x(), r.top() + s * 0.15) << QPointF(r.right() - s * 0.15, r.bottom() - s * 0.2);
    else
      tri << QPointF(r.left() + s * 0.15, r.top() + s * 0.2) << QPointF(c.x(), r.bottom() - s * 0.15) << QPointF(r.right() - s * 0.15, r.top() + s * 0.2);
    p.drawPolygon(tri);
  } else if (name.startsWith("speed")) {
    // The digits after "speed" give the triangle count, so "speed3" draws three triangles, each a
    // third of rect's width. A missing or non-numeric suffix gives 0 and draws nothing; std::max
    // only guards the division.
    const int n = name.mid(5).toInt();
    p.setBrush(QColor(230, 180, 40));
    pen(QColor(90, 60, 10), 1);
    const double cw = rect.width() / std::max(1, n);
    for (int i = 0; i < n; ++i) {
      QPolygonF tri;
      const double x0 = rect.left() + i * cw;
      tri << QPointF(x0 + cw * 0.1, rect.top() + rect.height() * 0.2) << QPointF(x0 + cw * 0.9, rect.center().y())
          << QPointF(x0 + cw * 0.1, rect.bottom() - rect.height() * 0.2);
      p.drawPolygon(tri);
    }
  } else if (name == "close") {
    p.setBrush(QColor(170, 40, 30));
    pen(QColor(60, 10, 10), 1);
    p.drawEllipse(c, s * 0.36, s * 0.36);
    pen(Qt::white, lw * 1.3);
    // Two white strokes form a cross on the red disc.
    p.drawLine(c + QPointF(-s * 0.15, -s * 0.15), c + QPointF(s * 0.15, s * 0.15));
    p.drawLine(c + QPointF(-s * 0.15, s * 0.15), c + QPointF(s * 0.15, -s * 0.15));
  } else if (name == "newspaper") {
    p.setBrush(QColor(240, 236, 224));
    pen(QColor(80, 80, 80), 1);
    p.drawRect(QRectF(r.left() + s * 0.15, r.top() + s * 0.15, s * 0.7, s * 0.7));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(r.left() + s * 0.2, r.top() + s * 0.2, s * 0.6, s * 0.1));
    pen(QColor(120, 120, 120), 1);
    // Under the dark masthead, six rows of short grey lines are drawn as two columns split at the
    // centre.
    for (int i = 0; i < 6; ++i) {
      const double yy = r.top() + s * (0.38 + i * 0.07);
      p.drawLine(QPointF(r.left() + s * 0.2, yy), QPointF(c.x() - s * 0.03, yy));
      p.drawLine(QPointF(c.x() + s * 0.03, yy), QPointF(r.right() - s * 0.2, yy));
    }
  } else if (name == "mail") {
    // an envelope
    const QRectF env(r.left() + s * 0.1, r.top() + s * 0.25, s * 0.8, s * 0.5);
    p.setBrush(QColor(246, 240, 226));
    pen(QColor(90, 80, 60), 1.2);
    p.drawRect(env);
    // The flap lines meet 55% of the way down the envelope, where the red seal is drawn.
    p.drawLine(env.topLeft(), QPointF(env.center().x(), env.top() + env.height() * 0.55));
    p.drawLine(env.topRight(), QPointF(env.center().x(), env.top() + env.height() * 0.55));
    p.setBrush(QColor(190, 40, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(env.center().x(), env.top() + env.height() * 0.55), s * 0.06, s * 0.06);
  } else if (name == "stats") {
    p.setBrush(QColor(250, 250, 250));
    pen(QColor(60, 60, 60), 1);
    p.drawRect(QRectF(r.left() + s * 0.12, r.top() + s * 0.12, s * 0.76, s * 0.76));
    const QColor cols[] = {QColor(200, 60, 60), QColor(60, 140, 60), QColor(60, 90, 200), QColor(220, 160, 40)};
    for (int i = 0; i < 4; ++i) {
      const double hh = s * (0.2 + 0.12 * ((i * 7 + 3) % 5));
      p.setBrush(cols[i]);
      p.drawRect(QRectF(r.left() + s * (0.2 + i * 0.16), r.bottom() - s * 0.16 - hh, s * 0.12, hh));
    }
  } else if (name == "medal" || name == "cup") {
    if (name == "cup") {
      p.setBrush(QColor(230, 190, 60));
      pen(QColor(120, 80, 10), 1.2);
      QPainterPath cup;
      cup.moveTo(r.left() + s * 0.25, r.top() + s * 0.15);
      cup.lineTo(r.right() - s * 0.25, r.top() + s * 0.15);
      // The cup's sides curve down to a point 0.15 s below the centre. A stem, a foot and two side
      // handles (left and right half-circles) are added after it.
      cup.quadTo(r.right() - s * 0.25, c.y() + s * 0.1, c.x(), c.y() + s * 0.15);
      cup.quadTo(r.left() + s * 0.25, c.y() + s * 0.1, r.left() + s * 0.25, r.top() + s * 0.15);
      p.drawPath(cup);
      p.drawRect(QRectF(c.x() - s * 0.04, c.y() + s * 0.15, s * 0.08, s * 0.15));
      p.drawRect(QRectF(c.x() - s * 0.17, r.bottom() - s * 0.2, s * 0.34, s * 0.08));
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(r.left() + s * 0.12, r.top() + s * 0.2, s * 0.2, s * 0.2), 90 * 16, 180 * 16);
      p.drawArc(QRectF(r.right() - s * 0.32, r.top() + s * 0.2, s * 0.2, s * 0.2), -90 * 16, 180 * 16);
    } else {
      // The two ribbon strokes meet at the centre above a gold disc, which carries a star glyph.
      pen(QColor(40, 80, 160), lw * 1.5);
      p.drawLine(QPointF(c.x() - s * 0.15, r.top() + s * 0.1), QPointF(c.x(), c.y()));
      p.drawLine(QPointF(c.x() + s * 0.15, r.top() + s * 0.1), QPointF(c.x(), c.y()));
      p.setBrush(QColor(230, 190, 60));
      pen(QColor(120, 80, 10), 1);
      p.drawEllipse(QPointF(c.x(), c.y() + s * 0.15), s * 0.2, s * 0.2);
      p.setFont(sans(s * 0.22, true));
      p.setPen(QColor(120, 80, 10));
      p.drawText(QRectF(c.x() - s * 0.2, c.y() - s * 0.05, s * 0.4, s * 0.4), Qt::AlignCenter, "★");
    }
  } else if (name.startsWith("car")) {
    // "car_super" gives a red jeep, "car_bad" an olive "old" car, and any other name starting with
    // "car" a blue sedan. The car fills rect's width minus 2 px on each side and its middle 60% in
    // height.
    const QString st = name == "car_super" ? "jeep" : (name == "car_bad" ? "old" : "sedan");
    const QColor col = name == "car_super" ? QColor(190, 30, 30) : (name == "car_bad" ? QColor(110, 120, 90) : QColor(60, 90, 160));
    drawCar(p, QRectF(rect.left() + 2, rect.top() + rect.height() * 0.2, rect.width() - 4, rect.height() * 0.6), col, st);
  } else if (name == "scales") {
    pen(QColor(80, 80, 90), lw);
    p.drawLine(QPointF(c.x(), r.top() + s * 0.15), QPointF(c.x(), r.bottom() - s * 0.15));
    p.drawLine(QPointF(r.left() + s * 0.15, r.top() + s * 0.25), QPointF(r.right() - s * 0.15, r.top() + s * 0.25));
    p.setBrush(QColor(200, 180, 90));
    pen(QColor(90, 80, 30), 1);
    // A start of 180° and a sweep of 180° (in sixteenths) draw the lower half of each ellipse, so
    // the pans hang below the beam; the fish lies over the left pan.
    p.drawChord(QRectF(r.left() + s * 0.05, r.top() + s * 0.3, s * 0.3, s * 0.22), 180 * 16, 180 * 16);
    p.drawChord(QRectF(r.right() - s * 0.35, r.top() + s * 0.3, s * 0.3, s * 0.22), 180 * 16, 180 * 16);
    p.drawRect(QRectF(c.x() - s * 0.15, r.bottom() - s * 0.17, s * 0.3, s * 0.06));
    drawFish(p, QRectF(r.left() + s * 0.03, r.top() + s * 0.25, s * 0.34, s * 0.14), QColor(140, 150, 110), QColor(230, 220, 190), 0, seed);
  } else if (name == "board") {
    p.setBrush(QColor(150, 110, 60));
    pen(QColor(70, 40, 10), 1);
    p.drawRect(QRectF(r.left() + s * 0.1, r.top() + s * 0.12, s * 0.8, s * 0.6));
    pen(QColor(70, 40, 10), lw);
    p.drawLine(QPointF(c.x() - s * 0.25, r.top() + s * 0.72), QPointF(c.x() - s * 0.25, r.bottom() - s * 0.05));
    p.drawLine(QPointF(c.x() + s * 0.25, r.top() + s * 0.72), QPointF(c.x() + s * 0.25, r.bottom() - s * 0.05));
    p.setBrush(QColor(245, 240, 220));
    pen(QColor(120, 120, 120), 1);
    // Three notes on the board, with the middle one (i odd) set 0.08 s lower so they look pinned
    // unevenly.
    for (int i = 0; i < 3; ++i)
      p.drawRect(QRectF(r.left() + s * (0.16 + i * 0.24), r.top() + s * (0.18 + (i % 2) * 0.08), s * 0.2, s * 0.3));
  } else if (name == "plane") {
    p.setBrush(QColor(220, 225, 235));
    pen(QColor(60, 70, 90), 1);
    QPainterPath pl;
    // The fuselage has a rounded nose on the right. A swept wing reaches down and back from the
    // middle, and a blue tail fin rises at the left end.
    pl.moveTo(r.left() + s * 0.05, c.y());
    pl.quadTo(r.left() + s * 0.1, c.y() - s * 0.07, c.x(), c.y() - s * 0.06);
    pl.lineTo(r.right() - s * 0.12, c.y() - s * 0.05);
    pl.quadTo(r.right() - s * 0.02, c.y(), r.right() - s * 0.12, c.y() + s * 0.05);
    pl.lineTo(r.left() + s * 0.12, c.y() + s * 0.05);
    pl.closeSubpath();
    p.drawPath(pl);
    QPolygonF wing;
    wing << QPointF(c.x() + s * 0.08, c.y()) << QPointF(c.x() - s * 0.1, c.y() + s * 0.32) << QPointF(c.x() - s * 0.02, c.y() + s * 0.32) << QPointF(c.x() + s * 0.22, c.y());
    p.drawPolygon(wing);
    QPolygonF fin;
    fin << QPointF(r.left() + s * 0.1, c.y() - s * 0.02) << QPointF(r.left() + s * 0.04, c.y() - s * 0.22) << QPointF(r.left() + s * 0.14, c.y() - s * 0.22) << QPointF(r.left() + s * 0.24, c.y() - s * 0.04);
    p.setBrush(QColor(40, 80, 160));
    p.drawPolygon(fin);
  } else if (name == "train") {
    p.setBrush(QColor(40, 110, 60));
    pen(QColor(20, 40, 20), 1);
    p.drawRoundedRect(QRectF(r.left() + s * 0.08, c.y() - s * 0.2, s * 0.84, s * 0.34), 5, 5);
    p.setBrush(QColor(200, 220, 240));
    // Four windows along the carriage, a yellow stripe below them, four wheels, and a rail line
    // under the wheels.
    for (int i = 0; i < 4; ++i) p.drawRect(QRectF(r.left() + s * (0.14 + i * 0.2), c.y() - s * 0.13, s * 0.12, s * 0.1));
    p.setBrush(QColor(230, 200, 60));
    p.drawRect(QRectF(r.left() + s * 0.08, c.y() + s * 0.02, s * 0.84, s * 0.04));
    p.setBrush(QColor(30, 30, 30));
    for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(r.left() + s * (0.2 + i * 0.2), c.y() + s * 0.18), s * 0.05, s * 0.05);
    pen(QColor(90, 90, 90), 1.5);
    p.drawLine(QPointF(r.left(), c.y() + s * 0.24), QPointF(r.right(), c.y() + s * 0.24));
  } else if (name == "food") {
    p.setBrush(QColor(200, 150, 80));
    pen(QColor(100, 60, 20), 1);
    // A bread loaf with three score lines, a red sausage to its right and a yellow round at the
    // far right.
    p.drawEllipse(QRectF(r.left() + s * 0.12, c.y() - s * 0.12, s * 0.5, s * 0.32));
    pen(QColor(180, 130, 70), 1);
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(r.left() + s * (0.22 + i * 0.1), c.y() - s * 0.08), QPointF(r.left() + s * (0.25 + i * 0.1), c.y() + s * 0.12));
    p.setBrush(QColor(190, 70, 60));
    pen(QColor(90, 30, 20), 1);
    p.drawRoundedRect(QRectF(c.x() + s * 0.02, c.y() - s * 0.25, s * 0.16, s * 0.45), 6, 6);
    p.setBrush(QColor(240, 200, 80));
    p.drawEllipse(QPointF(c.x() + s * 0.28, c.y() + s * 0.1), s * 0.1, s * 0.1);
  } else if (name == "drink" || name == "bottle") {
    // "bottle" and "drink" share one outline: a narrow neck widening through curved shoulders to a
    // straight body. Only the glass colour differs. A pale label and a translucent white highlight
    // are drawn on top.
    const QColor glass = name == "bottle" ? QColor(120, 60, 140) : QColor(60, 130, 70);
    p.setBrush(glass);
    pen(shade(glass, 0.4), 1);
    QPainterPath b;
    b.moveTo(c.x() - s * 0.04, r.top() + s * 0.1);
    b.lineTo(c.x() + s * 0.04, r.top() + s * 0.1);
    b.lineTo(c.x() + s * 0.05, r.top() + s * 0.35);
    b.quadTo(c.x() + s * 0.16, r.top() + s * 0.4, c.x() + s * 0.16, r.top() + s * 0.5);
    b.lineTo(c.x() + s * 0.16, r.bottom() - s * 0.1);
    b.lineTo(c.x() - s * 0.16, r.bottom() - s * 0.1);
    b.lineTo(c.x() - s * 0.16, r.top() + s * 0.5);
    b.quadTo(c.x() - s * 0.16, r.top() + s * 0.4, c.x() - s * 0.05, r.top() + s * 0.35);
    b.closeSubpath();
    p.drawPath(b);
    p.setBrush(QColor(240, 230, 200));
    p.drawRect(QRectF(c.x() - s * 0.14, c.y() + s * 0.02, s * 0.28, s * 0.16));
    pen(QColor(255, 255, 255, 120), lw * 0.7);
    p.drawLine(QPointF(c.x() - s * 0.1, r.top() + s * 0.52), QPointF(c.x() - s * 0.1, r.bottom() - s * 0.2));
  } else if (name == "grain") {
    p.setBrush(QColor(200, 170, 100));
    pen(QColor(110, 80, 30), 1);
    p.drawRoundedRect(QRectF(r.left() + s * 0.2, r.top() + s * 0.2, s * 0.6, s * 0.65), 8, 8);
    p.setBrush(QColor(230, 200, 120));
    // Fourteen small kernels are scattered along the top of the sack, using 28 range calls on rng.
    for (int i = 0; i < 14; ++i) p.drawEllipse(QPointF(r.left() + s * rng.range(0.28, 0.72), r.top() + s * rng.range(0.15, 0.3)), s * 0.03, s * 0.02);
  } else if (name == "sonar") {
    p.setBrush(QColor(50, 55, 60));
    pen(QColor(10, 10, 10), 1);
    // A dark casing with a green screen inset, and two line segments across the screen as the
    // trace.
    p.drawRoundedRect(QRectF(r.left() + s * 0.12, r.top() + s * 0.15, s * 0.76, s * 0.62), 5, 5);
    p.setBrush(QColor(130, 170, 110));
    p.drawRect(QRectF(r.left() + s * 0.2, r.top() + s * 0.22, s * 0.6, s * 0.4));
    pen(QColor(30, 60, 30), 1.5);
    p.drawLine(QPointF(r.left() + s * 0.22, r.top() + s * 0.5), QPointF(c.x(), r.top() + s * 0.55));
    p.drawLine(QPointF(c.x(), r.top() + s * 0.55), QPointF(r.right() - s * 0.22, r.top() + s * 0.45));
  } else if (name == "licence" || name == "ticket") {
    // "ticket" is drawn on cream and "licence" on pale green. Both get three text lines and a
    // translucent red stamp in the lower right.
    p.setBrush(name == "ticket" ? QColor(250, 220, 160) : QColor(220, 240, 220));
    pen(QColor(90, 80, 60), 1);
    p.drawRect(QRectF(r.left() + s * 0.12, r.top() + s * 0.22, s * 0.76, s * 0.56));
    pen(QColor(120, 110, 90), 1);
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(r.left() + s * 0.2, r.top() + s * (0.35 + i * 0.1)), QPointF(c.x() + s * 0.05, r.top() + s * (0.35 + i * 0.1)));
    p.setBrush(QColor(200, 50, 50, 160));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(r.right() - s * 0.25, r.bottom() - s * 0.32), s * 0.1, s * 0.1);
  } else if (name == "police") {
    p.setBrush(QColor(40, 60, 110));
    pen(QColor(10, 20, 40), 1);
    // Only a single blue disc with a dark outline is drawn for this name.
    p.drawEllipse(c, s * 0.35, s * 0.35);
  }
  p.restore();
}

void hotSpot(QPainter& p, const QRectF& r, const QString& icon, const QString& caption, uint64_t seed, bool plate) {
  // Records r as a plate and, when plate is true, lays a translucent gradient panel over it. It
  // then draws the icon and, when there is room, an outlined caption beneath it.
  notePlate(p, r);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  if (plate) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(255, 250, 230, 70));
    g.setColorAt(1, QColor(0, 0, 0, 70));
    p.setBrush(g);
    p.setPen(QPen(QColor(255, 240, 200, 120), 1));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
  }
  // A caption is shown only if it is non-empty and r is at least 34 px tall. Otherwise the icon
  // takes all of r, inset by 3 px on every side.
  const bool hasCaption = !caption.isEmpty() && r.height() >= 34;
  // With a caption, the icon box runs from 2 px below the top to 13 px above the bottom, leaving
  // that strip for the text.
  const QRectF iconRect = hasCaption ? QRectF(r.left() + 3, r.top() + 2, r.width() - 6, r.height() - 15) : r.adjusted(3, 3, -3, -3);
  symbol(p, iconRect, icon, seed);
  if (hasCaption) {
    // Starts at 10.5, which sans rounds to 11 px, and steps down by 0.5 while the caption is wider
    // than r.width() + 14 and size is above 7. Steps can repeat a pixel size: 10.0 and 9.5 both
    // give 10 px. The smallest used is sans(7); longer text is then drawn anyway and may spill.
    double size = 10.5;
    QFont f = sans(size, true);
    while (size > 7 && QFontMetricsF(f).horizontalAdvance(caption) > r.width() + 14) f = sans(size -= 0.5, true);
    p.setFont(f);
    // The caption box extends 8 px beyond r on each side and is 14 px tall on r's bottom edge. The
    // outline colour is the default of outlinedText's last parameter.
    outlinedText(p, QRectF(r.left() - 8, r.bottom() - 14, r.width() + 16, 14), Qt::AlignHCenter | Qt::AlignVCenter, caption,
                 QColor(255, 246, 210));
  }
  p.restore();
}

} // namespace art
