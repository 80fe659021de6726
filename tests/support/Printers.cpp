#include "support/Printers.h"

#include <gtest/gtest-printers.h>

#include <QStringView>
#include <cstdio>
#include <ostream>
#include <string>

#include "online/Protocol.h"

namespace {

// One character as it stands between the quotes: the quote and the backslash escaped, the
// characters that would not show (controls, a surrogate without its pair, format characters) or
// would show as a blank (the no-break space of a number and its unit) as their code, so that two
// texts that differ there do not print alike.
void appendCharacter(std::string& out, char32_t cp, char quote) {
    switch (cp) {
    case U'\\': out += "\\\\"; return;
    case U'\n': out += "\\n"; return;
    case U'\r': out += "\\r"; return;
    case U'\t': out += "\\t"; return;
    default: break;
    }
    if (cp == static_cast<char32_t>(quote)) {
        out += '\\';
        out += quote;
    } else if (!QChar::isPrint(cp) || (QChar::isSpace(cp) && cp != U' ')) {
        char code[16];
        std::snprintf(code, sizeof code, "\\u{%04X}", static_cast<unsigned>(cp));
        out += code;
    } else {
        out += QStringView(QChar::fromUcs4(cp)).toUtf8().toStdString();
    }
}

std::string quoted(QStringView text, char quote = '"') {
    std::string out(1, quote);
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t cp = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        appendCharacter(out, cp, quote);
    }
    out += quote;
    return out;
}

}  // namespace

QT_BEGIN_NAMESPACE

void PrintTo(QChar c, std::ostream* os) {
    char code[16];
    std::snprintf(code, sizeof code, " (U+%04X)", static_cast<unsigned>(c.unicode()));
    *os << quoted(QStringView(&c, 1), '\'') << code;
}

void PrintTo(const QString& text, std::ostream* os) { *os << quoted(text); }

void PrintTo(const QByteArray& bytes, std::ostream* os) { *os << ::testing::PrintToString(bytes.toStdString()); }

QT_END_NAMESPACE

namespace sw::proto {

void PrintTo(const Message& message, std::ostream* os) {
    *os << quoted(message.keyword);
    for (const QString& field : message.fields) *os << " @ " << quoted(field);
}

}  // namespace sw::proto
