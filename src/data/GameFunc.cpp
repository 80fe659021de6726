/*
 * Shared helpers: turning text into Windows-1251 digit triples and back, reversing a string, and
 * making random serial numbers. The rest forward to the UI port and the event hub for dialogs, the
 * status line, web pages and wave files. A weight is written with unit texts looked up by number;
 * when a unit text is missing, the failure is logged and the result is empty.
 */
#include "data/GameFunc.h"

#include <QUrl>

#include "data/Log.h"
#include "platform/Errors.h"
#include "platform/Faults.h"
#include "platform/GameEvents.h"
#include "platform/NumberText.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/TextCodec.h"
#include "platform/UiPort.h"
#include "state/ConfigState.h"

namespace GameFunc {

QString TextToDigits(const QString& text) {
    QString out;
    out.reserve(text.size() * 3);
    for (QChar c : text) {
        int code = sw::cp1251::code(c);
        // A character with no Windows-1251 code is written as the code of '?' (063), so each
        // character always takes exactly three digits.
        if (code < 0) code = '?';
        out += QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'));
    }
    return out;
}

QString DigitsToText(const QString& digits) {
    QString out;
    for (qsizetype i = 0; i < digits.size(); i += 3) {
        const QString group = digits.mid(i, 3);
        bool allDigits = !group.isEmpty();
        for (QChar c : group) allDigits = allDigits && c >= u'0' && c <= u'9';
        // Decoding stops at a group holding a non-digit or a group above 255; a shorter last group
        // such as "7" is still decoded, as code 7.
        if (!allDigits) break;
        const int code = group.toInt();
        if (code > 255) break;
        out.append(sw::cp1251::character(code));
    }
    return out;
}

QString ReverseText(const QString& text) {
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) out[text.size() - 1 - i] = text[i];
    return out;
}

double NewSerialNumber() {
    sw::Randomize();
    return sw::Int(sw::Rnd() * 99999999.0) + 10000000.0;
}

void ShowDialog(const QString& title, const QString& text, bool withInput) {
    sw::ui().showDialog(title, text, withInput);
}

void ShowStatusLine(const QString& text) { emit sw::events().statusLine(text); }

bool OpenWebPage(const QString& url) {
    const QUrl u(url, QUrl::StrictMode);
    // Relative or host-less addresses, and any scheme other than http or https, are refused before
    // the UI is asked.
    if (!u.isValid() || (u.scheme() != u"http" && u.scheme() != u"https") || u.host().isEmpty())
        return false;
    return sw::ui().openUrl(u.toString());
}

QString FormatWeight(int grams) {
    try {
        if (grams < 1000) return sw::WithUnit(grams, sw::Text(95).toLower());
        return sw::WithUnit(sw::DecimalText(grams / 1000.0), sw::Text(32));
    } catch (const sw::DataError& e) {
        sw::logFault(sw::lcData, "a weight's unit text", e);
        return {};
    }
}

}  // namespace GameFunc

namespace ModSound {
void PlayWave(const QString& path) {
    sw::ui().playWave(path.startsWith(u'/') ? path : sw::resolvePath(path));
}
}  // namespace ModSound
