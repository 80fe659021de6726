// economy [--seeds N] [--days D] [--rods N,...] [--left MONEY] [--game FOLDER]
// Plays the bundled world's rules with no screen (Economy.h says how its two players play) at
// every location of the home pond and of the base with the cheapest voucher, each with a fixed
// set of seeds, and prints each figure beside its goal: the median and the range over the seeds,
// the newcomer's first and the careful player's below, with the catch by species and where its
// money comes from. Every run starts from the voucher goal's purse (a day's food short of the
// cheapest voucher with its fare), or from MONEY left after the outfit. Runs on a copy of the
// program folder (the build's own, or FOLDER). Exit status 1 when the newcomer misses a goal at
// the home pond with the first outfit, 2 for a wrong command line or a world that cannot be
// played (the copy is removed all the same).
#include <QCoreApplication>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Economy.h"
#include "ProgramCopy.h"

namespace {

using namespace sw::economy;

struct Options {
    int seeds = 5;
    double days = 3;
    std::vector<int> rods{1};
    std::optional<double> left;
    QString game = QStringLiteral(SW_GAME_DIR);
};

bool parse(const QStringList& args, Options& o) {
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const QString value = i + 1 < args.size() ? args[i + 1] : QString();
        bool ok = true;
        if (a == u"--seeds") {
            o.seeds = value.toInt(&ok);
            ok = ok && o.seeds >= 1;
        } else if (a == u"--days") {
            o.days = value.toDouble(&ok);
            ok = ok && o.days > 0;
        } else if (a == u"--rods") {
            o.rods.clear();
            for (const QString& n : value.split(u',')) {
                const int r = n.toInt(&ok);
                if (!ok || r < 1 || r > 3) return false;
                o.rods.push_back(r);
            }
        } else if (a == u"--left") {
            o.left = value.toDouble(&ok);
            ok = ok && *o.left >= 0;
        } else if (a == u"--game") {
            o.game = value;
        } else {
            return false;
        }
        if (!ok || value.isEmpty()) return false;
        ++i;
    }
    return true;
}

std::string text(const QString& s) {
    return s.toStdString();
}

// "12.3 [10.1..14.0]"; a value of infinity reads ">run" (never within the run).
std::string spread(const Spread& s, int decimals) {
    auto one = [decimals](double v) {
        if (std::isinf(v)) return std::string(">run");
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
        return std::string(buf);
    };
    return one(s.median) + " [" + one(s.low) + ".." + one(s.high) + "]";
}

struct Verdict {
    bool fed = true;
    bool voucher = true;
};

const char* nameOf(Player p) { return p == Player::Careful ? "careful" : "newcomer"; }

// The landed fish by species: "Карась 41 (median 120 g, max 880 g; 12 under 100 g) 1.85 $ each".
std::string catchLine(const std::vector<RunResult>& runs) {
    std::string out;
    for (const SpeciesShare& s : SpeciesOf(runs)) {
        char buf[256];
        std::snprintf(buf, sizeof buf, "%s%s %d (median %d g, max %d g; %d under %d g) %.2f $ each",
                      out.empty() ? "" : "; ", text(s.species).c_str(), s.count, s.medianWeight, s.maxWeight,
                      s.underSaleWeight, s.saleWeight, s.count ? s.value / s.count : 0.0);
        out += buf;
    }
    return out.empty() ? std::string("none") : out;
}

