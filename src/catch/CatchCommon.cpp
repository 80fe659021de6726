/*
 * Formats weights, catch dates and times, reads location numbers from location keys, and checks
 * species system names before they can reach a file name.
 */
#include "catch/CatchCommon.h"


#include "data/GameFunc.h"
#include "platform/NumberText.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

namespace sw {

QString KgText(double grams) { return DecimalText(grams / 1000.0); }

bool isSpeciesSysName(const QString& name) {
    // Blanks are allowed only inside the name: "pike " fails the trimmed test even though every
    // one of its characters would pass the loop.
    if (!isPlainName(name) || name.trimmed() != name) return false;
    for (QChar c : name) {
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                        (c >= u'0' && c <= u'9') || c == u' ' || c == u'_' || c == u'-';
        if (!ok) return false;
    }
    return true;
}

}  // namespace sw

namespace GameFunc {

std::int32_t LocationNumberOf(const QString& key) {
    const qsizetype colon = key.indexOf(u':');
    if (colon < 0) return 0;
    QString rest = key.mid(colon + 1);
    // For example, "home:loc12:x" becomes "loc12:x" after the first colon, then its first section
    // "loc12", then "12" from the fourth character on, giving 12; a value below 0 or beyond the
    // int32 range gives 0.
    rest = rest.section(u':', 0, 0);
    const double v = sw::Int(sw::Val(rest.mid(3)));
    if (v < 0 || v > 2147483647.0) return 0;
    return static_cast<std::int32_t>(v);
}

QString CatchDateText(const QDate& date) { return date.toString(QStringLiteral("dd.MM.yyyy")); }

QString CatchTimeText(const QTime& time) {
    return time.toString(QStringLiteral("ss")) + time.toString(QStringLiteral("HH")) +
           time.toString(QStringLiteral("mm"));
}

QString UlovCaption(const QString& name, std::int32_t weight) { return name + u' ' + FormatWeight(weight); }

}  // namespace GameFunc
