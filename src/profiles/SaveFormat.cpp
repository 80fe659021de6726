/*
 * Turns save values into text fields and back. FieldWriter collects fields and refuses, with
 * SaveWriteError, values the format cannot hold. FieldReader splits a record at '#', demands the
 * expected field count, and reads fields strictly or leniently, throwing SaveFormatError naming
 * the file, record and field. List files are a count, records and kTrailer joined by '@'. The
 * check values come from code-page sums.
 */
#include "profiles/SaveFormat.h"

#include <QLocale>
#include <cmath>
#include <limits>

#include "platform/Numbers.h"
#include "platform/TextCodec.h"

namespace SaveLoadGame {
namespace {

constexpr std::int64_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax32 = std::numeric_limits<std::int32_t>::max();

// Sum of the single-byte codes of a text; a character the code page lacks counts as "?",
// which is what the container stores for it.
std::int64_t codeSum(const QString& text) {
    // Characters are summed by their single-byte codes, e.g. "AB" gives 65 + 66 = 131; the 64-bit
    // total cannot wrap.
    std::int64_t s = 0;
    for (QChar c : text) {
        const int code = sw::cp1251::code(c);
        s += code < 0 ? '?' : code;
    }
    return s;
}

// The game forms both sums in 32 bits; a text long enough to leave that range is refused.
std::int32_t sum32(std::int64_t s) {
    // Only the upper bound is checked: every code added is zero or more, so a sum is never
    // negative.
    if (s > kMax32) throw SaveWriteError(QStringLiteral("контрольная сумма не помещается в 32 бита"));
    return static_cast<std::int32_t>(s);
}

}  // namespace

std::optional<std::int32_t> Unscale(double value) {
    // NaN and infinities give no value; otherwise sw::ToLong decides whether the quotient is
    // accepted.
    if (!std::isfinite(value)) return std::nullopt;
    return sw::ToLong(value / static_cast<double>(SaveScale));
}

// '#' separates fields and '@' separates list parts, so a text holding either would split
// differently when read back.
bool IsSavableText(const QString& text) { return !text.contains(u'#') && !text.contains(u'@'); }

// ---------------------------------------------------------------------------------------

FieldWriter& FieldWriter::scaled(std::int64_t value, const char* field) {
    // The product is formed only once the value is known to be a 32-bit number, so it cannot
    // leave the 64-bit range whatever a caller passes.
    const bool fits32 = value >= kMin32 && value <= kMax32;
    const std::int64_t product = fits32 ? value * SaveScale : 0;
    // Both the value and its product with SaveScale must fit 32 bits; the error names what_ and
    // the field.
    if (!fits32 || product < kMin32 || product > kMax32)
        throw SaveWriteError(QStringLiteral("%1: значение %2 = %3 слишком велико для сохранения")
                                 .arg(what_, QLatin1String(field))
                                 .arg(value));
    fields_ << QString::number(product);
    return *this;
}

FieldWriter& FieldWriter::whole(std::int64_t value) {
    fields_ << QString::number(value);
    return *this;
}

FieldWriter& FieldWriter::text(const QString& value, const char* field) {
    if (!IsSavableText(value))
        throw SaveWriteError(QStringLiteral("%1: в %2 есть знак \"#\" или \"@\"").arg(what_, QLatin1String(field)));
    fields_ << value;
    return *this;
}

FieldWriter& FieldWriter::flag(bool value) {
    fields_ << (value ? QStringLiteral("true") : QStringLiteral("false"));
    return *this;
}

FieldWriter& FieldWriter::word(bool value) {
    // Capitalised, unlike flag(); FieldReader::word reads either spelling because it compares
    // without regard to case.
    fields_ << (value ? QStringLiteral("True") : QStringLiteral("False"));
    return *this;
}

FieldWriter& FieldWriter::raw(const QString& value) {
    // Unlike text(), nothing is checked here: a '#' in the value would add a field when read back.
    fields_ << value;
    return *this;
}

// ---------------------------------------------------------------------------------------

FieldReader::FieldReader(const QString& file, QStringView record, int expected, int recordNo)
    : FieldReader(file, record.split(u'#'), expected, recordNo) {}

FieldReader::FieldReader(const QString& file, const QList<QStringView>& fields, int expected, int recordNo)
    : file_(file), fields_(fields), recordNo_(recordNo) {
    // The count must match exactly. Split keeps empty parts, so "a##" has 3 fields and a trailing
    // '#' adds a field.
    if (fields_.size() != expected)
        throw SaveFormatError(file_, QStringLiteral("в записи %1 полей %2 вместо %3")
                                         .arg(recordNo_)
                                         .arg(fields_.size())
                                         .arg(expected));
}

void FieldReader::fail(int pos, const QString& cause) const {
    // Always throws, so the readers never go past a failing field, and word() needs no return
    // after it.
    throw SaveFormatError(file_, QStringLiteral("запись %1, поле %2: %3").arg(recordNo_).arg(pos).arg(cause));
}

std::int32_t FieldReader::scaledStrict(int pos) const {
    // Strict: the field must parse as a number, then lie in range after unscaling.
    const auto n = sw::ToNumber(fields_.at(pos));
    if (!n) fail(pos, QStringLiteral("не число"));
    const auto v = Unscale(*n);
    if (!v) fail(pos, QStringLiteral("вне допустимых пределов"));
    return *v;
}

std::int32_t FieldReader::scaledLenient(int pos) const {
    // Lenient: whatever sw::Val makes of the text is taken; only the range can fail.
    const auto v = Unscale(sw::Val(fields_.at(pos)));
    if (!v) fail(pos, QStringLiteral("вне допустимых пределов"));
    return *v;
}

std::int32_t FieldReader::wholeStrict(int pos) const {
    const auto n = sw::ToNumber(fields_.at(pos));
    if (!n) fail(pos, QStringLiteral("не число"));
    const auto v = sw::ToLong(*n);
    if (!v) fail(pos, QStringLiteral("вне допустимых пределов"));
    return *v;
}

std::int32_t FieldReader::wholeLenient(int pos) const {
    const auto v = sw::ToLong(sw::Val(fields_.at(pos)));
    if (!v) fail(pos, QStringLiteral("вне допустимых пределов"));
    return *v;
}

double FieldReader::number(int pos) const {
    const auto n = sw::ToNumber(fields_.at(pos));
    if (!n || !std::isfinite(*n)) fail(pos, QStringLiteral("не число"));
    return *n;
}

bool FieldReader::word(int pos) const {
    const QStringView t = fields_.at(pos);
    // Case is ignored: "TRUE", "true" and "True" all read as true.
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    fail(pos, QStringLiteral("не True и не False"));
}

QString FieldReader::text(int pos) const { return fields_.at(pos).toString(); }

// ---------------------------------------------------------------------------------------

QString JoinList(const QString& count, const QStringList& parts) {
    // E.g. count "2" with parts a and b gives "2@a@b@" followed by kTrailer; an empty list gives
    // "0@" followed by kTrailer.
    QString out = count;
    for (const QString& p : parts) {
        out += u'@';
        out += p;
    }
    out += u'@';
    out += kTrailer;
    return out;
}

ListParts SplitList(const QString& file, const QString& text, bool scaledCount, int leading, int trailing) {
    const QList<QStringView> parts = QStringView(text).split(u'@');
    // At least the count and the trailer must be there, with the trailer last.
    if (parts.size() < 2 || parts.last() != kTrailer)
        throw SaveFormatError(file, QStringLiteral("файл не кончается на \"%1\"").arg(kTrailer));
    const auto n = sw::ToNumber(parts.first());
    if (!n) throw SaveFormatError(file, QStringLiteral("количество не число"));
    const auto count = scaledCount ? Unscale(*n) : sw::ToLong(*n);
    if (!count || *count < 0) throw SaveFormatError(file, QStringLiteral("количество вне допустимых пределов"));
    // Compared in 64 bits: a count near the 32-bit limit must not wrap.
    const qint64 expected = static_cast<qint64>(*count) + 2 + leading + trailing;
    // E.g. count 2 with one leading part and no trailing part needs 5 parts: the count, the
    // leading part, two records and the trailer.
    if (parts.size() != expected)
        throw SaveFormatError(file, QStringLiteral("количество %1 не совпадает с числом частей файла (%2)")
                                        .arg(*count)
                                        .arg(parts.size()));
    ListParts out;
    out.count = *count;
    out.records = parts.mid(1 + leading, *count);
    return out;
}

// ---------------------------------------------------------------------------------------

std::int64_t FirstCheckValue(const QString& profileName, const QString& experienceCheck) {
    // Integer quotients of the name sum and of the experience sum, the latter with the text's
    // length added; for "0" that sum is 48 + 1 = 49. SecondCheckValue takes the remainders of the
    // same sums.
    const std::int32_t s = sum32(codeSum(profileName));
    const std::int32_t t = sum32(codeSum(experienceCheck) + experienceCheck.size());
    return static_cast<std::int64_t>(s / NameCheckDivisor) + t / ShadowCheckDivisor;
}

std::int64_t SecondCheckValue(const QString& profileName, const QString& experienceCheck) {
    const std::int32_t s = sum32(codeSum(profileName));
    const std::int32_t t = sum32(codeSum(experienceCheck) + experienceCheck.size());
    return static_cast<std::int64_t>(t % ShadowCheckDivisor) + s % NameCheckDivisor;
}

QString MoneyText(double money, double factor) {
    // E.g. money 12.5 with factor 2 is written "25"; a product that is not finite is refused.
    const double v = money * factor;
    if (!std::isfinite(v)) throw SaveWriteError(QStringLiteral("сумму денег нельзя сохранить: это не число"));
    // Fixed notation (the reader takes no exponent), with the fewest digits that read back
    // to exactly this Double.
    return QString::number(v, 'f', QLocale::FloatingPointShortest);
}

}  // namespace SaveLoadGame
