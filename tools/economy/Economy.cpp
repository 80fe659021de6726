#include "Economy.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <stdexcept>

#include "base/BarMenuLogic.h"
#include "base/BazaLogic.h"
#include "base/Provisions.h"
#include "catch/FishBuyer.h"
#include "catch/Keepnet.h"
#include "fishing/Fight.h"
#include "fishing/FishingCommon.h"
#include "fishing/SceneInput.h"
#include "fishing/SceneModel.h"
#include "fishing/SceneTimers.h"
#include "platform/Clock.h"
#include "platform/GameEvents.h"
#include "platform/GameTimers.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "profiles/Profiles.h"
#include "records/ClassMap.h"
#include "startup/Loader.h"
#include "state/BiteState.h"
#include "state/CatalogState.h"
#include "state/CatchState.h"
#include "state/GameState.h"
#include "state/GroundbaitState.h"
#include "state/InventoryState.h"
#include "state/KeepnetState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/ProvisionsState.h"
#include "state/SceneControlState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"
#include "state/TravelState.h"
#include "state/WorldState.h"
#include "tackle/Inventory.h"
#include "tackle/Shop.h"
#include "tackle/TackleLinks.h"
#include "travel/BaseMap.h"
#include "travel/Trip.h"
#include "world/GameClock.h"

