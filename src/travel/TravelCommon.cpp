#include "travel/TravelCommon.h"

#include "catch/WebPosts.h"
#include "data/GameFunc.h"
#include "state/GameState.h"

namespace sw {

void TellPlayer(const QString& text) { GameFunc::ShowDialog(Text(75), text); }

void PostDeed(const QString& deed) {
    if (gs().WebFeedOn) GameFunc::PostFeedEvent(gs().PlayerName + deed);
}

}  // namespace sw
