// economy [--seeds N] [--days D] [--rods N,...] [--left MONEY] [--game FOLDER]
// Plays the bundled world's rules with no screen (Economy.h says how the player plays) at every
// location of the home pond and of the base with the cheapest voucher, each with a fixed set of
// seeds, and prints each figure beside its goal: the median and the range over the seeds. MONEY
// is what the player has left after the outfit in place of what the start money leaves. Runs on
// a copy of the program folder (the build's own, or FOLDER). Exit status 1 when the home pond
// misses a goal with the first outfit, 2 for a wrong command line or a world that cannot be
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

Verdict report(const WorldPrices& prices, const QString& base, int location, int rods,
               const std::vector<RunResult>& runs) {
    std::vector<double> fish, sold, days, hooked, tooHeavy, restock;
    for (const RunResult& r : runs) {
        fish.push_back(r.fishPerHour());
        sold.push_back(r.soldPerDay());
        days.push_back(r.hoursToVoucher ? *r.hoursToVoucher / 24 : std::numeric_limits<double>::infinity());
        hooked.push_back(r.gameHours > 0 ? r.hooked / r.gameHours : 0);
        tooHeavy.push_back(r.tooHeavy);
        restock.push_back(r.gameHours > 0 ? r.restocked * 24 / r.gameHours : 0);
    }
    const Spread sSold = SpreadOf(sold), sDays = SpreadOf(days);
    const double foodGoal = 2 * prices.foodPerDay;
    Verdict v{sSold.median >= foodGoal, sDays.median <= 1.0};
    std::printf("%-12s loc%-2d rods %d | fish/h %-18s (hooked/h %s, let go for want of a net %s)\n",
                text(base).c_str(), location, rods, spread(SpreadOf(fish), 2).c_str(),
                spread(SpreadOf(hooked), 2).c_str(), spread(SpreadOf(tooHeavy), 0).c_str());
    std::printf("%21s | buyer $/day %-22s goal >= %.2f (twice the food) %s\n", "", spread(sSold, 2).c_str(),
                foodGoal, v.fed ? "met" : "SHORT");
    std::printf("%21s | days to voucher %-18s goal <= 1.00 game day %s\n", "", spread(sDays, 2).c_str(),
                v.voucher ? "met" : "SHORT");
    std::printf("%21s | bait and tackle bought again $/day %s; money after the outfit %.0f $\n", "",
                spread(SpreadOf(restock), 2).c_str(), runs.empty() ? 0.0 : runs.front().moneyAfterOutfit);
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
        std::printf("Cheapest voucher with its fare: %d = day voucher %d + %s %d (%s, %s).\n\n",
                    prices.voucherWithFare(), prices.voucher, text(prices.transport).c_str(), prices.fare,
                    text(prices.voucherBaseName).c_str(), text(prices.voucherBase).c_str());

        bool homeMet = true;
        auto place = [&](const QString& base, const std::vector<int>& locations, bool goals) {
            for (int location : locations)
                for (int rods : o.rods) {
                    std::vector<RunResult> runs;
                    for (int seed = 1; seed <= o.seeds; ++seed) {
                        RunSetup setup;
                        setup.programFolder = copy.path();
                        setup.base = base;
                        setup.location = location;
                        setup.rods = rods;
                        setup.gameDays = o.days;
                        setup.seed = static_cast<std::uint64_t>(seed);
                        setup.moneyAfterOutfit = o.left;
                        runs.push_back(Run(setup));
                    }
                    const Verdict v = report(prices, base, location, rods, runs);
                    if (goals && rods == 1) homeMet = homeMet && v.fed && v.voucher;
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
