/*
 * Turns a dynamite charge into caught fish, and digs for bait. ExplodeDynamite marks the blast as
 * in progress and lets blastFish draw species from the location's lottery. Each drawn species
 * shows on the echo sounder, and the unprotected ones go into the keepnet and the catch log. It
 * then halves the experience, announces the deed, shows the keepnet, spends the charge and calls
 * the inspector before clearing the mark. DigForBait stands apart: one random roll decides whether
 * the dug bait is added.
 */
#include "catch/Blast.h"
#include "catch/Log.h"
#include "data/ClassMap.h"
#include "online/OnlineClient.h"

#include <QStringList>
#include <exception>
#include <stdexcept>

#include "catch/CatchCommon.h"
#include "catch/FishLog.h"
#include "catch/Keepnet.h"
#include "catch/Progress.h"
#include "catch/WebPosts.h"
#include "data/GameFunc.h"
#include "fishing/BiteDecision.h"
#include "fishing/EchoSounder.h"
#include "platform/Clock.h"
#include "platform/Faults.h"
#include "platform/GameEvents.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "records/ClassFish.h"
#include "records/HookedFish.h"
#include "state/CatalogState.h"
#include "state/CatchState.h"
#include "state/ConfigState.h"
#include "state/EchoState.h"
#include "state/KeepnetState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/ProvisionsState.h"
#include "world/Inspector.h"

namespace sw {

std::int32_t BlastDrawCount(const QString& size) {
    // For example, with Rnd() at 0.5 a medium charge gives Int(3.5) + 3 = 6 draws, and a big one
    // gives Int(6.5) + 7 = 13.
    if (size == u"small") return sw::OneOf(5);
    if (size == u"medium") return static_cast<std::int32_t>(Int(Rnd() * 7)) + 3;
    if (size == u"big") return static_cast<std::int32_t>(Int(Rnd() * 13)) + 7;
    return 0;
}

bool isProtectedSpecies(const QString& fishName) {
    static const QStringList kProtected{
        QStringLiteral("белый амур"), QStringLiteral("сом"),     QStringLiteral("черный амур"),
        QStringLiteral("белуга"),     QStringLiteral("осетр"),   QStringLiteral("шип"),
        QStringLiteral("севрюга"),    QStringLiteral("стерлядь"), QStringLiteral("таймень")};
    // The name is lower-cased before the lookup, so a capitalised display name still matches the
    // list.
    return kProtected.contains(fishName.toLower());
}

}  // namespace sw

