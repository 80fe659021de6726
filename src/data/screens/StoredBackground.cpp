#include "data/screens/StoredBackground.h"

#include <QPainter>
#include <QWidget>

#include "data/ImageStore.h"

namespace sw {

void paintStoredBackground(QWidget* w, const QString& key) {
    const QImage& bg = images().get(key);
    if (bg.isNull()) return;
    QPainter p(w);
    p.drawImage(w->rect(), bg);
}

}  // namespace sw
