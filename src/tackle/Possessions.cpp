/*
 * Serves the echo-sounder chooser and the hub's switches. The rows are the owned echo sounders
 * 1..EchoSounderCount, and a row's text yields its picture path and, for three known device names,
 * a description text. A double click maps the row back to the list index kept as CurEchoSounder.
 */
#include "tackle/Possessions.h"

#include "data/GameFunc.h"
#include "state/ClockState.h"
#include "state/ConfigState.h"
#include "state/InventoryState.h"
#include "state/TackleState.h"

namespace Possessions {

QStringList EchoSounderRows() {
    const auto& g = sw::tackleState();
    QStringList rows;
    for (std::int32_t i = 1; i <= g.EchoSounderCount && i < static_cast<std::int32_t>(g.EchoSounders.size()); ++i)
        rows << g.EchoSounders[static_cast<std::size_t>(i)];
    return rows;
}

EchoView ShowEchoSounder(const QString& rowText) {
    EchoView v;
    if (rowText.isEmpty()) return v;
    v.shown = true;
    v.picture = QStringLiteral("\\images\\dev\\ec_") + rowText + QStringLiteral(".gif");
    int text = 0;
    if (rowText == u"depth scan") text = 140;
    else if (rowText == u"waterscan") text = 141;
    else if (rowText == u"fishfinder") text = 142;
    if (text) {
        v.descriptionSet = true;
        v.description = sw::Text(text);
    }
    return v;
}

void ChooseEchoSounder(int row) {
    auto& g = sw::tackleState();
    // Rows follow the list, refilled each time the chooser shows; a row past it is no device.
    const std::int32_t k = row + 1;
    // Row -1 gives k 0 and so no device; with two owned devices, row 1 picks entry 2 and row 2
    // falls back to 0.
    g.CurEchoSounder = (k >= 1 && k <= g.EchoSounderCount) ? k : 0;
}

void SetExchange(bool on) { sw::inventoryState().ExchangeEnabled = on; }

bool HousesAllowed() {
    if (!sw::clockState().InTournament) return true;
    GameFunc::ShowDialog(sw::Text(75), sw::Text(265));
    return false;
}

}  // namespace Possessions
