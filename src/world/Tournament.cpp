/*
 * Runs the weekly tournament in order: AnnounceTournament draws the week's name, base and prizes,
 * Register and Start put the player in, and FinishTournament scores the entrants and pays the
 * player's place. The announcement is built in a separate Week and committed whole only when no
 * step throws Failed. TournamentCount and TournamentDay together mark whether results were drawn:
 * Open is true while they differ, and FinishTournament makes them equal before paying. Start picks
 * the computer entrants and empties every catch list and the keepnet, which drawUpResults later
 * sums.
 */
#include "world/Tournament.h"

#include <QStringList>
#include <algorithm>
#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "base/Places.h"
#include "catch/Progress.h"
#include "data/Catalogs.h"
#include "data/GameFunc.h"
#include "platform/Errors.h"
#include "platform/Faults.h"
#include "platform/GameEvents.h"
#include "platform/NumberText.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/UiPort.h"
#include "records/ClassProfit.h"
#include "state/AiState.h"
#include "state/CatalogState.h"
#include "state/ClockState.h"
#include "state/ConfigState.h"
#include "state/KeepnetState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"
#include "state/TournamentState.h"
#include "state/WorldState.h"
#include "tackle/OwnedTackle.h"
#include "world/Log.h"

namespace {

std::size_t idx(std::int32_t n) { return static_cast<std::size_t>(n); }


// Thrown on malformed tournament or prize data; the guarded callers catch it, so a throw abandons
// the draw or payout at that step.
struct Failed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The week being announced, put together apart from the running week.
struct Week {
    // Starts as a copy of the running week; a draw overwrites the name, the base and each place's
    // money and item name, and prize fields it does not touch keep their running values.
    QString name;
    QString base;
    // Indexed by place 1..3; slot 0 is carried along unused.
    std::array<sw::TournamentPrize, 4> prizes;
};

void smallWeek(Week& w) {
    w.name = sw::Text(255);
    // 300/400, 200/300, 100/200: money only.
    for (std::int32_t place = 1; place <= 3; ++place) {
        sw::TournamentPrize& p = w.prizes[idx(place)];
        p.ItemName.clear();
        p.PrizeMoney = (static_cast<std::int32_t>(sw::Int(sw::Rnd() * 2)) + 4 - place) * 100;
    }
    // Small weeks go to a base rated 3 to 6; the name is empty when no region can be drawn.
    w.base = GameFunc::PickTournamentBase(6, 3);
}

// Fields count from 1, so wholeField(f, 3) reads f[2]; a short line or a non-number throws Failed
// and ends the whole announcement.
std::int32_t wholeField(const QStringList& f, int n) {
    if (f.size() < n) throw Failed("a prize line lacks a field");
    const auto v = sw::ToWhole(f[n - 1]);
    if (!v) throw Failed("a prize field is no whole number");
    return *v;
}

QString textField(const QStringList& f, int n) {
    if (f.size() < n) throw Failed("a prize line lacks a field");
    return f[n - 1];
}

void bigWeek(Week& w) {
    const auto& g = sw::worldState();
    // Slot 0 of the table is unused, so the drawable count is capped at size - 1; an empty table
    // throws.
    const std::int32_t count = std::min<std::int32_t>(g.TournamentTableCount,
                                                      static_cast<std::int32_t>(g.TournamentTable.size()) - 1);
    if (count < 1) throw Failed("no sponsor tournament to draw");
    const sw::SponsorTournament& entry = g.TournamentTable[idx(sw::OneOf(count))];
    w.name = entry.Name;
    for (std::int32_t place = 1; place <= 3; ++place) {
        // A prize line splits on ':' with the money in field 3, an item code in field 5, the item
        // name in 6 and a whole value in 7. A code of "none", in any case, stops after the money
        // and leaves fields 6 and 7 unread.
        const QStringList f = entry.Prizes[idx(place)].split(u':');
        sw::TournamentPrize& p = w.prizes[idx(place)];
        p.PrizeMoney = wholeField(f, 3);
        const QString code = textField(f, 5);
        if (code.toLower() == u"none") {
            p.ItemName.clear();
            continue;
        }
        const QString item = textField(f, 6);
        const std::int32_t value = wholeField(f, 7);
        p.ItemName = item;
        p.ItemName2 = item;
        p.ItemType = Tournament::ItemTypeWord(code);
        p.ItemValue = value;
    }
    // Sponsor weeks go to a base rated 7 to 10.
    w.base = GameFunc::PickTournamentBase(10, 7);
}

// ---- results ----

struct Standing {
    std::int32_t holder = 0;  // position in AiMapFishers, 0 for none
    std::int64_t total = 0;
};

// The best total strictly below `below` (any when below is none), the first position that has
// it; only positive totals hold a place after the first.
Standing best(const std::vector<std::int64_t>& totals, std::int64_t below, bool first) {
    Standing s;
    // Totals 900, 900, 400 give first place 900 to position 1 (the tie keeps the earlier one),
    // then 400 below it, then nothing below 400: holder 0, total 0.
    for (std::size_t i = 1; i < totals.size(); ++i) {
        const std::int64_t t = totals[i];
        if (!first && (t <= 0 || t >= below)) continue;
        if (t > s.total) {
            s.total = t;
            s.holder = static_cast<std::int32_t>(i);
        }
    }
    return s;
}

void reward(std::int32_t place, std::int64_t total) {
    auto& tournament = sw::tournamentState();
    auto& playerState = sw::playerState();
    // The third argument is 4 - place, so 3 for first and 1 for third; a false answer throws
    // before any win, history line or money is recorded.
    if (!GameFunc::AddExperience(Tournament::kPlaceExperience, 1, 4 - place))
        throw Failed("the experience check failed");
    if (place == 1) tournament.TournamentWins += 1;
    tournament.TournamentHistory +=
        QStringLiteral(" - ") + sw::Text(397) + u' ' + QString::number(tournament.TournamentCount) + u' ' +
        tournament.TournamentBase + u' ' + QString::number(place) + u' ' + sw::Text(398).toLower();
    // The player's own row takes this place on the form in place of a computer angler's.
    tournament.TournamentResults.Rows[idx(place)] = Tournament::RowText(place, playerState.PlayerName, total);
    const sw::TournamentPrize prize = tournament.TournamentPrizes[idx(place)];
    sw::addMoney(prize.PrizeMoney);
    if (!prize.ItemName.isEmpty()) Tournament::AwardItem(prize);
}

QString aiName(std::int32_t position) {
    const auto& g = sw::aiState();
    // position indexes AiMapFishers, whose value indexes AiFishers; either one out of range shows
    // a dash.
    if (position < 1 || idx(position) >= g.AiMapFishers.size()) return QStringLiteral("—");
    const std::int32_t f = g.AiMapFishers[idx(position)];
    if (f < 1 || idx(f) >= g.AiFishers.size()) return QStringLiteral("—");
    return g.AiFishers[idx(f)].Name;
}

void drawUpResults() {
    auto& tournament = sw::tournamentState();
    auto& ai = sw::aiState();
    auto& playerState = sw::playerState();
    auto& keepnet = sw::keepnetState();
    sw::TournamentResultsView& v = tournament.TournamentResults;
    const std::int32_t n =
        std::min<std::int32_t>(ai.AiMapFisherCount, static_cast<std::int32_t>(ai.AiMapFishers.size()) - 1);
    // Slot 0 stays 0, so totals share their positions with AiMapFishers.
    std::vector<std::int64_t> totals(idx(std::max(n, 0)) + 1, 0);
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t f = ai.AiMapFishers[idx(i)];
        if (f < 1 || idx(f) >= ai.AiFishers.size()) continue;
        const sw::AiFisher& fisher = ai.AiFishers[idx(f)];
        const std::int32_t caught = std::min<std::int32_t>(fisher.CatchCount, static_cast<std::int32_t>(fisher.Catches.size()) - 1);
        for (std::int32_t c = 1; c <= caught; ++c) totals[idx(i)] += fisher.Catches[idx(c)].Weight;
    }
    sw::Randomize();
    // One random draw sets the factor for every angler, and the player's keepnet weight below is
    // not scaled. At a factor of 1.5, an angler's 2000 becomes 3000.
    const double factor = Tournament::BaseFactor(playerState.MapFolder, sw::Rnd());
    for (std::int64_t& t : totals) t = static_cast<std::int64_t>(sw::Int(static_cast<double>(t) * factor));

