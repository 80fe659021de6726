#include "world/BazaHeader.h"

#include <exception>

#include "platform/GameEvents.h"
#include "platform/NumberText.h"
#include "state/GameState.h"
#include "world/AI.h"
#include "world/GameClock.h"

namespace {
template <typename F>
void each(F&& f) {
    try {
        f();
    } catch (const std::exception&) {
    }
}
}  // namespace

namespace GameFunc {

void ShowBazaHeader() {
    auto& g = sw::gs();
    auto& h = g.BazaHeader;
    each([&] { h.BaseName = g.CurrentMap.MapName; });
    // Online the server's count stands there.
    if (!g.IsOnline)
        each([&] { h.Anglers = sw::Text(161) + QStringLiteral(": ") + QString::number(AI::AnglersOfBase(g.CurrentMap.MapName)); });
    each([&] { h.Money = sw::MoneyText(g.Money) + u'$'; });
    emit sw::events().hubHeaderChanged();
}

}  // namespace GameFunc
