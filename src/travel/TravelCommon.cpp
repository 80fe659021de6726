/*
 * Gives the travel rules a message box titled with text 75, and a live-feed post prefixed with
 * PlayerName that is sent only while WebFeedOn is set.
 */
#include "travel/TravelCommon.h"

#include "catch/WebPosts.h"
#include "data/GameFunc.h"
#include "state/ConfigState.h"
#include "state/PlayerState.h"

namespace sw {

void TellPlayer(const QString& text) { GameFunc::ShowDialog(Text(75), text); }

void PostDeed(const QString& deed) {
    if (playerState().WebFeedOn) GameFunc::PostFeedEvent(playerState().PlayerName + deed);
}

}  // namespace sw