namespace sw::economy {
namespace {

// The first outfit as the README names it; its line and hook pack are the shop's cheapest.
const QString kRod = QStringLiteral("Бамбуковая удочка");
const QString kReel = QStringLiteral("Нева 1000");
const QString kBait = QStringLiteral("Червь");
const QString kHome = QStringLiteral("home");
const QString kProfile = QStringLiteral("economy");

// Real time of one game hour while the clock runs at its normal pace (six ten-minute steps).
constexpr std::int64_t kGameHourMs = 6 * std::int64_t{GameClock::kNormalInterval};
constexpr std::int32_t kStepMs = SceneLogic::kFramePeriod;
// A stay the measurement never uses up: a run at another base is not sent home.
constexpr std::int32_t kEndlessStay = 1000000;
// What each rod beyond the first is bought on: more than any outfit costs.
constexpr double kLoanPerExtraRod = 1000;

// The game's dice and clock for one run; both are put back when it ends. The clock follows the
// run's game time, so the game's reseeds mix in what they would on a real evening.
class RunWorld {
public:
    explicit RunWorld(std::uint64_t seed)
        : previousRandom_(setRandomSource(std::make_unique<SeededRandom>(seed))) {
        auto c = std::make_unique<FixedClock>(start());
        clock_ = c.get();
        previousClock_ = setClock(std::move(c));
    }
    ~RunWorld() {
        setRandomSource(std::move(previousRandom_));
        setClock(std::move(previousClock_));
    }
    RunWorld(const RunWorld&) = delete;
    RunWorld& operator=(const RunWorld&) = delete;
    void at(std::int64_t ms) { clock_->set(start().addMSecs(ms)); }

private:
    static QDateTime start() { return QDateTime(QDate(2024, 6, 1), QTime(18, 0)); }
    std::unique_ptr<RandomSource> previousRandom_;
    std::unique_ptr<Clock> previousClock_;
    FixedClock* clock_ = nullptr;
};

void loadWorld(const QString& programFolder) {
    setProgramFolder(programFolder);
    resetGameState();
    LoadResurse::LoadAllResources();
}

WorldPrices pricesOfLoadedWorld() {
    const auto& catalog = catalogState();
    const auto& world = worldState();
    WorldPrices p;
    p.satietyPerDay = 24 * GameClock::kNeedsDropPerHour;
    for (std::size_t i = 1; i < catalog.FoodCatalog.size(); ++i) {
        const FoodItem& f = catalog.FoodCatalog[i];
        if (f.Price <= 0) continue;
        const double rate = static_cast<double>(f.Satiety) * f.Portions / f.Price;
        if (rate > p.satietyPerDollar) {
            p.satietyPerDollar = rate;
            p.foodName = f.Name;
        }
    }
    if (p.satietyPerDollar <= 0) throw std::runtime_error("the grocery sells no food");
    p.foodPerDay = p.satietyPerDay / p.satietyPerDollar;

    std::int32_t best = -1;
    for (std::size_t r = 1; r < world.Regions.size(); ++r) {
        const RegionEntry& region = world.Regions[r];
        for (std::size_t m = 1; m < region.Maps.size(); ++m) {
            const RegionMap& base = region.Maps[m];
            if (Trip::IsOwnHouseBase(base.MapFolder)) continue;
            for (const QString& transport : {QStringLiteral("train"), QStringLiteral("plane")}) {
                const std::int32_t voucher = Trip::VoucherPrice(base.Price, 1, 0);
                const std::int32_t fare = Trip::Fare(transport, base.Distance);
                if (best >= 0 && voucher + fare >= best) continue;
                best = voucher + fare;
                p.voucherBase = base.MapFolder;
                p.voucherBaseName = base.Name;
                p.transport = transport;
                p.voucher = voucher;
                p.fare = fare;
            }
        }
    }
    if (best < 0) throw std::runtime_error("no region lists a base with vouchers");
    return p;
}

// --- The shop and the backpack -------------------------------------------------------------

enum class Part { Rod, Line, Hook, Reel, Bait };
constexpr std::array<Part, 4> kRodParts{Part::Line, Part::Hook, Part::Reel, Part::Bait};

struct PartInfo {
    const char* category;  // the shop's
    const char* tab;       // the backpack's
    const QString* name;   // the README's item, or none for the cheapest of the category
};

PartInfo infoOf(Part p) {
    switch (p) {
        case Part::Rod: return {"speen", "", &kRod};
        case Part::Line: return {"leska", "leska", nullptr};
        case Part::Hook: return {"hook", "hook", nullptr};
        case Part::Reel: return {"akses", "kat", &kReel};
        case Part::Bait: return {"prof", "prof", &kBait};
    }
    return {};
}

ShopLogic::ShopRow shopRow(Part p) {
    const PartInfo info = infoOf(p);
    std::optional<ShopLogic::ShopRow> found;
    for (const ShopLogic::ShopRow& row : ShopLogic::Listing(QString::fromLatin1(info.category))) {
        if (info.name ? row.text == *info.name : (!found || ShopLogic::Price(row) < ShopLogic::Price(*found)))
            found = row;
        if (found && info.name) break;
    }
    if (!found)
        throw std::runtime_error("the shop does not sell " +
                                 (info.name ? info.name->toStdString() : std::string(info.category)));
    return *found;
}

bool buy(Part p) { return ShopLogic::Buy(shopRow(p)) == ShopLogic::Outcome::Bought; }

// Mounts the newest unmounted item of the part's backpack tab on rod `rod`.
bool mount(std::int32_t rod, Part p) {
    InventoryLogic::Activate();
    if (!InventoryLogic::ChooseRod(rod - 1).chosen) return false;
    const auto view = InventoryLogic::OpenTab(QString::fromLatin1(infoOf(p).tab));
    if (view.rows.empty()) return false;
    return InventoryLogic::UseItem(view.rows.back().serial) == InventoryLogic::UseResult::Redraw;
}

bool hasPart(const ClassSpin& rod, Part p) {
    switch (p) {
        case Part::Line: return rod.SpLeska != 0 && TackleLinks::LineIndexOf(rod.SpLeska) != 0;
        case Part::Hook: return rod.SpHook != 0 && TackleLinks::HookIndexOf(rod.SpHook) != 0;
        case Part::Reel: return rod.SpKatushka != 0 && TackleLinks::ReelIndexOf(rod.SpKatushka) != 0;
        case Part::Bait: return rod.SpProfit != 0 && TackleLinks::ProfitIndexOf(rod.SpProfit) != 0;
        case Part::Rod: return true;
    }
    return true;
}

bool complete(const ClassSpin& rod) {
    return std::all_of(kRodParts.begin(), kRodParts.end(), [&](Part p) { return hasPart(rod, p); });
}

// Buys and mounts what the player's rods lack, and rods up to `rods`; false when the money ran
// out first.
bool fitOut(std::int32_t rods) {
    auto& tackle = tackleState();
    while (tackle.SpinCount < rods)
        if (!buy(Part::Rod)) return false;
    for (std::int32_t r = 1; r <= tackle.SpinCount; ++r)
        for (Part p : kRodParts) {
            if (hasPart(tackle.Spins[static_cast<std::size_t>(r)], p)) continue;
            if (!buy(p) || !mount(r, p)) return false;
        }
    InventoryLogic::Hide();
    return true;
}

// --- The water ------------------------------------------------------------------------------

// A run on the water: the game driven in 50 ms steps of game time, and the accounts both
// players keep. A player says what he does before each step (act) and sees what it left.
class Session {
public:
    Session(const RunSetup& setup, const WorldPrices& prices, double loan, RunWorld& world, RunResult& result)
        : setup_(setup), prices_(prices), loan_(loan), world_(world), result_(result),
          dice_(setup.seed ^ 0x9e3779b97f4a7c15ULL), scheduler_(SceneLogic::Timers()) {
        scheduler_.add(GameClock::Timers());
    }
    virtual ~Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void Play() {
        enterWater();
        checkVoucher();
        const auto end = static_cast<std::int64_t>(std::llround(setup_.gameDays * 24 * kGameHourMs));
        while (scheduler_.now() < end) {
            act();
            world_.at(scheduler_.now() + kStepMs);
            scheduler_.Advance(kStepMs);
            afterStep();
        }
        finish();
        result_.gameHours = static_cast<double>(scheduler_.now()) / kGameHourMs;
    }

protected:
    // What the player does before the next 50 ms of the game, and after the last one.
    virtual void act() = 0;
    virtual void finish() {}
    // Fish went into the keepnet in the step just run.
    virtual void landed() {}
    // The food eaten by `hours` that the purse has not paid yet.
    virtual double foodOwed(double hours) const = 0;

    std::int64_t now() const { return scheduler_.now(); }
    ClassSpin* activeRod() { return fishing::rodAt(tackleState().CurSpin); }

    std::int32_t activeSlot() const {
        for (std::int32_t s = 1; s <= 3; ++s)
            if (SceneLogic::SlotRod(s) != 0 && SceneLogic::SlotRod(s) == tackleState().CurSpin) return s;
        return 0;
    }

