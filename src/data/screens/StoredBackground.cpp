#include "data/screens/StoredBackground.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "data/ImageStore.h"
#include "platform/screens/Look.h"

namespace sw {

void notePaintedPicture(QWidget* w, const QString& keyOrPath) {
    // Asked at every paint: the property changes (and its event goes out) only when the
    // picture does.
    if (w->property(kPaintedPicture).toString() != keyOrPath) w->setProperty(kPaintedPicture, keyOrPath);
}

void paintStoredBackground(QWidget* w, const QString& key) {
    notePaintedPicture(w, key);
    const QImage& bg = images().get(key);
    if (bg.isNull()) return;
    QPainter p(w);
    p.drawImage(w->rect(), bg);
}

void paintProgramBackground(QWidget* w, const QString& relative) {
    notePaintedPicture(w, relative);
    static QHash<QString, QPixmap> read;
    auto it = read.find(relative);
    if (it == read.end()) it = read.insert(relative, programPicture(relative));
    if (it->isNull()) return;
    QPainter p(w);
    p.drawPixmap(w->rect(), *it);
}

}  // namespace sw
