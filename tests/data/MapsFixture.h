#pragma once
// Small program folders with bases and locations for the base and location tests.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStringList>

#include "data/Security.h"
#include "support/TestSupport.h"

namespace maps_test {

// A picture file of the given size and colour.
inline void writePicture(const sw::test::TempProgramFolder& folder, const QString& relative, int w = 8,
                         int h = 6, QRgb colour = qRgb(120, 160, 200)) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    const QString p = folder.abs(relative);
    QDir().mkpath(QFileInfo(p).absolutePath());
    // Qt writes no GIF; a PNG under the .gif name loads all the same.
    img.save(p, p.endsWith(QStringLiteral(".gif")) ? "PNG" : nullptr);
}

// Writes the lines as a digit container at a program-relative path ("Data/Maps/x/map.cfg").
inline void writeDigit(const sw::test::TempProgramFolder& folder, const QString& relative,
                       const QStringList& lines) {
    QDir().mkpath(QFileInfo(folder.abs(relative)).absolutePath());
    Security::WriteDigitFile(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), folder.abs(relative));
}

// The thirteen settings of a base file, with the name and picture size given.
inline QStringList mapSettings(const QString& name = QStringLiteral("Тихий пруд"), int width = 700,
                               int height = 520, const QString& quality = QStringLiteral("100"),
                               const QString& market = QStringLiteral("110")) {
    return {QStringLiteral("!<set"),
            QStringLiteral("Описание:Пруд за домом"),
            QStringLiteral("Протяжённость:200 м"),
            QStringLiteral("Перепад глубин:1-3 м"),
            QStringLiteral("Название:") + name,
            QStringLiteral("Системное имя:other"),
            QStringLiteral("Рейтинг:4"),
            QStringLiteral("Поездка:300"),
            QStringLiteral("Услуги:50"),
            QStringLiteral("Ширина:%1").arg(width),
            QStringLiteral("Высота:%1").arg(height),
            QStringLiteral("Поклёвка:40"),
            QStringLiteral("Качество:") + quality,
            QStringLiteral("Цены:") + market,
            QStringLiteral("!set>")};
}

inline QStringList markers(int count) {
    QStringList l{QStringLiteral("!<loc")};
    for (int i = 1; i <= count; ++i) l << QStringLiteral("%1:%2:%3").arg(i).arg(i * 10).arg(i * 5);
    l << QStringLiteral("!loc>");
    return l;
}

// A base folder with map.cfg, index.jpg and inftex.inf.
inline void writeBase(const sw::test::TempProgramFolder& folder, const QString& base, const QStringList& mapLines) {
    writeDigit(folder, QStringLiteral("Data/Maps/%1/map.cfg").arg(base), mapLines);
    writePicture(folder, QStringLiteral("Data/Maps/%1/index.jpg").arg(base));
    folder.write(QStringLiteral("Data/Maps/%1/inftex.inf").arg(base), {QStringLiteral("false")});
}

}  // namespace maps_test