    void enterWater() {
        if (BaseMap::EnterLocation(setup_.location) != BaseMap::EnterResult::Entered)
            throw std::runtime_error("location " + std::to_string(setup_.location) + " of " +
                                     setup_.base.toStdString() + " cannot be entered");
        inventoryState().InventoryFromScene = true;
        auto& tackle = tackleState();
        for (std::int32_t r = 1; r <= tackle.SpinCount && tackle.SpinsInWater < 3; ++r) {
            InventoryLogic::Activate();
            const bool chosen = InventoryLogic::ChooseRod(r - 1).chosen;
            if (chosen && complete(tackle.Spins[static_cast<std::size_t>(r)])) InventoryLogic::PutRodOnWater();
        }
        InventoryLogic::Hide();
        wasOn_.fill(false);
    }

    void leaveWater() {
        letGo();
        SceneLogic::LeaveLocation();
    }

    // At the base's shop: what the rods lack, and rods up to the run's number.
    void buyTackle() {
        const double before = playerState().Money;
        fitOut(setup_.rods);
        result_.restocked += before - playerState().Money;
    }

    // The fish buyer takes what he pays for.
    void sellCatch() {
        const double before = playerState().Money;
        GameFunc::SellToBuyer();
        result_.sold += playerState().Money - before;
    }

    // Keys of the active rod, as the player holds them.
    void letGo() {
        const auto& keys = keyState();
        if (ClassSpin* rod = activeRod()) {
            if (rod->SpProvodkaEnabled) SceneLogic::KeyUp(keys.KeyProvodka);
            if (rod->SpPodtyazhkaEnabled) SceneLogic::KeyUp(keys.KeyPodtyazhka);
        }
    }
    void holdReel(ClassSpin& rod) {
        const auto& keys = keyState();
        if (rod.SpPodtyazhkaEnabled) SceneLogic::KeyUp(keys.KeyPodtyazhka);
        if (!rod.SpProvodkaEnabled) SceneLogic::KeyDown(keys.KeyProvodka);
    }
    void holdPull(ClassSpin& rod) {
        const auto& keys = keyState();
        if (rod.SpProvodkaEnabled) SceneLogic::KeyUp(keys.KeyProvodka);
        if (!rod.SpPodtyazhkaEnabled) SceneLogic::KeyDown(keys.KeyPodtyazhka);
    }

    const RunSetup& setup_;
    const WorldPrices& prices_;
    const double loan_;  // lent for the rods beyond the first; the player's own money is what exceeds it
    RunWorld& world_;
    RunResult& result_;
    std::mt19937_64 dice_;  // the player's own: where he casts, his pace

private:
    // A rod on the water that a fish can take, or that has one.
    static bool live(const ClassSpin& rod) {
        return rod.SpInWater && (rod.SpeenReset || rod.SpKlevEnabled || rod.MainKlevEnabled || rod.FishInHOOK);
    }

    void afterStep() {
        auto& keepnet = keepnetState();
        bool fishing = false;
        for (std::int32_t s = 1; s <= 3; ++s) {
            const auto slot = static_cast<std::size_t>(s);
            if (SceneLogic::SlotRod(s) == 0) {
                wasOn_[slot] = false;
                continue;
            }
            const ClassSpin& rod = SceneLogic::SlotSpin(s);
            fishing = fishing || live(rod);
            if (rod.FishInHOOK && !wasOn_[slot]) {
                ++result_.hooked;
                overPit_[slot] = rod.TypeDno == QLatin1String("yama");
            }
            wasOn_[slot] = rod.FishInHOOK;
        }
        if (fishing) result_.fishingHours += static_cast<double>(kStepMs) / kGameHourMs;
        if (keepnet.TotalFishCaught != caught_) {
            const auto added = static_cast<std::int32_t>(keepnet.TotalFishCaught - caught_);
            caught_ = keepnet.TotalFishCaught;
            result_.landed += added;
            // The newest entries are the fish just landed.
            for (std::int32_t i = std::max(1, keepnet.UlovCount - added + 1); i <= keepnet.UlovCount; ++i) {
                if (static_cast<std::size_t>(i) >= keepnet.UlovFish.size()) break;
                const HookedFish& f = keepnet.UlovFish[static_cast<std::size_t>(i)];
                // Only the active rod's fish is played, so the retrieve or the net landed it there.
                result_.catches.push_back({f.SpeciesName, f.Weight, f.ProcOcenka, f.Stavka, f.Cena,
                                           overPit_[static_cast<std::size_t>(activeSlot())],
                                           static_cast<double>(BuyerPrice(f))});
            }
            landed();
        }
        checkVoucher();
    }

    void checkVoucher() {
        if (result_.hoursToVoucher) return;
        const double hours = static_cast<double>(scheduler_.now()) / kGameHourMs;
        if (playerState().Money - foodOwed(hours) - loan_ >= prices_.voucherWithFare()) result_.hoursToVoucher = hours;
    }

