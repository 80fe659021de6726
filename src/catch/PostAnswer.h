#pragma once
// What the player is told after a post they asked for themselves (the record post, the status
// post, switching the live feed on). The result site's answer is never read, so a post that
// went out is not confirmed; only a post that could not leave this computer is reported.
#include <QString>

#include "catch/WebPosts.h"

namespace GameFunc {

// The message for a post that was not sent; empty when there is nothing to tell (sent, or
// refused by a check that has already told the player and ends the program).
QString WebPostAnswer(sw::WebPostResult result);

// Shows that message (title text 75) when there is one; true when it did.
bool TellWebPostResult(sw::WebPostResult result);

}  // namespace GameFunc
