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

// Both note on the widget which picture it shows (the property kPaintedPicture: the image
// store's key, or the program folder's path, which begins with a backslash), so the screen
// tour's layout check can find the plates that picture paints. A widget that paints its
// picture itself notes it with notePaintedPicture.
inline constexpr const char* kPaintedPicture = "paintedPicture";
void notePaintedPicture(QWidget* w, const QString& keyOrPath);

}  // namespace sw
