/*
 * Builds a 256-entry byte-to-character table and a reverse map once, on first use, from the
 * platform's windows-1251 decoder. Decoding, encoding, single-character lookups and the
 * representability check all read these two tables. When the decoder is missing, or a byte does
 * not decode to exactly one character, that byte stands for the character with its own number.
 */
#include "platform/TextCodec.h"

#include <QHash>
#include <QStringDecoder>
#include <array>

namespace sw::cp1251 {
namespace {

struct Table {
    std::array<char16_t, 256> toUnicode{};
    // Built from the same loop as toUnicode, so if two bytes decoded to one character the later
    // byte would be the one kept.
    QHash<char16_t, unsigned char> fromUnicode;
    bool ok = false;

    Table() {
        QStringDecoder dec("windows-1251");
        ok = dec.isValid();
        for (int i = 0; i < 256; ++i) {
            char16_t u = static_cast<char16_t>(i);
            if (ok) {
                const char byte = static_cast<char>(i);
                const QString s = dec.decode(QByteArrayView(&byte, 1));
                if (s.size() == 1) u = s[0].unicode();
            }
            toUnicode[i] = u;
            // 0x98 is unassigned; it decodes to the replacement character, which must not
            // encode back to it.
            if (u != 0xFFFD) fromUnicode.insert(u, static_cast<unsigned char>(i));
        }
    }
};

const Table& table() {
    // A function-local static, so the tables are built once, on the first call from any function
    // here.
    static const Table t;
    return t;
}

}  // namespace

bool available() { return table().ok; }

QString decode(const QByteArray& bytes) {
    const auto& t = table();
    QString out;
    out.resize(bytes.size());
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        d[i] = QChar(t.toUnicode[static_cast<unsigned char>(bytes[i])]);
    return out;
}

QByteArray encode(const QString& text, bool* ok) {
    const auto& t = table();
    QByteArray out;
    out.resize(text.size());
    bool all = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Lookup is per UTF-16 unit, so a character outside the map gives one "?" for each unit it
        // takes.
        auto it = t.fromUnicode.constFind(text[i].unicode());
        if (it == t.fromUnicode.cend()) {
            out[i] = '?';
            all = false;
        } else {
            out[i] = static_cast<char>(it.value());
        }
    }
    if (ok) *ok = all;
    return out;
}

int code(QChar c) {
    const auto& t = table();
    auto it = t.fromUnicode.constFind(c.unicode());
    return it == t.fromUnicode.cend() ? -1 : it.value();
}

// Only the low 8 bits count: 256 gives the character of 0 and -1 the character of 255.
QChar character(int c) { return QChar(table().toUnicode[static_cast<unsigned>(c) & 0xFF]); }

bool representable(const QString& text) {
    // Empty text is representable.
    for (QChar c : text)
        if (code(c) < 0) return false;
    return true;
}

}  // namespace sw::cp1251
