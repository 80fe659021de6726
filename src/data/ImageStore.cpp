#include "data/ImageStore.h"

namespace sw {

const QImage& ImageStore::get(const QString& key) const {
    static const QImage none;
    auto it = images_.constFind(key);
    return it == images_.cend() ? none : it.value();
}

void ImageStore::set(const QString& key, QImage image) { images_.insert(key, std::move(image)); }

ImageStore& images() {
    static ImageStore store;
    return store;
}

}  // namespace sw
