#pragma once
// Pictures loaded at start-up for the screens, keyed the way the screens name them:
// "DialBox" for a screen's own background, "Scene.Image1" for a control's picture,
// "Rastr.SpIzgib(3)" for an animation frame. Screens draw from here.
//
// A picture read from its file is kept as the file's bytes and decoded when a screen first
// asks for it, so pictures of screens the player never opens take no room; keys that share
// a file share its one decoding.
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <memory>

namespace sw {

class ImageStore {
public:
    // A null image when nothing is stored under the key (or its bytes are no picture).
    const QImage& get(const QString& key) const;
    void set(const QString& key, QImage image);
    // Stores a picture file's bytes, decoded when the picture is first asked for.
    void setEncoded(const QString& key, QByteArray bytes);
    // Stores under `key` the very picture stored under `sameAs` (one decoding for both).
    void share(const QString& key, const QString& sameAs);
    void clear() { images_.clear(); }

private:
    struct Picture {
        QByteArray bytes;  // until decoded
        QImage image;
    };
    mutable QHash<QString, std::shared_ptr<Picture>> images_;
};

ImageStore& images();

}  // namespace sw