    Scheduler scheduler_;
    std::array<bool, 4> wasOn_{};
    std::array<bool, 4> overPit_{};  // the rod of the slot lay over a pit when its fish took
    decltype(KeepnetState::TotalFishCaught) caught_ = 0;
};

// The careful player (Economy.h): the bound of what the rules give.
class CarefulPlayer final : public Session {
public:
    using Session::Session;

private:
    void act() override {
        if (answerOtherRods()) return;
        ClassSpin* active = activeRod();
        if (active && active->FishInHOOK) {
            const HookedFish* fish = fishing::fishOf(*active);
            if (!fish) throw std::runtime_error("a rod holds a fish but stands in no slot");
            fight(*active, *fish);
            return;
        }
        letGo();
        phase_ = Phase::Pull;
        reelResting_ = false;
        if (active && active->SpAnimBlock) return;  // a cast in flight
        for (std::int32_t s = 1; s <= 3; ++s)
            if (SceneLogic::SlotSpin(s).FishInHOOK) {
                SceneLogic::SelectSlot(s);
                return;
            }
        for (std::int32_t s = 1; s <= 3; ++s) {
            if (SceneLogic::SlotRod(s) == 0 || !waitsForCast(SceneLogic::SlotSpin(s))) continue;
            if (!complete(SceneLogic::SlotSpin(s)) || SceneLogic::SlotSpin(s).SpeenBroken) {
                if (broke_) continue;  // no money for it: the other rods fish on
                restockOrGiveUp();
                return;
            }
            SceneLogic::SelectSlot(s);
            cast();
            return;
        }
        // Rods left ashore since the last visit to the shop (none on the water at all).
        if (tackleState().SpinsInWater == 0 && !broke_) restockOrGiveUp();
    }

    void landed() override { sellCatch(); }
    double foodOwed(double hours) const override { return prices_.foodPerDay * hours / 24; }

    void restockOrGiveUp() {
        leaveWater();
        buyTackle();
        enterWater();
        phase_ = Phase::Pull;
        if (tackleState().SpinsInWater == 0) broke_ = true;  // nothing to fish with, no money for it
    }

    // A fish on a rod that is not the active one breaks free unless its slot is chosen within the
    // slack-line timer's period: the player chooses it and goes back to the fish he was playing.
    bool answerOtherRods() {
        auto& scene = sceneModel();
        for (std::int32_t s = 1; s <= 3; ++s) {
            if (!scene.DeathForEnabled[static_cast<std::size_t>(s)]) continue;
            ClassSpin* active = activeRod();
            if (active && active->SpAnimBlock && !active->SpPodtyazhkaEnabled) return true;  // a cast flies
            const std::int32_t back = active && active->FishInHOOK ? activeSlot() : 0;
            letGo();
            SceneLogic::SelectSlot(s);
            if (back != 0) SceneLogic::SelectSlot(back);
            return true;
        }
        return false;
    }

    void fight(ClassSpin& rod, const HookedFish& fish) {
        const std::int32_t w = fish.Weight;
        if (w >= Fight::LandingNetWeight) {
            if (!tackleState().HasLandingNet) {
                ++result_.tooHeavy;
                leaveWater();
                enterWater();
                phase_ = Phase::Pull;
                return;
            }
            if (rod.SpCurSecY == 1) {
                letGo();
                if (!sceneControlState().LandingNetOn) SceneLogic::KeyDown(keyState().KeyPodsak);
                return;
            }
        }
        // The reel's tension: rest before the red zone, reel again once it has fallen back.
        if (rod.SummaPlusKatushka + 2 * rod.WhatPlusKatushka >= Fight::RedZone) reelResting_ = true;
        if (rod.SummaPlusKatushka < Fight::RedZone / 2) reelResting_ = false;
        if (w < Fight::PullUpWeight) {
            if (reelResting_)
                letGo();
            else
                holdReel(rod);
            return;
        }
        // A heavier fish: pull it until the credit carries it to the bank, then reel it in.
        const std::int32_t distance = std::max(0, fishing::water().MinTop - rod.SpPoplY);
        const bool rodStrained = rod.SummaPlusProvodka + 2 * rod.WhatPlusProvodka >= Fight::RedZone;
        if (phase_ == Phase::Pull && (rod.TimeEnabProvodka > distance || rodStrained)) phase_ = Phase::Reel;
        if (phase_ == Phase::Reel && rod.TimeEnabProvodka <= 0)
            phase_ = rodStrained ? Phase::Rest : Phase::Pull;
        if (phase_ == Phase::Rest && !rodStrained) phase_ = Phase::Pull;
        if (phase_ == Phase::Pull)
            holdPull(rod);
        else if (phase_ == Phase::Reel && !reelResting_)
            holdReel(rod);
        else
            letGo();
    }

    static bool waitsForCast(const ClassSpin& rod) {
        return rod.SpInWater && !rod.SpeenReset && !rod.SpAnimBlock && !rod.FishInHOOK && !rod.SpKlevEnabled &&
               !rod.MainKlevEnabled && !rod.SpProvodkaEnabled && !rod.SpPodtyazhkaEnabled;
    }

    // Anywhere on the water.
    void cast() {
        const fishing::Water w = fishing::water();
        std::uniform_real_distribution<double> x(w.MinLeft + 5, w.MaxLeft - 5);
        std::uniform_real_distribution<double> y(w.MaxTop + 5, w.MinTop - 5);
        SceneLogic::WaterMouseDown(x(dice_), y(dice_));
    }

