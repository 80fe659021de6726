#pragma once
// Game objects that tests of several folders set up the same way: a hooked fish, a rod with
// its own tackle, and the sounds a recording UI port heard.
#include <QString>
#include <cstdint>

struct HookedFish;

namespace sw::test {

class RecordingUi;

// The fish on rod slot `slot` (0..3) as the bite leaves it: name, species, weight with its
// check values, price, the bait and the species' limits with their check sum. Experience and
// the fight's values are left for the test to set.
HookedFish& hookFish(int slot, const QString& name, const QString& sys, std::int32_t weight);

// A rod with its own line (`strength` kg, 100 m), hook pack, reel and a stack of `kolvo` units
// of `type` ("profit" for a natural bait, else a lure kind), appended to the player's lists.
struct RodTackle {
    QString type = QStringLiteral("profit");
    int kolvo = 10;
    int strength = 50;
    int reelQuality = 100;
    int hookQuality = 100;
    int hookPieces = 5;
    int retrieveSpeed = 1;
    // A float rig for a natural bait, a lure rig otherwise (float of 100 g).
    bool rigged = false;
};
// Returns the rod's index in gs().Spins.
int addRod(const RodTackle& tackle = {});

// Times a sound whose game path ends in `name` was played (the port gets resolved paths).
int played(const RecordingUi& ui, const QString& name);

}  // namespace sw::test
