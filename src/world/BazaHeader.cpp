#include "world/BazaHeader.h"

#include <exception>

#include "platform/GameEvents.h"
#include "platform/NumberText.h"
#include "state/GameState.h"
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
    // TODO(ai): offline, Anglers = text 161 + ": " + the number of AiFishers whose MapName equals
    // CurrentMap.MapName without regard to case (the AI fishers are not built yet).
    each([&] { h.Money = sw::MoneyText(g.Money) + u'$'; });
    emit sw::events().hubHeaderChanged();
}

}  // namespace GameFunc