    enum class Phase { Pull, Reel, Rest };
    Phase phase_ = Phase::Pull;
    bool reelResting_ = false;
    bool broke_ = false;
};

// The newcomer (Economy.h). His pace is in real milliseconds: a game hour is 90 s of them.
class Newcomer final : public Session {
public:
    Newcomer(const RunSetup& setup, const WorldPrices& prices, double loan, RunWorld& world, RunResult& result)
        : Session(setup, prices, loan, world, result),
          statusLine_(QObject::connect(&events(), &GameEvents::statusLine, [this](const QString& text) { read(text); })) {}
    ~Newcomer() override { QObject::disconnect(statusLine_); }
    Newcomer(const Newcomer&) = delete;
    Newcomer& operator=(const Newcomer&) = delete;

private:
    // Between two looks at the water, and now and then a look away (the clock, the chat, the
    // room).
    static constexpr std::int32_t kGlanceMin = 500;
    static constexpr std::int32_t kGlanceMax = 1500;
    static constexpr std::int32_t kLookAwayOneIn = 5;
    static constexpr std::int32_t kLookAwayMin = 4000;
    static constexpr std::int32_t kLookAwayMax = 15000;
    // Playing a fish he watches it closely.
    static constexpr std::int32_t kFightGlance = 300;
    // The dot came no nearer the bank for this long: he pulls up, for this long at most.
    static constexpr std::int32_t kStall = 1000;
    static constexpr std::int32_t kPull = 1500;
    // A fish that has not come in after this long is let go.
    static constexpr std::int32_t kGiveUp = 300000;
    // A bar this full (of its 163) makes him let go of its key; he takes it again at the lower.
    static constexpr double kBarHigh = 110;
    static constexpr double kBarLow = 55;
    // A cast swings for a second after the click; he watches it land.
    static constexpr std::int32_t kSwing = 1200;
    // The splash of a cast lands a second after the click; rings later than this are a fish's.
    static constexpr std::int32_t kSplash = 1500;
    // Rings at a dot that stopped this long ago without the rod bending: the fish has left.
    static constexpr std::int32_t kRingsGone = 3000;
    // Nothing at a dot for this long: he casts again.
    static constexpr std::int32_t kQuiet = 180000;
    // The keepnet window that opens after each fish: he reads it and closes it.
    static constexpr std::int32_t kKeepnet = 6000;
    // Off the water: to the hub and back, on the base map, the backpack, the rod on the water.
    static constexpr std::int32_t kToBaseAndBack = 30000;
    static constexpr std::int32_t kShop = 40000;     // choosing, buying and mounting tackle
    static constexpr std::int32_t kBuyer = 10000;    // the scales, the sale, the list
    static constexpr std::int32_t kGrocery = 20000;  // buying food and eating it
    static constexpr std::int32_t kBar = 25000;      // the bar, its menu, the dishes
    static constexpr std::int32_t kProvisions = 6000;  // eating at the water (a click on the needs bars)
    // A fish at the bank that the retrieve does not land: the net key, then off to the base map
    // and back on the water without it.
    static constexpr std::int32_t kLetGo = 12000;
    // The keepnet holds this many fish more since his last sale: he takes them to the buyer.
    static constexpr std::int32_t kSellAfter = 10;
    // He fills up to this satiety.
    static constexpr std::int32_t kFull = 80;

    struct RodView {
        bool bent = false;       // the rod picture shows a fish on
        bool answered = false;   // he chose it while playing another fish
        bool needsCast = true;   // he thinks it waits for a cast
        std::int64_t castAt = -1;
        std::int64_t lastRings = -1;
    };
    enum class Hand { Off, Reel, Rest, Pull };

    void act() override {
        see();
        const std::int64_t t = now();
        if (t < busyUntil_) return;
        if (away_) comeBack();
        if (t < nextLook_) return;
        if (hand_ != Hand::Off)
            playFish();
        else
            look();
    }

    void landed() override { ++sinceSale_; }
    double foodOwed(double) const override { return 0; }  // paid when eaten

    void finish() override {
        letGo();
        sellCatch();  // what he has not sold yet, as he will
    }

    // --- What the screen shows -----------------------------------------------------------------

    // Every bent picture, the lightest fish's too, reads as bent at a glance without sound (the
    // painter draws it so and the art tests hold it), so he sees any of them on his next look.
    static bool bentRod(std::int32_t slot) {
        const sw::RodSlotPicture& pic = sceneModel().SpeenPic[static_cast<std::size_t>(slot)];
        return pic.Visible && pic.Picture.startsWith(QLatin1String("SpIzgib"));
    }

    // Rings spreading around the line dot of the slot.
    static bool ringsAt(std::int32_t slot) {
        const sw::LineDot& dot = sceneModel().Sled[static_cast<std::size_t>(slot)];
        if (!dot.Visible) return false;
        for (const sw::RippleRing& ring : groundbaitState().RippleRings) {
            if (!ring.Visible) continue;
            const std::int32_t cx = ring.Left + ring.Width / 2;
            const std::int32_t cy = ring.Top + ring.Height / 2;
            if (std::abs(cx - dot.Left) <= 20 && std::abs(cy - dot.Top) <= 20) return true;
        }
        return false;
    }

    // Every step: the rings and the bend catch his eye.
    void see() {
        const std::int64_t t = now();
        for (std::int32_t s = 1; s <= 3; ++s) {
            RodView& v = view_[static_cast<std::size_t>(s)];
            if (SceneLogic::SlotRod(s) == 0) {
                v = RodView{};
                continue;
            }
            const bool bent = bentRod(s);
            if (v.bent && !bent) {  // landed or lost
                v.needsCast = true;
                v.answered = false;
            }
            v.bent = bent;
            if (v.castAt >= 0 && t - v.castAt > kSplash && ringsAt(s)) v.lastRings = t;
        }
    }

    // The status line: broken or lost tackle (a fish gone with the line included), no bait left,
    // send him to the shop.
    void read(const QString& status) {
        for (int n : {91, 92, 93, 96, 137, 157, 254, 325})
            if (status == fishing::textOrEmpty(n)) needShop_ = true;
    }

