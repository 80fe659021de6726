#pragma once

#include <QImage>
#include <QString>

namespace art {

// Writes the picture as a GIF with an 8-bit palette; pixels with alpha below 128 become the
// transparent colour. Returns false (and the reason in *error) when the file cannot be written.
bool saveGif(const QImage& image, const QString& path, QString* error = nullptr);

} // namespace art