    std::int64_t player = 0;
    for (std::int32_t k = 1; k <= keepnet.UlovCount && idx(k) < keepnet.UlovFish.size(); ++k)
        player += keepnet.UlovFish[idx(k)].Weight;

    v.Heading = sw::Text(266);
    v.Title = sw::Text(267);
    const QString& title = tournament.TournamentName;
    // The title gets the tournament's name unless the name is empty or one of the two no-name
    // values.
    if (!title.isEmpty() && title != u"none" && title != u"Нет")
        v.Title = sw::Text(267) + QStringLiteral(". ") + sw::Text(268) + QStringLiteral(": ") + title;
    v.PrizePlaces = sw::Text(269);

    bool placed = false;
    std::int64_t above = 0;
    for (std::int32_t place = 1; place <= 3; ++place) {
        const Standing s = best(totals, above, place == 1);
        // The player takes the first place whose best computer total he meets or beats, a tie
        // going to him, and is paid there; every other place shows a computer angler. above moves
        // to each place's computer total, whoever took the place.
        if (!placed && player >= s.total) {
            placed = true;
            reward(place, player);
        } else {
            v.Rows[idx(place)] = Tournament::RowText(place, s.holder ? aiName(s.holder) : QStringLiteral("—"), s.total);
        }
        above = s.total;
    }
}

}  // namespace