    std::int64_t glance() {
        std::uniform_int_distribution<std::int32_t> pause(kGlanceMin, kGlanceMax);
        std::int64_t ms = pause(dice_);
        if (std::uniform_int_distribution<std::int32_t>(1, kLookAwayOneIn)(dice_) == 1)
            ms += std::uniform_int_distribution<std::int32_t>(kLookAwayMin, kLookAwayMax)(dice_);
        return ms;
    }

    void busy(std::int32_t ms) { busyUntil_ = now() + ms; }

    // --- A look at the water -------------------------------------------------------------------

    void look() {
        const std::int64_t t = now();
        nextLook_ = t + glance();
        auto& keepnetWindow = catchState().UlovWindow;
        if (keepnetWindow.Visible) {
            if (!readingKeepnet_) {
                readingKeepnet_ = true;
                busy(kKeepnet);
                return;
            }
            UlovLogic::Close();
            readingKeepnet_ = false;
        }
        for (std::int32_t s = 1; s <= 3; ++s) {
            if (!view_[static_cast<std::size_t>(s)].bent) continue;
            if (activeSlot() != s) choose(s);
            startPlaying(s);
            return;
        }
        if (GameFunc::HungerReminderDue() && eat()) return;
        if (needShop_) {
            toBase(true);
            return;
        }
        if (sinceSale_ >= kSellAfter) {
            toBase(false);
            return;
        }
        for (std::int32_t s = 1; s <= 3; ++s) {
            if (SceneLogic::SlotRod(s) == 0) continue;
            const RodView& v = view_[static_cast<std::size_t>(s)];
            const std::int64_t lastSign = std::max(v.castAt, v.lastRings);
            const bool fishLeft = v.lastRings >= 0 && t - v.lastRings > kRingsGone;
            const bool quiet = v.castAt >= 0 && t - lastSign > kQuiet;
            // No dot on the water where he cast: the cast never landed.
            const auto& scene = sceneModel();
            const bool noDot = v.castAt >= 0 && t - v.castAt > kSplash && !v.bent &&
                               !scene.Sled[static_cast<std::size_t>(s)].Visible &&
                               !scene.Popl[static_cast<std::size_t>(s)].Visible;
            if (v.needsCast || fishLeft || quiet || noDot) {
                cast(s);
                return;
            }
        }
    }

    // The digit key of the slot.
    void choose(std::int32_t slot) { SceneLogic::KeyPress(static_cast<std::int32_t>('0') + slot); }

    // Around the middle of the water, where a hand clicks without aiming.
    void cast(std::int32_t slot) {
        if (activeSlot() != slot) choose(slot);
        const fishing::Water w = fishing::water();
        auto around = [this](double low, double high) {
            std::normal_distribution<double> d((low + high) / 2, (high - low) / 6);
            return std::clamp(d(dice_), low, high);
        };
        SceneLogic::WaterMouseDown(around(w.MinLeft + 5, w.MaxLeft - 5), around(w.MaxTop + 5, w.MinTop - 5));
        RodView& v = view_[static_cast<std::size_t>(slot)];
        v.needsCast = false;
        v.castAt = now();
        v.lastRings = -1;
        // He watches the swing until the dot lands: only the active rod's cast flies.
        busy(kSwing);
    }

    // --- Playing a fish ------------------------------------------------------------------------

    void startPlaying(std::int32_t slot) {
        playing_ = slot;
        hookedAt_ = now();
        hand_ = Hand::Reel;
        nearest_ = sceneModel().Sled[static_cast<std::size_t>(slot)].Top;
        progressAt_ = now();
        if (ClassSpin* rod = activeRod()) holdReel(*rod);
        nextLook_ = now() + kFightGlance;
    }

    void stopPlaying() {
        letGo();
        hand_ = Hand::Off;
        playing_ = 0;
    }

    // A fish he cannot land: off to the base map and back on the water without it.
    void letFishGo() {
        stopPlaying();
        leaveWater();
        away(kLetGo);
    }

    void playFish() {
        const std::int64_t t = now();
        nextLook_ = t + kFightGlance;
        ClassSpin* rod = activeRod();
        if (!rod || activeSlot() != playing_ || !view_[static_cast<std::size_t>(playing_)].bent) {
            stopPlaying();  // landed or gone: the next look shows which
            nextLook_ = t + glance();
            return;
        }
        // A fish on another rod: its slack line gives in three seconds unless he chooses it.
        for (std::int32_t s = 1; s <= 3; ++s) {
            RodView& v = view_[static_cast<std::size_t>(s)];
            if (s == playing_ || !v.bent || v.answered) continue;
            letGo();
            choose(s);
            choose(playing_);
            v.answered = true;
            hand_ = Hand::Rest;
            return;
        }
        const auto& scene = sceneModel();
        const std::int32_t top = scene.Sled[static_cast<std::size_t>(playing_)].Top;
        if (t - hookedAt_ >= kGiveUp) {
            // He has played it for minutes and it does not come.
            letFishGo();
            return;
        }
        if (top >= fishing::water().MinTop) {
            // At the bank and still on: the README's net.
            letGo();
            SceneLogic::KeyDown(keyState().KeyPodsak);
            if (tackleState().HasLandingNet) {
                hand_ = Hand::Rest;
                return;
            }
            ++result_.tooHeavy;
            letFishGo();
            return;
        }
        // He reads the two bars on the screen.
        const Fight::Tensions bars = Fight::Shown();
        switch (hand_) {
            case Hand::Reel:
                // The dot coming nearer is progress; the pull waits until it stops.
                if (top > nearest_) {
                    nearest_ = top;
                    progressAt_ = t;
                }
                if (bars.reel >= kBarHigh) {
                    letGo();
                    hand_ = Hand::Rest;
                } else if (t - progressAt_ >= kStall) {
                    holdPull(*rod);
                    hand_ = Hand::Pull;
                    pullFrom_ = t;
                } else {
                    holdReel(*rod);
                }
                break;
            case Hand::Rest:
                if (bars.reel <= kBarLow) {
                    holdReel(*rod);
                    hand_ = Hand::Reel;
                }
                break;
            case Hand::Pull:
                if (bars.rod >= kBarHigh || t - pullFrom_ >= kPull) {
                    holdReel(*rod);
                    hand_ = Hand::Reel;
                    progressAt_ = t;
                    nearest_ = top;
                }
                break;
            case Hand::Off: break;
        }
    }

