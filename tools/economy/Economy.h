#pragma once
// What the bundled world pays a new player: a player with the first outfit the README
// recommends fishes a location for a stretch of game days on the game's own rules (the fishing
// session's timers and the game clock driven in game time, the shop, the backpack, the fish
// buyer, the grocery and the bar), with no screen. The program `economy` prints the figures
// beside their goals; the goals test runs a short stretch of it.
//
// Both players buy the outfit (the rod, reel and bait the README names, the cheapest line and
// hook pack) at the shop of the base they start from, put their rods on the water and leave a
// nibble alone (the outfit's bottom rig hooks the fish itself). Neither owns a landing net: a
// fish of a kilogram and more that reaches the bank is let go.
//
// The newcomer plays as a player new to the game does, by the README and by what the screen
// shows. He looks at the water every half to one and a half seconds and now and then looks
// away for a few seconds; he sees the rings at a rod's line dot, the dot itself, the rod bent
// by a fish, the tension bars, the status line, the keepnet window and the satiety bar, and
// nothing the screen does not show (not the fish's weight). He clicks the water around its
// middle. When a rod bends he holds G to reel in; when the dot stops coming nearer he pulls up
// with H for a moment and reels again; he lets go of a key whose bar nears the red; a fish that
// waits at the bank for the net he lets go, and one that has not come in after minutes too.
// He casts again when the keepnet he was shown is closed, when a fish is lost, when the rings
// at a dot stop without the rod bending, and after a long quiet spell. He walks to the base's
// shop when the status line tells of lost tackle or no bait, to the fish buyer when ten fish
// went into the keepnet since his last sale (and sells whenever he is at the base), and eats
// when the satiety bar runs out (where the hunger reminder starts): from his provisions, else
// at the grocery in its hours (its best food for the money, enough to fill him) or at the bar's
// prices when it is shut. Every walk, window and meal takes the real time it takes a player,
// and the game's clock runs on meanwhile. What he has not sold when the run ends he sells then.
//
// The careful player is the measure's first player, kept beside him as the bound the rules
// allow: he reads the game's state every 50 ms, knows a fish's weight before it lands (he
// pulls up only a fish of 500 g and more, and only as far as the bank needs), lets a fish go
// at once, casts again at the next tick, sells every fish the moment it lands without leaving
// the water, and counts his food at the grocery's best rate at any hour.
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

enum class Player { Newcomer, Careful };

// The base and location a run fishes, and how.
struct RunSetup {
    QString programFolder;  // a program folder the game may write into (a copy of the build's)
    QString base = QStringLiteral("home");
    std::int32_t location = 1;
    std::int32_t rods = 1;  // sets of the first outfit, bought at home, each a rod on the water
    double gameDays = 3;
    std::uint64_t seed = 1;  // the game's dice and the player's own (where he casts, his pace)
    Player player = Player::Newcomer;
    // The money the player has left once the outfit is bought, in place of what the start money
    // leaves of the outfit's price (a player who bought more than the outfit).
    std::optional<double> moneyAfterOutfit;
};

// One landed fish, with its species' terms at the fish buyer.
struct Catch {
    QString species;
    std::int32_t weight = 0;      // grams
    std::int32_t saleWeight = 0;  // the buyer takes it from this weight on
    std::int32_t priceUnit = 0;   // grams
    std::int32_t price = 0;       // money per whole price unit
    bool overPit = false;         // the rod lay over a pit when the fish took
    double value = 0;             // what the buyer pays for it: nothing under the sale weight
};

struct RunResult {
    double gameHours = 0;
    double fishingHours = 0;      // game hours with a rod on the water that can take a fish
    double moneyAfterOutfit = 0;  // what buying the outfit left of the start money
    std::int32_t hooked = 0;      // fish that took the bait and were on
    std::int32_t landed = 0;      // fish that went into the keepnet
    std::int32_t tooHeavy = 0;    // fish of a kilogram and more let go for want of a landing net
    double sold = 0;              // money the fish buyer paid (the newcomer's last catch sold at the end)
    double restocked = 0;         // money spent on bait and tackle after the outfit
    double food = 0;              // money the newcomer spent on food; the careful player's at the best rate
    std::vector<Catch> catches;
    // Game hours until the money, less the food eaten so far, first reached the cheapest voucher
    // with its fare; none when it did not within the run. At hour 0 when the purse already paid it.
    std::optional<double> hoursToVoucher;

    // Fish hooked that neither landed nor were let go: came off, broke the line or the rod.
    std::int32_t lost() const { return hooked - landed - tooHeavy; }
    double fishPerHour() const { return gameHours > 0 ? landed / gameHours : 0; }
    double fishPerFishingHour() const { return fishingHours > 0 ? landed / fishingHours : 0; }
    double soldPerDay() const { return gameHours > 0 ? sold * 24 / gameHours : 0; }
    double foodPerDay() const { return gameHours > 0 ? food * 24 / gameHours : 0; }
    double valuePerFish() const { return landed > 0 ? sold / landed : 0; }
};

// The purse the voucher goal starts from, once the outfit is bought: a day's food at the
// grocery's best rate short of the cheapest voucher with its fare. The start money leaves more
// than the trip costs; from this purse only what the catch earns beyond the food pays for it.
double VoucherGoalPurse(const WorldPrices& prices);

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

// The landed fish of several runs by species, the most caught first.
struct SpeciesShare {
    QString species;
    std::int32_t count = 0;
    std::int32_t underSaleWeight = 0;  // of `count`
    std::int32_t saleWeight = 0;
    std::int32_t medianWeight = 0;
    std::int32_t maxWeight = 0;
    double value = 0;  // the buyer's money for all of them
};
std::vector<SpeciesShare> SpeciesOf(const std::vector<RunResult>& runs);

// Where the money of several runs' catches comes from.
struct CatchSummary {
    std::int32_t fish = 0;
    double value = 0;
    std::int32_t underSaleWeight = 0;  // they earn nothing
    std::int32_t heavy = 0;            // of the weight the retrieve brings in only after a pull-up
    double heavyValue = 0;
    std::int32_t overPit = 0;          // a pit takes a weight pass off: heavier fish
    double overPitValue = 0;
};
CatchSummary SummaryOf(const std::vector<RunResult>& runs);

}  // namespace sw::economy
