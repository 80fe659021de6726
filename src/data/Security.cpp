#include "data/Security.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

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
    if (file.isEmpty()) throw sw::DataError(path, 0, QStringLiteral("недопустимый путь"));
    if (const sw::WriteOutcome w = sw::makeFolders(QFileInfo(file).absolutePath()); !w)
        throw sw::DataError(path, 0, w.reason);
    if (const sw::WriteOutcome w = sw::writeWholeFile(file, bytes); !w)
        throw sw::DataError(path, 0, w.reason);
}

// A random filler digit 0..8.
char fillerDigit() { return static_cast<char>(sw::Int(sw::Rnd() * 9)); }

// The character of each code 0..255, looked up once.
const std::array<QChar, 256>& characters() {
    static const std::array<QChar, 256> table = [] {
        std::array<QChar, 256> t{};
        for (int c = 0; c < 256; ++c) t[static_cast<std::size_t>(c)] = sw::cp1251::character(c);
        return t;
    }();
    return table;
}

std::uint32_t recordAt(const uchar* records, qsizetype k) { return qFromLittleEndian<std::uint32_t>(records + 4 * k); }

// The text of the n digit records (every 4th one carries the text, three of them a code).
QString decodeRecords(const QString& path, const uchar* records, std::int32_t n) {
    // Every record must hold a digit. A value v of 0..9 keeps both v and v + 6 below 16;
    // every other value (negative ones too) sets a higher bit in one of them. Or-ing them all,
    // two records at a time, tells in one quick pass whether any record needs a closer look
    // (a carry out of the lower record only happens for a value the raw bits flag already).
    std::uint64_t raw = 0, shifted = 0;
    std::int32_t k = 0;
    for (; k + 2 <= n; k += 2) {
        std::uint64_t two;
        std::memcpy(&two, records + 4 * static_cast<qsizetype>(k), 8);
        two = qFromLittleEndian(two);
        raw |= two;
        shifted |= two + 0x0000000600000006ull;
    }
    if (k < n) {
        const std::uint64_t last = recordAt(records, k);
        raw |= last;
        shifted |= last + 6;
    }
    if (((raw | shifted) & 0xFFFFFFF0FFFFFFF0ull) != 0) {
        for (std::int32_t k = 0; k < n; ++k)
            if (recordAt(records, k) > 9)
                throw sw::DataError(path, 0, QStringLiteral("в записи %1 значение %2, а не цифра")
                                                 .arg(k + 2)
                                                 .arg(static_cast<std::int32_t>(recordAt(records, k))));
    }
    const qsizetype digits = n / 4;
    const qsizetype groups = (digits + 2) / 3;
    const auto& chars = characters();
    QString text(groups, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype gi = 0; gi < groups; ++gi) {
        // The group's digits are records 4, 8 and 12 after the group's start; a short last
        // group reads as the number its digits make.
        const qsizetype first = 12 * gi + 3;
        const qsizetype count = std::min<qsizetype>(3, digits - 3 * gi);
        std::uint32_t code = 0;
        for (qsizetype d = 0; d < count; ++d) code = code * 10 + recordAt(records, first + 4 * d);
        if (code > 255) throw sw::DataError(path, 0, QStringLiteral("группа %1 не код символа").arg(code));
        out[gi] = chars[code];
    }
    return text;
}

QString readContainer(const QString& path, bool required) {
    const QString file = filePath(path);
    QFile f(file);
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        if (required) throw sw::DataError(path, 0, QStringLiteral("файла нет"));
        return {};
    }
    if (!f.open(QIODevice::ReadOnly))
        throw sw::DataError(path, 0, QStringLiteral("файл не читается: %1").arg(f.errorString()));
    return DigitFileText(path, f.readAll());
}

}  // namespace

void WriteDigitFile(const QString& text, const QString& path) {
    sw::Randomize();
    // The three-digit codes, then two filler passes: each puts a random digit before every
    // digit it is given. The second pass goes straight into the records.
    const qsizetype length = text.size();
    std::vector<char> first(static_cast<std::size_t>(6 * length));
    std::size_t at = 0;
    for (QChar c : text) {
        int code = sw::cp1251::code(c);
        if (code < 0) code = '?';
        const char digits[3] = {static_cast<char>(code / 100), static_cast<char>(code / 10 % 10),
                                static_cast<char>(code % 10)};
        for (char d : digits) {
            first[at++] = fillerDigit();
            first[at++] = d;
        }
    }
    QByteArray out(4 * (12 * length + 1), Qt::Uninitialized);
    char* rec = out.data();
    qToLittleEndian<std::int32_t>(static_cast<std::int32_t>(12 * length), rec);
    rec += 4;
    for (char d : first) {
        qToLittleEndian<std::int32_t>(fillerDigit(), rec);
        qToLittleEndian<std::int32_t>(d, rec + 4);
        rec += 8;
    }
    writeWhole(path, out);
}

QString DigitFileText(const QString& name, const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};  // an empty file holds no count: the empty text
    if (bytes.size() < 4) throw sw::DataError(name, 0, QStringLiteral("контейнер обрезан"));
    const auto* raw = reinterpret_cast<const uchar*>(bytes.constData());
    const std::int32_t n = qFromLittleEndian<std::int32_t>(raw);
    if (n < 0 || static_cast<qint64>(n) + 1 > bytes.size() / 4)
        throw sw::DataError(name, 0, QStringLiteral("количество %1 в контейнере не подходит к файлу").arg(n));
    return decodeRecords(name, raw + 4, n);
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
