// The painter's styles: each turns one inventory entry into a picture of the entry's size.
#pragma once

#include "Inventory.h"
#include "Paint.h"

#include <QHash>
#include <QImage>
#include <QString>

#include <functional>

namespace art {

// One location as the bases & locations sources describe it.
struct LocationInfo {
  QString kind;        // river, lake, pond, channel
  uint64_t seed = 0;
  QString description;
};

struct Context {
  QString gamedata;                           // the gamedata/ folder
  QHash<QString, LocationInfo> locations;     // key "base:loc" in lower case, from art/locations.txt
};

using Style = std::function<QImage(const Entry&, const Context&)>;

// Every style by its inventory name.
const QHash<QString, Style>& styles();

void registerSceneStyles(QHash<QString, Style>& s);
void registerItemStyles(QHash<QString, Style>& s);
void registerScreenStyles(QHash<QString, Style>& s);

// A blank picture of the entry's size: opaque for JPEG, transparent for GIF.
QImage canvasFor(const Entry& e, const QColor& fill = QColor(0, 0, 0, 0));
uint64_t seedOf(const Entry& e);

// "x,y,w,h,rest..." of a spot, box or note parameter.
struct Placed {
  QRectF rect;
  QStringList rest;
};
Placed placed(const QString& value);

// A lake with a forest bank under a summer sky (backdrops of menus and the base hub).
QImage lakeLandscape(const QSize& size, uint64_t seed, double horizonFraction);

// A picture of a thing on a soft studio background, for catalogue items.
void itemBackground(QImage& img, uint64_t seed);

} // namespace art
