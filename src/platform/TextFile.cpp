/*
 * Reads and writes program-relative files through resolvePath and the Windows-1251 codec.
 * LineReader splits the decoded text once with splitLines and hands out one line per next() call.
 * Running past the end, or a caller's fail(), becomes a DataError with the reader's name and a
 * line number.
 */
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Errors.h"
#include "platform/FileWrite.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"

namespace sw {

QStringList splitLines(const QString& text) {
    QStringList lines = text.split(u'\n');
    // "a\nb\n" splits into "a", "b", "" and loses the last; empty text gives no lines at all.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString& l : lines)
        if (l.endsWith(u'\r')) l.chop(1);
    return lines;
}

QString readTextFile(const QString& relativePath) {
    const QString path = resolvePath(relativePath);
    QFile f(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        throw DataError(relativePath, 0, QStringLiteral("файла нет или он не читается"));
    return cp1251::decode(f.readAll());
}

bool writeTextFile(const QString& relativePath, const QString& text) {
    const QString path = resolvePath(relativePath);
    if (path.isEmpty()) return false;
    // The mkpath result is not checked; a folder that cannot be made shows up as the write
    // failing. Text the code page cannot hold is written as "?" without a report.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return static_cast<bool>(writeWholeFile(path, cp1251::encode(text)));
}

LineReader LineReader::openFile(const QString& relativePath) {
    return LineReader(relativePath, readTextFile(relativePath));
}

LineReader::LineReader(QString name, const QString& text)
    : name_(std::move(name)), lines_(splitLines(text)) {}

QString LineReader::next() {
    if (atEnd())
        throw DataError(name_, static_cast<int>(pos_) + 1, QStringLiteral("файл кончается раньше времени"));
    return lines_[pos_++];
}

void LineReader::fail(const QString& cause) const {
    // next() increments pos_ after taking a line, so pos_ is the 1-based number of the line last
    // returned.
    throw DataError(name_, static_cast<int>(pos_), cause);
}

}  // namespace sw
