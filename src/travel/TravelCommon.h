#pragma once
// Two habits of every travel and property rule: the answer in the game's message box (title
// text 75), and the live-feed post of the player's deed while the feed is on.
#include <QString>

namespace sw {
void TellPlayer(const QString& text);
// Posts PlayerName + `deed` when WebFeedOn is set.
void PostDeed(const QString& deed);
}  // namespace sw
