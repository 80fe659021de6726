#pragma once
// Pictures loaded at start-up for the screens, keyed the way the screens name them:
// "DialBox" for a screen's own background, "Scene.Image1" for a control's picture,
// "Rastr.SpIzgib(3)" for an animation frame. Screens draw from here.
#include <QHash>
#include <QImage>
#include <QString>

namespace sw {

class ImageStore {
public:
    // A null image when nothing is stored under the key.
    const QImage& get(const QString& key) const;
    void set(const QString& key, QImage image);
    void clear() { images_.clear(); }

private:
    QHash<QString, QImage> images_;
};

ImageStore& images();

}  // namespace sw
