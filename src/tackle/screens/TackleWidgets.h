#pragma once
// Small pieces the tackle windows share: labels and hot spots at twips rectangles. The hot spot
// itself, the program folder's pictures and the windows' placing are the common ones of
// platform/screens/Look.h.
#include <QLabel>
#include <QString>
#include <QWidget>

#include "platform/screens/Look.h"

namespace tackle_ui {

// A label at a twips rectangle with a font and a style.
QLabel* makeLabel(QWidget* parent, int left, int top, int width, int height, const QString& style = QString());
sw::HotSpot* makeSpot(QWidget* parent, int left, int top, int width, int height);

}  // namespace tackle_ui