    // --- Off the water -------------------------------------------------------------------------

    // The rods come out of the water for `ms` of walking and menus.
    void away(std::int32_t ms) {
        away_ = true;
        busy(ms);
    }

    void comeBack() {
        away_ = false;
        enterWater();
        for (RodView& v : view_) v = RodView{};
        nextLook_ = now() + glance();
    }

    // Every walk to the hub passes the fish buyer, who takes the catch; gives the walk's time
    // there and back with the sale.
    std::int32_t toHub() {
        leaveWater();
        sellCatch();
        sinceSale_ = 0;
        return kToBaseAndBack + kBuyer;
    }

    // To the hub for the buyer, and the shop when tackle is lost.
    void toBase(bool forTackle) {
        std::int32_t ms = toHub();
        if (forTackle) {
            buyTackle();
            needShop_ = false;
            ms += kShop;
        }
        away(ms);
    }

    // The satiety bar has run out: from the provisions at the water, else a meal at the base. False when
    // he could not pay for one (he fishes on and tries again after his next sale).
    bool eat() {
        if (eatProvisions()) {
            busy(kProvisions);
            return true;
        }
        if (mealUnpaid_ && sinceSale_ == 0) return false;  // nothing new to sell since
        std::int32_t ms = toHub();
        const double before = playerState().Money;
        if (BazaLogic::GroceryOpen()) {
            buyFood();
            eatProvisions();
            ms += kGrocery;
        } else {
            eatAtBar();
            ms += kBar;
        }
        result_.food += before - playerState().Money;
        mealUnpaid_ = GameFunc::HungerReminderDue();
        away(ms);
        return true;
    }

    bool eatProvisions() {
        bool ate = false;
        ProvisionsLogic::Activate();
        while (playerState().Satiety < kFull && provisionsState().FoodStockCount > 0) {
            ProvisionsLogic::ChooseShelf(GroceryLogic::kFood);
            if (ProvisionsLogic::Consume(0).result != ProvisionsLogic::Use::Eaten) break;
            ate = true;
        }
        return ate;
    }

    // The grocery's best food for the money, as much as fills him.
    void buyFood() {
        const QStringList names = GroceryLogic::ChooseShelf(GroceryLogic::kFood);
        const int row = static_cast<int>(names.indexOf(prices_.foodName));
        if (row < 0) throw std::runtime_error("the grocery does not sell " + prices_.foodName.toStdString());
        const FoodItem& food = catalogState().FoodCatalog.at(static_cast<std::size_t>(row) + 1);
        const std::int32_t perItem = std::max(1, food.Satiety * food.Portions);
        for (std::int32_t bought = 0; playerState().Satiety + bought < kFull; bought += perItem)
            if (GroceryLogic::Buy(row) != GroceryLogic::Purchase::Bought) break;
    }

    // Dish after dish, the one of the bar's menu that fills most for the money he has, until he is
    // full or cannot pay for any.
    void eatAtBar() {
        while (playerState().Satiety < kFull) {
            int best = 0;
            BarMenuLogic::MenuItem bestDish;
            for (int i = 1; i <= BarMenuLogic::kItems; ++i) {
                BarMenuLogic::MenuItem dish;
                if (!BarMenuLogic::Dish(i, &dish) || dish.Price <= 0 || dish.Price > playerState().Money) continue;
                // Value per price, compared without division; the bigger dish of an equal rate.
                const std::int64_t mine = std::int64_t{dish.Value} * bestDish.Price;
                const std::int64_t theirs = std::int64_t{bestDish.Value} * dish.Price;
                if (best == 0 || mine > theirs || (mine == theirs && dish.Value > bestDish.Value)) {
                    best = i;
                    bestDish = dish;
                }
            }
            if (best == 0) break;
            BarMenuLogic::Open();
            if (BarMenuLogic::OrderDish(best) != BarMenuLogic::Order::Served) break;
        }
        BarMenuLogic::Close();
    }

