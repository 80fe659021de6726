#pragma once
// Pieces the catch windows share: labels and hot spots at twips rectangles, their colours and
// weights, the small windows' answer to activation, and the captions. The hot spot,
// the program folder's pictures and the windows' placing are the common ones of
// platform/screens/Look.h; the backgrounds are data/screens/StoredBackground.h.
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "platform/screens/Look.h"

namespace catch_ui {

// A label at a twips rectangle.
QLabel* label(QWidget* parent, int left, int top, int width, int height, const QString& text = QString());
sw::HotSpot* action(QWidget* parent, int left, int top, int width, int height, const QString& text = QString());

// Text colour and transparent ground.
void setTextColour(QLabel* l, const QString& colour);
void setPointSize(QLabel* l, double points);

// A small window's activation change `e`: `refresh` when it comes to the front; when another
// window of the game takes over, the click-back sound and it steps aside.
void refreshOrStepAside(QWidget* w, QEvent* e, const std::function<void()>& refresh);

// A window's caption from the language table: SetLanguage's entry, else text n.
QString caption(const QString& screen, const QString& control, int text);

}  // namespace catch_ui
