#pragma once
// How a failing assertion shows the game's texts and the protocol's messages: as text (UTF-8,
// quoted, with quotes and control characters escaped), not as the bytes of the object.
//
// gtest chooses a printer where an assertion is compiled, so every test source must see these
// declarations, or it would print bytes and, worse, define the same printer differently from a
// source that saw them: tests/CMakeLists.txt includes this header ahead of every source of the
// test programs and their support libraries.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <iosfwd>

QT_BEGIN_NAMESPACE
void PrintTo(QChar c, std::ostream* os);             // 'ё' (U+0451)
void PrintTo(const QString& text, std::ostream* os);  // "Лещ \"золотой\"\n"
// Bytes as gtest prints a std::string: a C literal ("ok\xC7"), and when they read as UTF-8 with
// more than ASCII, that text too.
void PrintTo(const QByteArray& bytes, std::ostream* os);
QT_END_NAMESPACE
// A QStringList, as every container, is printed by gtest itself, each text by the printer above.

namespace sw::proto {
struct Message;
// The wire's form with each part quoted: "money" @ "50" @ "Пётр".
void PrintTo(const Message& message, std::ostream* os);
}  // namespace sw::proto
