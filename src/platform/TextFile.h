#pragma once
// Line-by-line reading of the game's Windows-1251 text, from a file or from text already
// decoded in memory, with the line number kept for error messages.
#include <QString>
#include <QStringList>

namespace sw {

class LineReader {
public:
    // Reads a whole program-relative file ("\Data\Setbit.cfg"); DataError when it is missing
    // or unreadable.
    static LineReader openFile(const QString& relativePath);
    // Lines of text held in memory; `name` is what error messages call it.
    LineReader(QString name, const QString& text);

    bool atEnd() const { return pos_ >= lines_.size(); }
    // The next line; DataError "the file ends too early" when there is none.
    QString next();
    // 1-based number of the line last returned by next() (0 before the first).
    int lineNumber() const { return static_cast<int>(pos_); }
    const QString& name() const { return name_; }
    // Throws a DataError about the line last read.
    [[noreturn]] void fail(const QString& cause) const;

private:
    QString name_;
    QStringList lines_;
    qsizetype pos_ = 0;
};

// Splits text into lines the way the game reads them: "\r\n" or "\n" ends a line, and a
// final line break does not make an extra empty line.
QStringList splitLines(const QString& text);

// Reads a program-relative Windows-1251 file whole; DataError when missing.
QString readTextFile(const QString& relativePath);
// Writes a program-relative file in Windows-1251 through a temporary file and a rename, so
// a crash never leaves half a file. False when it could not be written.
bool writeTextFile(const QString& relativePath, const QString& text);

}  // namespace sw
