// Drawing helpers shared by the painter's styles: seeded randomness, value noise, textures, fonts,
// boxes and the small symbols drawn at hot spots.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <cstdint>

#include "PaintedPlates.h"

namespace art {

// Small deterministic generator: the same seed gives the same picture on every build.
class Rng {
public:
  explicit Rng(uint64_t seed) : s_(seed ? seed : 0x9e3779b97f4a7c15ULL) {}
  uint64_t next() {
    s_ += 0x9e3779b97f4a7c15ULL;
    uint64_t z = s_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  double uni() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  double range(double a, double b) { return a + (b - a) * uni(); }
  int irange(int a, int b) { return a + static_cast<int>(uni() * (b - a + 1)); } // a..b
  bool chance(double p) { return uni() < p; }

private:
  uint64_t s_;
};

uint64_t hashText(const QString& text);

// Smooth value noise in [0, 1] and its fractal sum.
double valueNoise(double x, double y, uint32_t seed);
double fbm(double x, double y, uint32_t seed, int octaves = 4);

QColor mix(const QColor& a, const QColor& b, double t);

// The same blend on packed colours, for per-pixel loops (keeps a's alpha).
inline QRgb lerp(QRgb a, QRgb b, double t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  const int it = static_cast<int>(t * 256);
  auto ch = [it](int x, int y) { return x + (((y - x) * it) >> 8); };
  return qRgba(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)), qAlpha(a));
}
QColor shade(const QColor& c, double factor); // < 1 darker, > 1 lighter
QColor parseColor(const QString& text, const QColor& fallback);

QFont sans(double pixelSize, bool bold = false);  // Liberation Sans
QFont verdana(double pixelSize, bool bold = false); // DejaVu Sans

// Per-pixel grain over a rectangle of an ARGB/RGB32 image (keeps alpha).
void grain(QImage& img, const QRect& r, double amount, uint64_t seed);

// Fills the rectangle with a material: "wood", "dark", "paper", "water", "metal", "green",
// "night", "sky", "leather", "board", "plain".
void material(QImage& img, const QRect& r, const QString& name, uint64_t seed);

// An inset for a control: "light" (light ground), "dark" (dark ground), "frame" (frame only),
// "lcd" (instrument screen).
void inset(QPainter& p, const QRectF& r, const QString& kind);

// A symbol filling the rectangle: rod, line, hook, lure, bait, reel, box, bag, keepnet, map,
// online, about, house, exit, save, back, web, bowl, tab, up, down, speed1..3, close, newspaper,
// stats, medal, car, car_bad, car_normal, car_super, scales, board, plane, train, food, drink,
// grain, worm, bottle, sonar, info, licence, ticket, cup.
void symbol(QPainter& p, const QRectF& r, const QString& name, uint64_t seed);

// A raised plate behind a hot spot with its symbol and caption.
void hotSpot(QPainter& p, const QRectF& r, const QString& icon, const QString& caption, uint64_t seed,
             bool plate = true);

// Text with a soft dark outline so it reads on any background.
void outlinedText(QPainter& p, const QRectF& r, int flags, const QString& text, const QColor& fill,
                  const QColor& outline = QColor(0, 0, 0, 170));

// Small pictures of things, used by the item styles and the screens.
void drawFish(QPainter& p, const QRectF& r, const QColor& body, const QColor& belly, double finSpikes, uint64_t seed,
              bool facingLeft = false);
void drawTree(QPainter& p, double x, double baseY, double height, const QColor& leaf, int kind, Rng& rng);
void drawCar(QPainter& p, const QRectF& r, const QColor& body, const QString& style);

// Where a picture puts what a window lays its controls on: every inset and hot spot painted, and
// the house frame's rim, in the picture's pixels. inset() and hotSpot() note theirs; the screen
// style notes its rim. The painter writes them out beside the contact sheet, so the screen tour's
// layout check sees a plate that runs past its window's edge or under its frame.
// (PaintedLayout, PaintedPlates.h.)
// Starts noting for the next picture and returns what was noted for the last one.
PaintedLayout takePaintedLayout();
void notePlate(const QPainter& p, const QRectF& r);
void noteRim(double inside);

} // namespace art
