/*
 * Writes the player's money and announces moneyChanged only when the stored sum really changes.
 */
#include "state/PlayerState.h"

#include "platform/GameEvents.h"

namespace sw {

void setMoney(double value) {
    auto& player = playerState();
    if (player.Money == value) return;
    player.Money.value_ = value;
    emit events().moneyChanged();
}

void addMoney(double amount) { setMoney(playerState().Money + amount); }

}  // namespace sw
