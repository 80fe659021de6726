#pragma once
// Windows-1251, the single-byte Cyrillic code page of every data file, save and code.
#include <QByteArray>
#include <QString>

namespace sw::cp1251 {

// True when the platform's converter for "windows-1251" is available.
bool available();
QString decode(const QByteArray& bytes);
// Characters the code page cannot hold become "?"; *ok (when given) tells whether any did.
QByteArray encode(const QString& text, bool* ok = nullptr);
// The code 0..255 of one character, or -1 when the code page cannot hold it.
int code(QChar c);
// The character of a code 0..255.
QChar character(int code);
// True when every character of the text has a code.
bool representable(const QString& text);

}  // namespace sw::cp1251
