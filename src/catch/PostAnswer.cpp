/*
 * Turns the result of a web post into the player's message. Only NoAddress and Unavailable have
 * text, and TellWebPostResult shows that text under title text 75.
 */
#include "catch/PostAnswer.h"

#include "data/GameFunc.h"
#include "state/ConfigState.h"

namespace GameFunc {

QString WebPostAnswer(sw::WebPostResult result) {
    switch (result) {
    case sw::WebPostResult::NoAddress:
        return QStringLiteral("Адрес сайта результатов не задан: ничего не отправлено.");
    case sw::WebPostResult::Unavailable:
        return QStringLiteral("Нет доступа к сети: ничего не отправлено.");
    case sw::WebPostResult::Sent:
    case sw::WebPostResult::Refused:
        break;
    }
    return {};
}

bool TellWebPostResult(sw::WebPostResult result) {
    const QString text = WebPostAnswer(result);
    // Sent and Refused give empty text, so nothing is shown and false is returned.
    if (text.isEmpty()) return false;
    ShowDialog(sw::Text(75), text);
    return true;
}

}  // namespace GameFunc
