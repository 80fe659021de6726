/*
 * Keeps the one GameState in a function-local unique_ptr and hands out references to it: gs() for
 * the whole, and one accessor per section that returns the same object as that base.
 * resetGameState replaces the object, so references taken before a reset dangle. Text looks up
 * numbered language texts and throws DataError outside 1..size-1.
 */
#include "state/GameState.h"

#include <memory>

#include "platform/Errors.h"

namespace sw {
namespace {
// The state is made on the first call. The pointer lives until program exit, and a reset replaces
// the object it points to, not the pointer.
std::unique_ptr<GameState>& holder() {
    static std::unique_ptr<GameState> s = std::make_unique<GameState>();
    return s;
}
}  // namespace

GameState& gs() { return *holder(); }

// Each section is a base of the one state.
ConfigState& configState() { return *holder(); }
// Every accessor converts the same object to its base, so all sections share one state.
PlayerState& playerState() { return *holder(); }
KeyState& keyState() { return *holder(); }
TackleState& tackleState() { return *holder(); }
SceneModel& sceneModel() { return *holder(); }
FishState& fishState() { return *holder(); }
CatalogState& catalogState() { return *holder(); }
WorldState& worldState() { return *holder(); }
MapState& mapState() { return *holder(); }
BiteState& biteState() { return *holder(); }
GroundbaitState& groundbaitState() { return *holder(); }
EchoState& echoState() { return *holder(); }
KeepnetState& keepnetState() { return *holder(); }
ProvisionsState& provisionsState() { return *holder(); }
TravelState& travelState() { return *holder(); }
TournamentState& tournamentState() { return *holder(); }
OnlineState& onlineState() { return *holder(); }
OnlineTourState& onlineTourState() { return *holder(); }
SaveState& saveState() { return *holder(); }
CatchState& catchState() { return *holder(); }
SceneControlState& sceneControlState() { return *holder(); }
ClockState& clockState() { return *holder(); }
RegionState& regionState() { return *holder(); }
InventoryState& inventoryState() { return *holder(); }
HubState& hubState() { return *holder(); }
BaseLifeState& baseLifeState() { return *holder(); }
AiState& aiState() { return *holder(); }
TransferState& transferState() { return *holder(); }
DuelState& duelState() { return *holder(); }

void resetGameState() { holder() = std::make_unique<GameState>(); }

QString Text(int n) {
    const auto& t = gs().Texts;
    // Texts[0] is the empty text, so 0 throws too. With 13 entries, 1..12 return and 13 throws.
    if (n < 1 || n >= t.size())
        throw DataError(QStringLiteral("\\Data\\Languages\\%1.txt").arg(gs().LanguageName), 0,
                        QStringLiteral("в языковом файле нет текста %1").arg(n));
    return t[n];
}

}  // namespace sw
