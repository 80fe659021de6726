#include "platform/NumberText.h"

#include <QLocale>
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

}  // namespace sw
