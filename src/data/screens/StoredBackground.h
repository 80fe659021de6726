#pragma once
// A window's background from the image store.
#include <QString>

class QWidget;

namespace sw {

// Paints the image store's picture `key` over the whole widget (nothing when it is missing).
// Called from the widget's paintEvent.
void paintStoredBackground(QWidget* w, const QString& key);

// Paints the program folder's picture `relative` ("\images\interface\players.jpg") over the
// whole widget, for the windows whose picture the start-up does not load; it is read once.
// Nothing is painted when it is missing, so the window's own colour shows.
void paintProgramBackground(QWidget* w, const QString& relative);

}  // namespace sw
