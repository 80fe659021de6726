#include "platform/NumberText.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace sw {

QString DecimalText(double v) {
    QString t = QString::number(v, 'f', QLocale::FloatingPointShortest);
    if (t == u"-0") t = QStringLiteral("0");
    return t.replace(u'.', u',');
}

std::optional<double> ReadDecimalText(const QString& text) {
    QString t = text.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok) return std::nullopt;
    return v;
}

QString MoneyText(double money) {
    if (!std::isfinite(money)) return DecimalText(money);
    return DecimalText(std::round(money * 10000.0) / 10000.0);
}

QString WithUnit(const QString& number, const QString& unit) { return number + kNoBreakSpace + unit; }

QString WithUnit(long long number, const QString& unit) { return WithUnit(QString::number(number), unit); }

QString WrittenText(const QString& built) { return QString(built).replace(kNoBreakSpace, u' '); }

QString JoinTrailingUnit(const QString& written) {
    // A number as DecimalText writes it, then a unit that starts with a letter; a row that
    // ends in its bare grams (the catch writes one when the unit texts are missing) has no unit.
    static const QRegularExpression trailing(QStringLiteral("(^| )([0-9]+(,[0-9]+)?) (\\p{L}\\S*)$"));
    const QRegularExpressionMatch m = trailing.match(written);
    if (!m.hasMatch()) return written;
    return written.left(m.capturedStart(2)) + WithUnit(m.captured(2), m.captured(4));
}

}  // namespace sw
