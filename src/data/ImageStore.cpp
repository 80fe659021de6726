/*
 * A picture store that decodes lazily: get turns a Picture's bytes into an image on the first
 * request and drops the bytes. Because share stores the same Picture object under a second key,
 * one decoding serves both keys.
 */
#include "data/ImageStore.h"

namespace sw {

const QImage& ImageStore::get(const QString& key) const {
    static const QImage none;
    auto it = images_.constFind(key);
    if (it == images_.cend()) return none;
    Picture& p = **it;
    // Empty bytes mean the picture is already decoded or was set as an image. Bytes that are no
    // picture decode to a null image, which is kept and not decoded again.
    if (!p.bytes.isEmpty()) {
        p.image = QImage::fromData(p.bytes);
        p.bytes = QByteArray();
    }
    return p.image;
}

void ImageStore::set(const QString& key, QImage image) {
    images_.insert(key, std::make_shared<Picture>(Picture{QByteArray(), std::move(image)}));
}

void ImageStore::setEncoded(const QString& key, QByteArray bytes) {
    images_.insert(key, std::make_shared<Picture>(Picture{std::move(bytes), QImage()}));
}

void ImageStore::share(const QString& key, const QString& sameAs) {
    auto it = images_.constFind(sameAs);
    if (it != images_.cend()) images_.insert(key, it.value());
}

ImageStore& images() {
    static ImageStore store;
    return store;
}

}  // namespace sw