    std::array<RodView, 4> view_{};
    std::int64_t nextLook_ = 0;
    std::int64_t busyUntil_ = 0;
    bool away_ = false;
    bool readingKeepnet_ = false;
    Hand hand_ = Hand::Off;
    std::int32_t playing_ = 0;
    std::int32_t nearest_ = 0;  // the dot's place nearest the bank since he last pulled
    std::int64_t progressAt_ = 0;
    std::int64_t pullFrom_ = 0;
    std::int64_t hookedAt_ = 0;
    QMetaObject::Connection statusLine_;
    bool needShop_ = false;
    std::int32_t sinceSale_ = 0;
    bool mealUnpaid_ = false;  // his last walk for a meal found his purse too short
};

}  // namespace

double VoucherGoalPurse(const WorldPrices& prices) {
    return std::max(0.0, std::floor(prices.voucherWithFare() - prices.foodPerDay));
}

WorldPrices ReadWorldPrices(const QString& programFolder) {
    loadWorld(programFolder);
    WorldPrices p = pricesOfLoadedWorld();
    mapState().CurrentMap.LoadMap(kHome);
    for (Part part : {Part::Rod, Part::Line, Part::Hook, Part::Reel, Part::Bait}) {
        const ShopLogic::ShopRow row = shopRow(part);
        p.outfit.push_back(row.text + u' ' + QString::number(ShopLogic::Price(row)));
        p.outfitPrice += ShopLogic::Price(row);
    }
    return p;
}

std::vector<std::int32_t> LocationsOf(const QString& base) {
    ClassMap& map = mapState().CurrentMap;
    map.LoadMap(base);
    std::vector<std::int32_t> out;
    for (const MapMarker& m : map.MapMarkers) out.push_back(m.Number);
    return out;
}

RunResult Run(const RunSetup& setup) {
    RunWorld world(setup.seed);
    loadWorld(setup.programFolder);
    const WorldPrices prices = pricesOfLoadedWorld();
    auto& player = playerState();
    auto& map = mapState();
    player.ProfileName = kProfile;
    player.PlayerName = kProfile;
    // The player's profile, made as the game makes a new one; a run before this one on the same
    // copy made it already.
    if (!QFileInfo(resolvePath(QStringLiteral("\\Users\\") + kProfile)).isDir() && !Profiles::CreateProfile(kProfile))
        throw std::runtime_error("the player's profile cannot be made");

    RunResult result;
    // The outfits are bought at home, where a new player starts. The rods beyond the first are
    // bought on a loan: the player's own money starts below zero by what the start money lacked.
    map.CurrentMap.LoadMap(kHome);
    const double loan = kLoanPerExtraRod * std::max(0, setup.rods - 1);
    sw::addMoney(loan);
    if (!fitOut(setup.rods)) throw std::runtime_error("the first outfit cannot be bought");
    if (setup.moneyAfterOutfit) sw::setMoney(*setup.moneyAfterOutfit + loan);
    result.moneyAfterOutfit = player.Money - loan;

    if (setup.base != kHome) {
        map.CurrentMap.LoadMap(setup.base);
        auto& travel = travelState();
        travel.StayHoursLeft = kEndlessStay;
        travel.TicketStatus = QStringLiteral("license");
    }
    GameClock::SetInterval(GameClock::kNormalInterval);
    GameClock::SetEnabled(true);

    if (setup.player == Player::Careful) {
        CarefulPlayer player(setup, prices, loan, world, result);
        player.Play();
        result.food = prices.foodPerDay * result.gameHours / 24;
    } else {
        Newcomer player(setup, prices, loan, world, result);
        player.Play();
    }
    return result;
}

Spread SpreadOf(std::vector<double> values) {
    Spread s;
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    s.low = values.front();
    s.high = values.back();
    s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return s;
}

std::vector<SpeciesShare> SpeciesOf(const std::vector<RunResult>& runs) {
    std::vector<SpeciesShare> out;
    std::vector<std::vector<std::int32_t>> weights;
    for (const RunResult& run : runs)
        for (const Catch& c : run.catches) {
            auto it = std::find_if(out.begin(), out.end(), [&](const SpeciesShare& s) { return s.species == c.species; });
            if (it == out.end()) {
                out.push_back({c.species, 0, 0, c.saleWeight, 0, 0, 0});
                weights.emplace_back();
                it = out.end() - 1;
            }
            SpeciesShare& s = *it;
            ++s.count;
            if (c.weight < c.saleWeight) ++s.underSaleWeight;
            s.maxWeight = std::max(s.maxWeight, c.weight);
            s.value += c.value;
            weights[static_cast<std::size_t>(it - out.begin())].push_back(c.weight);
        }
    for (std::size_t i = 0; i < out.size(); ++i) {
        std::vector<double> w(weights[i].begin(), weights[i].end());
        out[i].medianWeight = static_cast<std::int32_t>(std::lround(SpreadOf(std::move(w)).median));
    }
    std::stable_sort(out.begin(), out.end(), [](const SpeciesShare& a, const SpeciesShare& b) { return a.count > b.count; });
    return out;
}

CatchSummary SummaryOf(const std::vector<RunResult>& runs) {
    CatchSummary s;
    for (const RunResult& run : runs)
        for (const Catch& c : run.catches) {
            ++s.fish;
            s.value += c.value;
            if (c.weight < c.saleWeight) ++s.underSaleWeight;
            if (c.weight >= Fight::PullUpWeight) {
                ++s.heavy;
                s.heavyValue += c.value;
            }
            if (c.overPit) {
                ++s.overPit;
                s.overPitValue += c.value;
            }
        }
    return s;
}

}  // namespace sw::economy