namespace GameFunc {

namespace {

// Builds a keepnet entry from the species record alone; with no fight behind it, the experience
// points and rate are fixed at 1 and the bait is recorded as dynamite.
HookedFish blastedFish(const ClassFish& s, std::int32_t w) {
    const auto& g = sw::playerState();
    HookedFish e;
    e.Name = UlovCaption(s.FishName, w);
    e.SpeciesSysName = s.SysName;
    e.Weight = w;
    e.WeightCheck = WeightCheckOf(w);
    e.Serial = static_cast<std::int32_t>(NewSerialNumber());
    e.Status = s.FishStatus;
    e.Cena = s.FishCena;
    e.Stavka = s.FishStavka;
    e.ProcOcenka = s.FishProcOcenka;
    e.ExpPoints = 1;
    e.ExpRate = 1;
    e.BaitSysName = QStringLiteral("dynamite");
    e.Base = g.BaseName;
    e.SpeciesName = s.FishName;
    const QDateTime now = sw::clock().now();
    e.CatchDate = CatchDateText(now.date());
    e.CatchTime = CatchTimeText(now.time());
    e.Profile = g.ProfileName;
    return e;
}

// The draws; a lottery slot that names no species of the location ends them.
void blastFish() {
    auto& provisions = sw::provisionsState();
    auto& map = sw::mapState();
    auto& echo = sw::echoState();
    auto& player = sw::playerState();
    sw::Randomize();
    const std::int32_t draws = sw::BlastDrawCount(provisions.ExplosiveSize);
    const std::int32_t location = LocationNumberOf(map.LocationKey);
    for (std::int32_t d = 0; d < draws; ++d) {
        const std::int32_t s = DrawLotterySpecies();
        // A throw here leaves blastFish at once: fish appended by earlier draws stay in the
        // keepnet, and the rest of ExplodeDynamite's guarded block (halving, announcement) does
        // not run.
        if (s < 1) throw std::runtime_error("the lottery slot names no species of the location");
        const ClassFish species = map.LocationFish.at(static_cast<std::size_t>(s));

        std::int32_t passes = species.FishFilter;
        // This first roll only sizes the echo-sounder mark; the kept fish gets its own weight from
        // the second roll, so the mark and the catch can differ.
        const std::int32_t mark = RollFishWeight(species.FishMaxVes, species.FishMinVes, passes);
        echo.FishMarkSize = FishMarkSize(mark);
        echo.FishMarkOn = true;
        // Protected species still show on the sounder and use up a draw, but they are neither kept
        // nor logged.
        if (sw::isProtectedSpecies(species.FishName)) continue;

        // passes is set from FishFilter again so the second roll starts from the same filter value
        // as the first.
        passes = species.FishFilter;
        const std::int32_t w = RollFishWeight(species.FishMaxVes, species.FishMinVes, passes);
        AppendUlovFish(blastedFish(species, w));
        AppendFishLog(w, player.BaseName, species.FishName, QStringLiteral("dynamite"), location);
    }
}

}  // namespace

void ExplodeDynamite() {
    auto& catchState = sw::catchState();
    auto& player = sw::playerState();
    auto& map = sw::mapState();
    auto& keepnet = sw::keepnetState();
    auto& provisions = sw::provisionsState();
    catchState.BlastInProgress = true;
    sw::guarded(sw::lcCatch, "the blast", [&] {
        blastFish();
        HalveExperience();
        const QString deed = player.PlayerName + QStringLiteral(" взорвал пластид!");
        if (player.WebFeedOn)
            PostFeedEvent(QStringLiteral("База ") + player.BaseName + QStringLiteral(": ") + deed);
        if (player.IsOnline) {
            Online::Send(QStringLiteral("actionmessage"),
                         {player.BaseName, QString::number(map.LocationIndex), deed});
            emit sw::events().consoleLine(deed, QStringLiteral("32768"));
        }
    });
    // ShowUlov is given UlovCount, so the newest fish becomes the selected row.
    ShowUlov(keepnet.UlovCount);
    provisions.HasExplosive = false;
    // He adds the blast fine while BlastInProgress is set.
    InspectorVisit();
    // BlastInProgress is cleared only after the inspector's visit, so every call before it sees
    // the blast as ongoing.
    catchState.BlastInProgress = false;
}

void DigForBait() {
    auto& g = sw::catalogState();
    sw::Randomize();
    const QString title = sw::Text(75);
    // A roll of 5 means success, one chance in five; any other value ends with failure text 322
    // and nothing added.
    if (sw::OneOf(5) != 5) {
        ShowDialog(title, sw::Text(322));
        return;
    }
    ShowDialog(title, sw::Text(321));
    const QString dug = sw::Text(323);
    // The count is clamped to the catalogue's last index because entry 0 is unused: a
    // ProfitCatalogCount of 40 over a vector of 31 scans entries 1..30.
    const std::int32_t count = std::min<std::int32_t>(g.ProfitCatalogCount,
                                                      static_cast<std::int32_t>(g.ProfitCatalog.size()) - 1);
    for (std::int32_t k = 1; k <= count; ++k) {
        const ClassProfit c = g.ProfitCatalog[static_cast<std::size_t>(k)];
        if (c.ProfitImya != dug) continue;
        ClassProfit().AddProfit(c.ProfitImya, c.ProfitSysName, 5, c.ProfitCena, c.ProfitQuality, c.ProfitType,
                                static_cast<std::int32_t>(NewSerialNumber()), QStringLiteral("S"),
                                c.ProfitSubType);
    }
}

}  // namespace GameFunc
