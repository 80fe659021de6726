#include "world/BazaHeader.h"

#include "platform/Faults.h"
#include "platform/GameEvents.h"
#include "platform/NumberText.h"
#include "state/GameState.h"
#include "world/AI.h"
#include "world/GameClock.h"
#include "world/Log.h"

namespace GameFunc {

void ShowBazaHeader() {
    auto& g = sw::gs();
    auto& h = g.BazaHeader;
    // Each line is written on its own: a fault costs that line only.
    sw::guarded(sw::lcWorld, "hub header, base name", [&] { h.BaseName = g.CurrentMap.MapName; });
    // Online the server's count stands there.
    if (!g.IsOnline)
        sw::guarded(sw::lcWorld, "hub header, anglers", [&] {
            h.Anglers = sw::Text(161) + QStringLiteral(": ") +
                        QString::number(AI::AnglersOfBase(g.CurrentMap.MapName));
        });
    sw::guarded(sw::lcWorld, "hub header, money", [&] { h.Money = sw::MoneyText(g.Money) + u'$'; });
    emit sw::events().hubHeaderChanged();
}

}  // namespace GameFunc
