#include "world/BazaHeader.h"

#include <exception>

#include "state/GameState.h"
#include "world/GameClock.h"

namespace sw {
namespace {
BazaHeaderView*& viewSlot() {
    static BazaHeaderView* v = nullptr;
    return v;
}

template <typename F>
void each(F&& f) {
    try {
        f();
    } catch (const std::exception&) {
    }
}
}  // namespace

BazaHeaderView* setBazaHeaderView(BazaHeaderView* view) {
    BazaHeaderView* previous = viewSlot();
    viewSlot() = view;
    return previous;
}

}  // namespace sw

namespace GameFunc {

void ShowBazaHeader() {
    sw::BazaHeaderView* view = sw::viewSlot();
    if (!view) return;
    const auto& g = sw::gs();
    sw::each([&] { view->setBaseName(g.CurrentMap.MapName); });
    // TODO(ai): offline, B_KolNarod = text 161 + ": " + the number of AiFishers whose MapName equals
    // CurrentMap.MapName without regard to case (the AI fishers are not built yet).
    sw::each([&] { view->setMoney(sw::MoneyText(g.Money) + u'$'); });
}

}  // namespace GameFunc
