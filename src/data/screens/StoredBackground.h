#pragma once
// A window's background from the image store.
#include <QString>

class QWidget;

namespace sw {

// Paints the image store's picture `key` over the whole widget (nothing when it is missing).
// Called from the widget's paintEvent.
void paintStoredBackground(QWidget* w, const QString& key);

}  // namespace sw
