#pragma once
// Labels and hot spots placed at twips rectangles, for the windows that lay out many of them
// (the shop, the backpack, the bar, the grocery, the mixer). The hot spot itself, the program
// folder's pictures and the windows' placing are Look.h's.
#include <QLabel>
#include <QString>
#include <QWidget>

#include "platform/screens/Look.h"

namespace sw {

// A label at a twips rectangle with a font and a style.
QLabel* makeLabel(QWidget* parent, int left, int top, int width, int height, const QString& style = QString());
sw::HotSpot* makeSpot(QWidget* parent, int left, int top, int width, int height);

}  // namespace sw
