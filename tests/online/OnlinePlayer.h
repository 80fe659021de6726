#pragma once
// The player every online test plays: Иван of «Озеро», level 3, at location 2, with a
// password, and the texts the dispatcher writes into lists, the console and the hub.
#include <QString>

#include "state/ConfigState.h"
#include "state/MapState.h"
#include "state/OnlineState.h"
#include "state/PlayerState.h"

namespace online_test {

inline void setUpPlayer() {
    using namespace Qt::StringLiterals;
    auto& player = sw::playerState();
    auto& map = sw::mapState();
    auto& online = sw::onlineState();
    auto& config = sw::configState();
    player.PlayerName = u"Иван"_s;
    player.BaseName = u"Озеро"_s;
    player.Level = 3;
    map.LocationIndex = 2;
    online.OnlinePassword = u"секрет"_s;
    config.Texts[162] = u"Рыбаки рядом"_s;
    config.Texts[161] = u"Рыбаков на базе"_s;
    config.Texts[445] = u"Разряд"_s;
    config.Texts[166] = u"поймал"_s;
    config.Texts[95] = u"г"_s;
    config.Texts[32] = u"кг"_s;
    config.Texts[7] = u"Тихая заводь"_s;
}

}  // namespace online_test
