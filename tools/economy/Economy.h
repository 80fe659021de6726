#pragma once
// What the bundled world pays a new player: a careful player with the first outfit the README
// recommends fishes a location for a stretch of game days on the game's own rules (the fishing
// session's timers and the game clock driven in game time, the shop, the backpack, the fish
// buyer), with no screen. The program `economy` prints the figures beside their goals; the
// goals test runs a short stretch of it.
//
// The player: buys the outfit (the rod, reel and bait the README names, the cheapest line and
// hook pack) at the shop of the base he starts from, puts his rods on the water, casts again at
// once wherever a rod waits, leaves a nibble alone (the outfit's bottom rig hooks the fish
// itself), answers a fish on another rod before its slack line breaks, plays each fish (reels
// a small one in, pulls a heavier one closer and reels it in, nets one of a kilogram and more
// when he has a landing net; without one he lets it go by leaving the water and coming back),
// sells every catch to the fish buyer at once and buys bait and tackle again at the base's shop
// when something runs out. His food is counted at the grocery's cheapest satiety for the money.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace sw::economy {

// The prices the figures are judged against, read from the loaded world.
struct WorldPrices {
    // The grocery's food that gives the most satiety for the money, and what the satiety a game
    // day takes (24 hours of the clock's hourly drop) costs at its rate.
    QString foodName;
    double satietyPerDollar = 0;
    std::int32_t satietyPerDay = 0;
    double foodPerDay = 0;
    // The cheapest stay at another base: a day's voucher with the cheaper public transport's fare
    // (a base that is the player's own house needs no voucher and is left out).
    QString voucherBase;      // its map folder
    QString voucherBaseName;  // its display name
    QString transport;        // "plane" or "train"
    std::int32_t voucher = 0;
    std::int32_t fare = 0;
    std::int32_t voucherWithFare() const { return voucher + fare; }
    // The first outfit at the home shop: "<item> <price>" for each, and what they cost together.
    std::vector<QString> outfit;
    std::int64_t outfitPrice = 0;
};

// The base and location a run fishes, and how.
struct RunSetup {
    QString programFolder;  // a program folder the game may write into (a copy of the build's)
    QString base = QStringLiteral("home");
    std::int32_t location = 1;
    std::int32_t rods = 1;  // sets of the first outfit, bought at home, each a rod on the water
    double gameDays = 3;
    std::uint64_t seed = 1;  // the game's dice and the player's choice of where to cast
    // The money the player has left once the outfit is bought, in place of what the start money
    // leaves of the outfit's price (a player who bought more than the outfit).
    std::optional<double> moneyAfterOutfit;
};

struct RunResult {
    double gameHours = 0;
    double moneyAfterOutfit = 0;  // what buying the outfit left of the start money
    std::int32_t hooked = 0;      // fish that took the bait and were on
    std::int32_t landed = 0;      // fish that went into the keepnet
    std::int32_t tooHeavy = 0;    // fish of a kilogram and more let go for want of a landing net
    double sold = 0;              // money the fish buyer paid
    double restocked = 0;         // money spent on bait and tackle after the outfit
    // Game hours until the money, less the food eaten so far at the cheapest rate, first reached
    // the cheapest voucher with its fare; none when it did not within the run.
    std::optional<double> hoursToVoucher;

    double fishPerHour() const { return gameHours > 0 ? landed / gameHours : 0; }
    double soldPerDay() const { return gameHours > 0 ? sold * 24 / gameHours : 0; }
};

// Loads the world from `programFolder` into the game state and reads its prices (the state is
// left loaded). Throws what the loader throws.
WorldPrices ReadWorldPrices(const QString& programFolder);

// One run from a fresh start of the game (the state is reset and the world loaded anew); the
// game's random source and clock are replaced for the run and put back after it.
RunResult Run(const RunSetup& setup);

// The numbers of a base's locations, in the order of its map (after ReadWorldPrices).
std::vector<std::int32_t> LocationsOf(const QString& base);

// The figures of several runs of one place: the median and the range over the runs.
struct Spread {
    double median = 0;
    double low = 0;
    double high = 0;
};
Spread SpreadOf(std::vector<double> values);

}  // namespace sw::economy