namespace GameFunc {

void AnnounceTournament() {
    auto& tournament = sw::tournamentState();
    auto& clock = sw::clockState();
    // A fault leaves last week's tournament as it was, whole.
    const bool drawn = sw::guarded(sw::lcWorld, "drawing up the week's tournament", [&] {
        sw::Randomize();
        Week w{tournament.TournamentName, tournament.TournamentBase, tournament.TournamentPrizes};
        // One week in three is a sponsor week drawn from the tournament table; the rest are small
        // money-only weeks.
        if (sw::OneOf(3) == 1)
            bigWeek(w);
        else
            smallWeek(w);
        tournament.TournamentName = w.name;
        tournament.TournamentBase = w.base;
        tournament.TournamentPrizes = w.prizes;
        // The count moves on with every announcement, which makes Open true again for the new
        // week.
        tournament.TournamentCount += 1;
        clock.TournamentAnnounced = true;
    });
    if (!drawn) return;
    emit sw::events().tournamentChanged();
}

QString PickTournamentBase(std::int32_t high, std::int32_t low) {
    const auto& g = sw::aiState();
    sw::Randomize();
    if (g.WorldRegionCount < 1) return {};
    const std::int32_t region = sw::OneOf(g.WorldRegionCount);
    if (idx(region) >= g.WorldTable.size()) return {};
    const sw::WorldRegion& r = g.WorldTable[idx(region)];
    if (r.MapCount < 1) return {};
    // The arguments arrive as high, low and are passed on as low, high. When no base of the region
    // fits, PickMapByRating returns 1, so the region's first base is named whatever its rating.
    const std::int32_t m = PickMapByRating(low, high, region);
    if (m < 1 || m > r.MapCount || idx(m) >= r.Maps.size()) return {};
    return r.Maps[idx(m)].MapName;
}

std::int32_t PickMapByRating(std::int32_t low, std::int32_t high, std::int32_t region) {
    const auto& g = sw::aiState();
    sw::Randomize();
    // A region out of range and a region with no fitting base both answer 1, never 0.
    if (region < 1 || idx(region) >= g.WorldTable.size()) return 1;
    const sw::WorldRegion& r = g.WorldTable[idx(region)];
    std::vector<std::int32_t> fit;
    for (std::int32_t m = 1; m <= r.MapCount && idx(m) < r.Maps.size(); ++m) {
        const std::int32_t level = r.Maps[idx(m)].MapRating;
        if (low <= level && level <= high) fit.push_back(m);
    }
    if (fit.empty()) return 1;
    return fit[idx(sw::OneOf(static_cast<std::int32_t>(fit.size())) - 1)];
}

void FinishTournament() {
    auto& tournament = sw::tournamentState();
    auto& clock = sw::clockState();
    auto& scene = sw::sceneModel();
    // A second call for the same count finds the day already marked: flags and timers are still
    // cleared and the change events sent, but nothing is drawn or paid and tournamentFinished is
    // not emitted.
    const bool alreadyDrawn = tournament.TournamentDay == QString::number(tournament.TournamentCount);
    clock.TournamentAnnounced = false;
    if (!alreadyDrawn) {
        tournament.TournamentCount += 1;
        // Marked before anything is paid: whatever follows, this tournament pays no more.
        tournament.TournamentDay = QString::number(tournament.TournamentCount);
        // The form is emptied so that no row of the last tournament stays beside a partly drawn
        // one.
        tournament.TournamentResults = sw::TournamentResultsView{};
        // A fault leaves the form with what was written; what was paid stays paid.
        sw::guarded(sw::lcWorld, "the weekly tournament's results", drawUpResults);
    }
    clock.InTournament = false;
    clock.TournamentAnnounced = false;
    scene.AiTimerInTurEnabled = false;
    emit sw::events().timersChanged();
    emit sw::events().tournamentChanged();
    if (!alreadyDrawn) emit sw::events().tournamentFinished();
}

}  // namespace GameFunc

