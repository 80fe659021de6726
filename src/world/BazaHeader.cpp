#include "world/BazaHeader.h"

#include "platform/Faults.h"
#include "platform/GameEvents.h"
#include "platform/NumberText.h"
#include "state/ConfigState.h"
#include "state/HubState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "world/AI.h"
#include "world/GameClock.h"
#include "world/Log.h"

namespace GameFunc {

void ShowBazaHeader() {
    auto& hub = sw::hubState();
    auto& map = sw::mapState();
    auto& player = sw::playerState();
    auto& h = hub.BazaHeader;
    // Each line is written on its own: a fault costs that line only.
    sw::guarded(sw::lcWorld, "hub header, base name", [&] { h.BaseName = map.CurrentMap.MapName; });
    // Online the server's count stands there.
    if (!player.IsOnline)
        sw::guarded(sw::lcWorld, "hub header, anglers", [&] {
            h.Anglers = sw::Text(161) + QStringLiteral(": ") +
                        QString::number(AI::AnglersOfBase(map.CurrentMap.MapName));
        });
    sw::guarded(sw::lcWorld, "hub header, money", [&] { h.MoneyLine = sw::MoneyText(player.Money) + u'$'; });
    emit sw::events().hubHeaderChanged();
}

}  // namespace GameFunc
