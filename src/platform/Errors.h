#pragma once
// A data file that cannot be read: carries the file, the 1-based line (0 when the fault is
// not tied to a line) and the cause, so start-up can tell the player exactly what broke.
#include <QString>
#include <stdexcept>

namespace sw {

class DataError : public std::runtime_error {
public:
    DataError(QString file, int line, QString cause)
        : std::runtime_error(compose(file, line, cause).toStdString()),
          file_(std::move(file)), line_(line), cause_(std::move(cause)) {}

    const QString& file() const { return file_; }
    int line() const { return line_; }
    const QString& cause() const { return cause_; }
    QString message() const { return compose(file_, line_, cause_); }

private:
    static QString compose(const QString& file, int line, const QString& cause) {
        QString where = file;
        if (line > 0) where += QStringLiteral(", строка %1").arg(line);
        return where.isEmpty() ? cause : where + QStringLiteral(": ") + cause;
    }
    QString file_;
    int line_;
    QString cause_;
};

}  // namespace sw