namespace Tournament {

QString ItemTypeWord(const QString& code) {
    QString word = code;
    // Codes are replaced anywhere in the text, not as whole words, and an unknown code passes
    // through unchanged. The replacement words are Cyrillic, so a later Latin code cannot match
    // inside an earlier replacement.
    return word.replace(QStringLiteral("sp"), QStringLiteral("спининг"))
        .replace(QStringLiteral("ls"), QStringLiteral("леска"))
        .replace(QStringLiteral("prof"), QStringLiteral("приманка"))
        .replace(QStringLiteral("kat"), QStringLiteral("катушка"))
        .replace(QStringLiteral("ech"), QStringLiteral("эхолот"));
}

QString RowText(std::int32_t place, const QString& holder, std::int64_t total) {
    // The prize is read from the running week by place, so a row shows what this week's place
    // pays.
    const sw::TournamentPrize& p = sw::tournamentState().TournamentPrizes[idx(place)];
    QString row = QString::number(place) + QStringLiteral(") ") + holder + QStringLiteral(". ") + sw::Text(275) +
                  QStringLiteral(": ") + QString::number(total) + sw::Text(95) + QStringLiteral(". ") +
                  sw::Text(274).toLower() + QStringLiteral(": ") + QString::number(p.PrizeMoney) + u'$';
    if (p.ItemName.isEmpty()) return row;
    // Rods and reels go by the name the player reads; the prize keeps the catalogue's key.
    const QString item = p.ItemType == u"спининг"   ? sw::RodTitle(p.ItemName)
                         : p.ItemType == u"катушка" ? sw::ReelTitle(p.ItemName)
                                                    : p.ItemName;
    return row + QStringLiteral(" + ") + p.ItemType + u' ' + item;
}

double BaseFactor(const QString& mapFolder, double r) {
    const QString f = mapFolder.trimmed().toLower();
    auto in = [&f](std::initializer_list<const char*> names) {
        return std::any_of(names.begin(), names.end(), [&f](const char* n) { return f == QLatin1String(n); });
    };
    // The range depends on the base: with r = 0.4 the first group gives 1.5 + 0.2 = 1.7, the third
    // group is always 1, and any base not listed lands between 1.0 and 1.5.
    if (in({"enisey", "volga", "veshenskaya", "podkamtunguska"})) return 1.5 + 0.5 * r;
    if (in({"tomniz", "rybhoz", "olhovaya"})) return 1.25 + 0.5 * r;
    if (in({"kanal", "pahra", "oka", "glubokaya", "kundruchia"})) return 1.0;
    if (in({"ucha", "kashirka", "serebryanka"})) return 0.5 + 0.5 * r;
    return 1.0 + 0.5 * r;
}

bool Open() {
    const auto& g = sw::tournamentState();
    // Open until FinishTournament has drawn the results for this count.
    return g.TournamentDay != QString::number(g.TournamentCount);
}

bool Register() {
    // A closed tournament shows a dialog and leaves InTournament as it was.
    if (!Open()) {
        GameFunc::ShowDialog(sw::Text(75), QStringLiteral("Итоги этого турнира уже подведены."), false);
        return false;
    }
    sw::clockState().InTournament = true;
    emit sw::events().tournamentChanged();
    return true;
}

bool Start() {
    auto& clock = sw::clockState();
    auto& keepnet = sw::keepnetState();
    auto& map = sw::mapState();
    auto& playerState = sw::playerState();
    auto& ai = sw::aiState();
    auto& world = sw::worldState();
    auto& scene = sw::sceneModel();
    auto withdraw = [&clock] {
        clock.InTournament = false;
        emit sw::events().tournamentChanged();
        return false;
    };
    // Only a non-empty keepnet asks; any answer but Yes withdraws, clearing InTournament and
    // announcing the change.
    if (keepnet.UlovCount > 0) {
        const QString question =
            QStringLiteral("В садке %1 рыбы. С началом турнира садок будет очищен, и эта рыба пропадёт.\n\n"
                           "Начать турнир?")
                .arg(sw::WithUnit(keepnet.UlovCount, QStringLiteral("шт.")));
        if (sw::ui().messageBox(question, sw::Text(262), sw::MsgButtons::YesNo) != sw::MsgAnswer::Yes) return withdraw();
    }
    // The tournament is fished from the base map: whatever place the player is in, he leaves.
    Places::LeaveAll(Places::Way::TournamentStart);
    try {
        map.CurrentMap.LoadMap(playerState.MapFolder);
    } catch (const sw::DataError& e) {
        sw::logFault(sw::lcWorld, "the tournament's start, loading its base", e);
        sw::ui().messageBox(e.message(), sw::Text(75), sw::MsgButtons::Ok);
        return withdraw();
    }
    clock.InTournament = true;

    sw::Randomize();
    // Slot 0 is a placeholder; each computer angler enters on a one-in-four draw, so the field
    // size differs from start to start.
    ai.AiMapFishers.assign(1, 0);
    ai.AiMapFisherCount = 0;
    const std::int32_t anglers =
        std::min<std::int32_t>(world.AiFisherCount, static_cast<std::int32_t>(ai.AiFishers.size()) - 1);
    for (std::int32_t i = 1; i <= anglers; ++i) {
        if (sw::OneOf(4) != 4) continue;
        ai.AiMapFishers.push_back(i);
        ++ai.AiMapFisherCount;
    }
    // Every angler's catch list is emptied back to its single placeholder, entered or not, and so
    // is the keepnet, so drawUpResults sums only this tournament's fish.
    for (sw::AiFisher& f : ai.AiFishers) {
        f.Catches.assign(1, sw::AiCatch{});
        f.CatchCount = 0;
    }

    keepnet.UlovFish.assign(1, HookedFish{});
    keepnet.UlovCount = 0;

    scene.AiTimerInTurEnabled = true;
    scene.TimerAiEnabled = true;
    emit sw::events().keepnetChanged();
    emit sw::events().anglersChanged();
    emit sw::events().timersChanged();
    emit sw::events().tournamentChanged();
    return true;
}

void AwardItem(const sw::TournamentPrize& prize) {
    auto& catalog = sw::catalogState();
    auto& tackle = sw::tackleState();
    const QString& name = prize.ItemName;
    // Catalogue names match case-insensitively, and every matching entry adds an item with a new
    // serial number.
    auto same = [&name](const QString& catalogue) { return catalogue.compare(name, Qt::CaseInsensitive) == 0; };
    auto serial = [] { return static_cast<std::int32_t>(GameFunc::NewSerialNumber()); };
    const QString& type = prize.ItemType;
    if (type == u"спининг") {
        for (std::int32_t i = 1; i <= catalog.RodCatalogCount && idx(i) < catalog.RodCatalog.size(); ++i) {
            const sw::CatalogRod& r = catalog.RodCatalog[idx(i)];
            if (!same(r.Name)) continue;
            ClassSpin s;
            s.SpName = r.Name;
            s.SpWeight = r.LoadRating;
            s.SpSN = serial();
            OwnedTackle::Append(tackle.Spins, tackle.SpinCount, s);
        }
    } else if (type == u"леска") {
        // A line prize's name must be a whole number, read as its strength; otherwise Failed is
        // thrown.
        const auto strength = sw::ToWhole(name);
        if (!strength) throw Failed("a line prize names no strength");
        OwnedTackle::AppendLine(sw::OwnedLine{*strength, 50, 100, serial()});
    } else if (type == u"приманка") {
        for (std::int32_t i = 1; i <= catalog.ProfitCatalogCount && idx(i) < catalog.ProfitCatalog.size();
             ++i) {
            const ClassProfit& e = catalog.ProfitCatalog[idx(i)];
            if (!same(e.ProfitImya)) continue;
            ClassProfit scratch;
            scratch.AddProfit(e.ProfitImya, e.ProfitSysName, e.ProfitKolvo, e.ProfitCena, e.ProfitQuality,
                              e.ProfitType, serial(), QStringLiteral("S"), e.ProfitSubType);
        }
    } else if (type == u"катушка") {
        for (std::int32_t i = 1; i <= catalog.ReelCatalogCount && idx(i) < catalog.ReelCatalog.size(); ++i) {
            const sw::CatalogReel& r = catalog.ReelCatalog[idx(i)];
            if (!same(r.Name)) continue;
            OwnedTackle::AppendReel(
                sw::OwnedReel{r.Name, r.Price, r.Quality, r.SpareValue, r.ShownValue, serial(), 0, r.Resource});
        }
    } else if (type == u"эхолот") {
        // The echo sounder prize is added under a fixed name, whatever the prize names; a type
        // matching none of these adds nothing.
        OwnedTackle::Append(tackle.EchoSounders, tackle.EchoSounderCount, QStringLiteral("waterscan"));
    }
}

}  // namespace Tournament
