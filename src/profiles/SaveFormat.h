#pragma once
// The text forms of the saved game's files: the field and part separators, scaled numbers,
// the list form shared by the thirteen list files, and the errors of writing and reading.
//
// Everything here works on texts in memory; SaveLoadGame.cpp moves them to and from files.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace SaveLoadGame {

// Integrity constants of the saved game; the same for every file of every profile.
inline constexpr std::int64_t SaveScale = 7;
// Powers of two, so that Money x factor / factor gives back exactly the Money written.
inline constexpr double MoneyScaleA = 4.0;
inline constexpr double MoneyScaleB = 32.0;
inline constexpr std::int64_t LevelScale = 13;
inline constexpr std::int32_t NameCheckDivisor = 37;
inline constexpr std::int32_t ShadowCheckDivisor = 23;

inline const QString kTrailer = QStringLiteral("Version 1.5.8");

// A save that cannot be written as it stands (a value too large for its field, a text that
// holds a separator). Raised before any file is touched.
class SaveWriteError : public std::runtime_error {
public:
    explicit SaveWriteError(const QString& cause)
        : std::runtime_error(cause.toStdString()), cause_(cause) {}
    const QString& cause() const { return cause_; }

private:
    QString cause_;
};

// A save file whose text is not what the writer makes: a wrong trailer, count, number of
// parts or fields, a number where none is, an index past its list.
class SaveFormatError : public std::runtime_error {
public:
    SaveFormatError(const QString& file, const QString& cause)
        : std::runtime_error((file + QStringLiteral(": ") + cause).toStdString()),
          file_(file), cause_(cause) {}
    const QString& file() const { return file_; }
    const QString& cause() const { return cause_; }

private:
    QString file_;
    QString cause_;
};

// Builds one record: fields joined by "#".
class FieldWriter {
public:
    explicit FieldWriter(QString what) : what_(std::move(what)) {}
    // value x SaveScale, formed in 64 bits; it must fit a 32-bit field.
    FieldWriter& scaled(std::int64_t value, const char* field);
    // Plain decimal text.
    FieldWriter& whole(std::int64_t value);
    // Unchanged text, which must hold neither "#" nor "@".
    FieldWriter& text(const QString& value, const char* field);
    // "true"/"false" (player record) and "True"/"False" (rods).
    FieldWriter& flag(bool value);
    FieldWriter& word(bool value);
    // A field written as it is formed by the caller (numbers already checked).
    FieldWriter& raw(const QString& value);
    QString record() const { return fields_.join(u'#'); }

private:
    QString what_;
    QStringList fields_;
};

// Reads the fields of one record, each by its form; any fault is a SaveFormatError.
// The reader looks into the record's text without copying it: the text must outlive it.
class FieldReader {
public:
    // `expected` fields exactly.
    FieldReader(const QString& file, QStringView record, int expected, int recordNo);
    FieldReader(const QString& file, const QList<QStringView>& fields, int expected, int recordNo);
    std::int32_t scaledStrict(int pos) const;
    std::int32_t scaledLenient(int pos) const;
    std::int32_t wholeStrict(int pos) const;
    std::int32_t wholeLenient(int pos) const;
    double number(int pos) const;
    bool word(int pos) const;  // "true"/"false" in any letter case
    QString text(int pos) const;

private:
    [[noreturn]] void fail(int pos, const QString& cause) const;
    QString file_;
    QList<QStringView> fields_;
    int recordNo_;
};

// value / SaveScale rounded half to even, as a 32-bit number; nullopt when it does not fit.
std::optional<std::int32_t> Unscale(double value);

// True when a text can stand in a record: it holds neither "#" nor "@".
bool IsSavableText(const QString& text);

// The list form: "<count>@<record 1>@...@<record N>[@<extra>]@Version 1.5.8".
QString JoinList(const QString& count, const QStringList& parts);

// A list file split and checked against its form: the trailer, the count (scaled, or plain
// for the keepnet) and the number of parts. `leading` parts stand between the count and the
// records (the keepnet's reserved part), `trailing` between the records and the trailer (the
// echo sounders' repeated name).
struct ListParts {
    std::int32_t count = 0;
    QList<QStringView> records;  // exactly `count` records, within the text split
};
ListParts SplitList(const QString& file, const QString& text, bool scaledCount, int leading, int trailing);

// The first and second check values of the player record over a profile name and the
// experience shadow text.
std::int64_t FirstCheckValue(const QString& profileName, const QString& experienceCheck);
std::int64_t SecondCheckValue(const QString& profileName, const QString& experienceCheck);

// Money x factor as a decimal text that reads back to exactly that Double.
QString MoneyText(double money, double factor);

}  // namespace SaveLoadGame
