/*
 * Sets up game state for tests through the game's own stores: hookFish overwrites one bite slot
 * with a complete fish, addRod builds a rod and registers its line, hook, reel and bait stack
 * under ids derived from the rod count, and played counts matching sounds a recording UI heard.
 */
#include "support/Builders.h"

#include "records/ClassProfit.h"
#include "records/ClassSpin.h"
#include "records/HookedFish.h"
#include "state/BiteState.h"
#include "state/PlayerState.h"
#include "state/TackleState.h"
#include "support/TestSupport.h"
#include "tackle/OwnedTackle.h"

namespace sw::test {

HookedFish& hookFish(int slot, const QString& name, const QString& sys, std::int32_t weight) {
    HookedFish& f = biteState().HookedFishSlots[static_cast<std::size_t>(slot)];
    // The slot is reset first so fields a previous test set on it do not carry over.
    f = HookedFish{};
    f.Name = name;
    f.SpeciesSysName = sys;
    f.Weight = weight;
    f.WeightCheck = GameFunc::WeightCheckOf(weight);
    f.WeightCode = GameFunc::WeightCodeOf(weight);
    f.Cena = 30;
    f.Stavka = 100;
    f.ProcOcenka = 300;
    f.BaitSysName = QStringLiteral("cherv");
    f.BaitName = QStringLiteral("Червь");
    f.Base = playerState().BaseName;
    f.Percent = 30;
    f.MaxVesPercent = 100;
    f.BaitPercent = 50;
    f.MasterMaxVes = 5000;
    f.MasterMinVes = 100;
    // The sum of the values set just above, so changing any of them means changing this sum too:
    // 30 + 100 + 50 + 5000 + 100 = 5280.
    f.CheckSum = 30 + 100 + 50 + 5000 + 100;
    return f;
}

int addRod(const RodTackle& tackle) {
    auto& g = tackleState();
    // Every id comes from n, so for the first rod SpSN is 1001, SpLeska 2001, SpHook 3001,
    // SpKatushka 4001 and SpProfit 5001, and each tackle piece appended below carries the matching
    // id.
    const int n = g.SpinCount + 1;
    const bool bait = tackle.type == QLatin1String("profit");
    ClassSpin rod;
    rod.SpName = QStringLiteral("rod%1").arg(n);
    rod.SpSN = 1000 + n;
    rod.SpWeight = 100000;
    rod.SpLeska = 2000 + n;
    rod.SpHook = 3000 + n;
    rod.SpKatushka = 4000 + n;
    rod.SpProfit = 5000 + n;
    rod.SpProvodkaSpeed = tackle.retrieveSpeed;
    if (tackle.rigged) {
        rod.SpPoplEnabled = bait;
        rod.Gruzilo = bait ? QStringLiteral("poplavok") : QStringLiteral("blesna");
        rod.SpPoplWeight = 100;
    }
    OwnedTackle::AppendLine(OwnedLine{tackle.strength, 10, 100, rod.SpLeska});
    OwnedTackle::AppendHook(OwnedHook{QStringLiteral("h"), 5, tackle.hookQuality, tackle.hookPieces, rod.SpHook});
    OwnedTackle::AppendReel(OwnedReel{QStringLiteral("reel"), 50, tackle.reelQuality, 0, 0, rod.SpKatushka, 1, 1000});
    ClassProfit scratch;
    scratch.AddProfit(bait ? QStringLiteral("червь") : QStringLiteral("lure"), QStringLiteral("sys"), tackle.kolvo, 3, 100,
                      tackle.type, rod.SpProfit, QStringLiteral("m"), QStringLiteral("bio"));
    OwnedTackle::Append(g.Spins, g.SpinCount, rod);
    // Reading Spins[n] relies on Append having placed the rod at index SpinCount + 1.
    g.Spins[static_cast<std::size_t>(n)].GetIndexed();
    return n;
}

int played(const RecordingUi& ui, const QString& name) {
    int n = 0;
    // The match is a case-insensitive suffix, so "bite.wav" counts ".../Bite.WAV", and also counts
    // any other path ending in the same characters.
    for (const auto& s : ui.sounds) n += s.endsWith(name, Qt::CaseInsensitive) ? 1 : 0;
    return n;
}

}  // namespace sw::test