Verdict report(const WorldPrices& prices, const QString& base, int location, int rods, Player player,
               const std::vector<RunResult>& runs) {
    std::vector<double> fish, onWater, perFish, sold, days, hooked, lost, tooHeavy, food, restock;
    auto perHour = [](double n, const RunResult& r) { return r.gameHours > 0 ? n / r.gameHours : 0; };
    for (const RunResult& r : runs) {
        fish.push_back(r.fishPerHour());
        onWater.push_back(r.fishPerFishingHour());
        perFish.push_back(r.valuePerFish());
        sold.push_back(r.soldPerDay());
        days.push_back(r.hoursToVoucher ? *r.hoursToVoucher / 24 : std::numeric_limits<double>::infinity());
        hooked.push_back(perHour(r.hooked, r));
        lost.push_back(perHour(r.lost(), r));
        tooHeavy.push_back(r.tooHeavy);
        food.push_back(r.foodPerDay());
        restock.push_back(r.gameHours > 0 ? r.restocked * 24 / r.gameHours : 0);
    }
    const Spread sSold = SpreadOf(sold), sDays = SpreadOf(days);
    const double foodGoal = 2 * prices.foodPerDay;
    Verdict v{sSold.median >= foodGoal, sDays.median <= 1.0};
    char head[64];
    std::snprintf(head, sizeof head, "%s loc%d rods %d %s", text(base).c_str(), location, rods, nameOf(player));
    std::printf("%-30s | fish/h %s (on the water %s; hooked/h %s, lost/h %s, let go for want of a net %s)\n",
                head, spread(SpreadOf(fish), 2).c_str(), spread(SpreadOf(onWater), 2).c_str(),
                spread(SpreadOf(hooked), 2).c_str(), spread(SpreadOf(lost), 2).c_str(),
                spread(SpreadOf(tooHeavy), 0).c_str());
    std::printf("%30s | $/fish %s; buyer $/day %s goal >= %.2f (twice the food) %s\n", "",
                spread(SpreadOf(perFish), 2).c_str(), spread(sSold, 2).c_str(), foodGoal, v.fed ? "met" : "SHORT");
    std::printf("%30s | days to voucher %s goal <= 1.00 game day %s\n", "", spread(sDays, 2).c_str(),
                v.voucher ? "met" : "SHORT");
    std::printf("%30s | food $/day %s%s; bait and tackle bought again $/day %s\n", "",
                spread(SpreadOf(food), 2).c_str(), player == Player::Careful ? " (at the best rate)" : "",
                spread(SpreadOf(restock), 2).c_str());
    const CatchSummary c = SummaryOf(runs);
    auto share = [&c](double n) { return c.fish > 0 ? 100 * n / c.fish : 0.0; };
    auto each = [](double value, int n) { return n > 0 ? value / n : 0.0; };
    std::printf("%30s | catch: %s\n", "", catchLine(runs).c_str());
    std::printf("%30s | of the fish: %.0f%% under the sale weight earn nothing; %.0f%% of 500 g and more "
                "(pulled up to land) bring %.0f%% of the money; %.0f%% took over a pit, %.2f $ each "
                "against %.2f $ elsewhere\n",
                "", share(c.underSaleWeight), share(c.heavy), c.value > 0 ? 100 * c.heavyValue / c.value : 0.0,
                share(c.overPit), each(c.overPitValue, c.overPit), each(c.value - c.overPitValue, c.fish - c.overPit));
    std::fflush(stdout);
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Options o;
    if (!parse(app.arguments(), o)) {
        std::fprintf(
            stderr,
            "usage: economy [--seeds N] [--days D] [--rods N,...(1..3)] [--left MONEY] [--game FOLDER]\n");
        return 2;
    }
    // The world's data may be unsound (a DataError) or refuse the first outfit; the copy goes
    // with the unwinding either way.
    try {
        const bench::ProgramCopy copy(o.game);
        const WorldPrices prices = ReadWorldPrices(copy.path());
        const std::vector<int> homeLocations = LocationsOf(QStringLiteral("home"));
        const std::vector<int> otherLocations = LocationsOf(prices.voucherBase);

        std::printf("Seeds 1..%d, %.2g game days a run (a game day is 36 minutes of real time).\n", o.seeds,
                    o.days);
        QStringList outfit;
        for (const QString& item : prices.outfit) outfit << item;
        std::printf("First outfit at home: %s; %lld $ in all.\n", text(outfit.join(QStringLiteral(", "))).c_str(),
                    static_cast<long long>(prices.outfitPrice));
        std::printf("A day's food: %d satiety = %.2f $ at the grocery's best rate (%s, %.2f satiety a dollar).\n",
                    prices.satietyPerDay, prices.foodPerDay, text(prices.foodName).c_str(),
                    prices.satietyPerDollar);
        const double purse = o.left ? *o.left : VoucherGoalPurse(prices);
        std::printf("Cheapest voucher with its fare: %d = day voucher %d + %s %d (%s, %s).\n",
                    prices.voucherWithFare(), prices.voucher, text(prices.transport).c_str(), prices.fare,
                    text(prices.voucherBaseName).c_str(), text(prices.voucherBase).c_str());
        std::printf("Each run starts with %.0f $ after the outfit%s.\n\n", purse,
                    o.left ? "" : " (a day's food short of the voucher with its fare)");

        bool homeMet = true;
        auto place = [&](const QString& base, const std::vector<int>& locations, bool goals) {
            for (int location : locations)
                for (int rods : o.rods)
                    for (Player player : {Player::Newcomer, Player::Careful}) {
                        std::vector<RunResult> runs;
                        for (int seed = 1; seed <= o.seeds; ++seed) {
                            RunSetup setup;
                            setup.programFolder = copy.path();
                            setup.base = base;
                            setup.location = location;
                            setup.rods = rods;
                            setup.gameDays = o.days;
                            setup.seed = static_cast<std::uint64_t>(seed);
                            setup.player = player;
                            setup.moneyAfterOutfit = purse;
                            runs.push_back(Run(setup));
                        }
                        const Verdict v = report(prices, base, location, rods, player, runs);
                        if (goals && rods == 1 && player == Player::Newcomer) homeMet = homeMet && v.fed && v.voucher;
                    }
        };
        place(QStringLiteral("home"), homeLocations, true);
        place(prices.voucherBase, otherLocations, false);
        std::printf("\nThe goals hold for the home pond with the first outfit: %s\n", homeMet ? "yes" : "NO");
        return homeMet ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "economy: %s\n", e.what());
        return 2;
    }
}
