#include "data/Security.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include "data/GameFunc.h"
#include "platform/Errors.h"
#include "platform/FileWrite.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/TextCodec.h"

namespace Security {
namespace {

QString filePath(const QString& path) {
    if (path.startsWith(u'/')) return path;
    return sw::resolvePath(path);
}

void appendRecord(QByteArray& out, std::int32_t v) {
    char b[4];
    qToLittleEndian<std::int32_t>(v, b);
    out.append(b, 4);
}

void writeWhole(const QString& path, const QByteArray& bytes) {
    const QString file = filePath(path);
    if (file.isEmpty()) throw sw::DataError(path, 0, QStringLiteral("not a valid path"));
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (const sw::WriteOutcome w = sw::writeWholeFile(file, bytes); !w)
        throw sw::DataError(path, 0, w.reason);
}

// Interleaves a random filler digit 0..8 before every digit.
QByteArray fillerPass(const QByteArray& digits) {
    QByteArray out;
    out.reserve(digits.size() * 2);
    for (char d : digits) {
        out.append(static_cast<char>('0' + static_cast<int>(sw::Int(sw::Rnd() * 9))));
        out.append(d);
    }
    return out;
}

QString readContainer(const QString& path, bool required) {
    const QString file = filePath(path);
    QFile f(file);
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        if (required) throw sw::DataError(path, 0, QStringLiteral("the file is missing"));
        return {};
    }
    if (!f.open(QIODevice::ReadOnly))
        throw sw::DataError(path, 0, QStringLiteral("the file cannot be read: %1").arg(f.errorString()));
    const QByteArray bytes = f.readAll();
    if (bytes.isEmpty()) return {};  // an empty file holds no count: the empty text
    if (bytes.size() < 4) throw sw::DataError(path, 0, QStringLiteral("the container is truncated"));
    const auto* raw = reinterpret_cast<const uchar*>(bytes.constData());
    const std::int32_t n = qFromLittleEndian<std::int32_t>(raw);
    if (n < 0 || static_cast<qint64>(n) + 1 > bytes.size() / 4)
        throw sw::DataError(path, 0, QStringLiteral("the container's count %1 does not fit the file").arg(n));
    // Keep every 4th digit (positions 4, 8, ...): the two filler passes dropped.
    QByteArray digits;
    digits.reserve(n / 4 + 1);
    for (std::int32_t k = 1; k <= n; ++k) {
        const std::int32_t v = qFromLittleEndian<std::int32_t>(raw + 4 * k);
        if (v < 0 || v > 9)
            throw sw::DataError(path, 0, QStringLiteral("record %1 holds %2, not a digit").arg(k + 1).arg(v));
        if (k % 4 == 0) digits.append(static_cast<char>('0' + v));
    }
    QString text;
    text.reserve(digits.size() / 3 + 1);
    for (qsizetype i = 0; i < digits.size(); i += 3) {
        const int code = digits.mid(i, 3).toInt();
        if (code > 255)
            throw sw::DataError(path, 0, QStringLiteral("group %1 is no character code").arg(code));
        text.append(sw::cp1251::character(code));
    }
    return text;
}

}  // namespace

void WriteDigitFile(const QString& text, const QString& path) {
    sw::Randomize();
    const QByteArray code = GameFunc::TextToDigits(text).toLatin1();
    const QByteArray digits = fillerPass(fillerPass(code));
    QByteArray out;
    out.reserve((digits.size() + 1) * 4);
    appendRecord(out, static_cast<std::int32_t>(digits.size()));
    for (char d : digits) appendRecord(out, d - '0');
    writeWhole(path, out);
}

QString ReadDigitFile(const QString& path) { return readContainer(path, false); }

QString ReadDigitFileRequired(const QString& path) { return readContainer(path, true); }

std::int32_t MakePaddedCode(std::int16_t value, std::int16_t digits) {
    sw::Randomize();
    const int span = kPaddedMaxMultiplier - kPaddedMinMultiplier + 1;
    const int m = kPaddedMinMultiplier + static_cast<int>(sw::Int(sw::Rnd() * span));
    std::int64_t sum = static_cast<std::int64_t>(m) * 100000000 + (value + 1) * (10 - m);
    std::int64_t place = 1;
    for (int p = 0; p <= digits; ++p) place *= 10;
    for (int p = digits + 1; p <= 7; ++p) {
        sum += static_cast<std::int64_t>(sw::Int(sw::Rnd() * 10)) * place;
        place *= 10;
    }
    return static_cast<std::int32_t>(sum + kPaddedOffset);
}

QString CodeToChars(std::int32_t value) {
    char b[4];
    qToLittleEndian<std::int32_t>(value, b);
    QString s;
    for (char c : b) s.append(QChar(static_cast<uchar>(c)));
    return s;
}

void WritePaddedCodeFile(const QString& text, const QString& path) {
    sw::Randomize();
    QByteArray out;
    for (QChar c : text) {
        const int k = static_cast<int>(sw::Int(sw::Rnd() * 3));
        for (int i = 0; i < k; ++i)
            appendRecord(out, MakePaddedCode(static_cast<std::int16_t>(sw::Int(sw::Rnd() * 16) + 14), 3));
        int code = sw::cp1251::code(c);
        if (code < 0) code = '?';
        appendRecord(out, MakePaddedCode(static_cast<std::int16_t>(code), 3));
    }
    appendRecord(out, MakePaddedCode(static_cast<std::int16_t>(sw::Int(sw::Rnd() * 16) + 256), 3));
    writeWhole(path, out);
}

}  // namespace Security
