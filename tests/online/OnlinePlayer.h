#pragma once
// The player every online test plays: Иван of «Озеро», level 3, at location 2, with a
// password, and the texts the dispatcher writes into lists, the console and the hub.
#include <QString>

#include "state/GameState.h"

namespace online_test {

inline void setUpPlayer() {
    using namespace Qt::StringLiterals;
    auto& g = sw::gs();
    g.PlayerName = u"Иван"_s;
    g.BaseName = u"Озеро"_s;
    g.Level = 3;
    g.LocationIndex = 2;
    g.OnlinePassword = u"секрет"_s;
    g.Texts[162] = u"Рыбаки рядом"_s;
    g.Texts[161] = u"Рыбаков на базе"_s;
    g.Texts[445] = u"Разряд"_s;
    g.Texts[166] = u"поймал"_s;
    g.Texts[95] = u"г"_s;
    g.Texts[32] = u"кг"_s;
    g.Texts[7] = u"Тихая заводь"_s;
}

}  // namespace online_test
