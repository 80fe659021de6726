#pragma once
// The parts the grocery and the provisions windows share: a shelf's list of rows and the bold
// line beneath it that tells the price or the portions left, in the dark ink of their pictures.
#include <QLabel>
#include <QListWidget>
#include <QRect>
#include <QString>

namespace base_ui {

inline const QString kShelfInk = QStringLiteral("#2a1a08");

// The chosen row stands on a band of `selectedBackground`; a click and a double click reach
// the window through the list's own signals.
QListWidget* makeShelfList(QWidget* parent, const QRect& twips, const QString& selectedBackground);
QLabel* makeShelfInfoLine(QWidget* parent, const QRect& twips);

}  // namespace base_ui
