#include "platform/Numbers.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace sw {

double Int(double x) { return std::floor(x); }

std::int64_t RoundHalfEven(double x) {
    return static_cast<std::int64_t>(std::nearbyint(x));  // default rounding mode: to even
}

std::optional<std::int32_t> ToLong(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    const double r = std::nearbyint(x);
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

namespace {
// Length of the decimal number at the start of s (after `from`), 0 when none.
qsizetype numberLength(QStringView s, qsizetype from) {
    qsizetype i = from;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ++i;
    int digits = 0;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) { ++i; ++digits; }
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) { ++i; ++digits; }
    }
    return digits == 0 ? 0 : i - from;
}
}  // namespace

double Val(QStringView text) {
    qsizetype start = 0;
    while (start < text.size() && (text[start] == u' ' || text[start] == u'\t')) ++start;
    const qsizetype len = numberLength(text, start);
    if (len == 0) return 0.0;
    QStringView num = text.mid(start, len);
    if (num.endsWith(u'.')) num.chop(1);
    return num.toDouble();
}

std::optional<double> ToNumber(QStringView text) {
    const QStringView t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    const qsizetype len = numberLength(t, 0);
    if (len != t.size()) return std::nullopt;
    // Whole numbers, by far the most fields of the saves, are read exactly without the
    // general conversion; up to 15 digits every value is exact in a double.
    if (len <= 16 && !t.contains(u'.')) {
        const bool negative = t[0] == u'-';
        qsizetype i = (t[0] == u'-' || t[0] == u'+') ? 1 : 0;
        if (len - i <= 15) {
            std::int64_t whole = 0;
            for (; i < len; ++i) whole = whole * 10 + (t[i].unicode() - u'0');
            return negative ? -static_cast<double>(whole) : static_cast<double>(whole);
        }
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

std::optional<std::int32_t> ToWhole(const QString& text) {
    const auto v = ToNumber(text);
    if (!v) return std::nullopt;
    return ToLong(*v);
}

}  // namespace sw
