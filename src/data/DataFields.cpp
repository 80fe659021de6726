/*
 * Implements the field helpers: split cuts a line at every ":" and checks how many fields it has,
 * while whole and lenientWhole turn one field into a 32-bit number. Each reports a failure through
 * LineReader::fail.
 */
#include "data/DataFields.h"

#include "platform/Numbers.h"

namespace sw::fields {

QStringList split(const LineReader& in, const QString& line, int count) {
    // Qt's split gives one empty field for an empty line, so the test below counts an empty line
    // as 0 fields.
    QStringList f = line.split(u':');
    // An empty line has no fields at all.
    if ((line.isEmpty() ? 0 : f.size()) < count)
        in.fail(QStringLiteral("в строке нужно %1 полей через \":\", а их %2")
                    .arg(count)
                    .arg(line.isEmpty() ? 0 : f.size()));
    return f;
}

std::int32_t whole(const LineReader& in, const QStringList& fields, int index) {
    const QString& text = fields.at(index);
    const auto v = ToWhole(text);
    if (!v)
        in.fail(QStringLiteral("поле %1 (\"%2\") должно быть целым числом").arg(index).arg(text));
    return *v;
}

std::int32_t lenientWhole(const LineReader& in, const QStringList& fields, int index) {
    const auto v = ToLong(Val(fields.at(index)));
    if (!v) in.fail(QStringLiteral("поле %1 (\"%2\") вне допустимых пределов").arg(index).arg(fields.at(index)));
    return *v;
}

}  // namespace sw::fields
