#include "Economy.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <stdexcept>

#include "catch/FishBuyer.h"
#include "fishing/Fight.h"
#include "fishing/FishingCommon.h"
#include "fishing/SceneInput.h"
#include "fishing/SceneModel.h"
#include "fishing/SceneTimers.h"
#include "platform/Clock.h"
#include "platform/GameTimers.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "profiles/Profiles.h"
#include "records/ClassMap.h"
#include "startup/Loader.h"
#include "state/BiteState.h"
#include "state/CatalogState.h"
#include "state/GameState.h"
#include "state/InventoryState.h"
#include "state/KeepnetState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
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

class Session {
public:
    Session(const RunSetup& setup, const WorldPrices& prices, double loan, RunWorld& world, RunResult& result)
        : setup_(setup), prices_(prices), loan_(loan), world_(world), result_(result),
          cast_(setup.seed ^ 0x9e3779b97f4a7c15ULL), scheduler_(SceneLogic::Timers()) {
        scheduler_.add(GameClock::Timers());
    }

    void Play() {
        enterWater();
        const auto end = static_cast<std::int64_t>(std::llround(setup_.gameDays * 24 * kGameHourMs));
        while (scheduler_.now() < end) {
            act();
            world_.at(scheduler_.now() + kStepMs);
            scheduler_.Advance(kStepMs);
            afterStep();
        }
        result_.gameHours = static_cast<double>(scheduler_.now()) / kGameHourMs;
    }

private:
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
        phase_ = Phase::Pull;
    }

    void leaveWater() {
        letGo();
        SceneLogic::LeaveLocation();
    }

    // The player goes to the base's shop for what his rods lack and comes back to the water.
    void restock() {
        leaveWater();
        const double before = playerState().Money;
        fitOut(setup_.rods);
        result_.restocked += before - playerState().Money;
        enterWater();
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

    bool waitsForCast(const ClassSpin& rod) const {
        return rod.SpInWater && !rod.SpeenReset && !rod.SpAnimBlock && !rod.FishInHOOK &&
               !rod.SpKlevEnabled && !rod.MainKlevEnabled && !rod.SpProvodkaEnabled && !rod.SpPodtyazhkaEnabled;
    }

    void cast() {
        const fishing::Water w = fishing::water();
        std::uniform_real_distribution<double> x(w.MinLeft + 5, w.MaxLeft - 5);
        std::uniform_real_distribution<double> y(w.MaxTop + 5, w.MinTop - 5);
        SceneLogic::WaterMouseDown(x(cast_), y(cast_));
    }

    // What the player does before the next 50 ms of the game.
    void act() {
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

    void restockOrGiveUp() {
        restock();
        if (tackleState().SpinsInWater == 0) broke_ = true;  // nothing to fish with, no money for it
    }

    void afterStep() {
        auto& keepnet = keepnetState();
        auto& player = playerState();
        for (std::int32_t s = 1; s <= 3; ++s) {
            const bool on = SceneLogic::SlotRod(s) != 0 && SceneLogic::SlotSpin(s).FishInHOOK;
            if (on && !wasOn_[static_cast<std::size_t>(s)]) ++result_.hooked;
            wasOn_[static_cast<std::size_t>(s)] = on;
        }
        if (keepnet.TotalFishCaught != caught_) {
            result_.landed += static_cast<std::int32_t>(keepnet.TotalFishCaught - caught_);
            caught_ = keepnet.TotalFishCaught;
            const double before = player.Money;
            GameFunc::SellToBuyer();
            result_.sold += player.Money - before;
        }
        if (!result_.hoursToVoucher) {
            const double hours = static_cast<double>(scheduler_.now()) / kGameHourMs;
            const double food = prices_.foodPerDay * hours / 24;
            if (player.Money - food - loan_ >= prices_.voucherWithFare()) result_.hoursToVoucher = hours;
        }
    }

    enum class Phase { Pull, Reel, Rest };
    const RunSetup& setup_;
    const WorldPrices& prices_;
    const double loan_;  // lent for the rods beyond the first; the player's own money is what exceeds it
    RunWorld& world_;
    RunResult& result_;
    std::mt19937_64 cast_;
    Scheduler scheduler_;
    std::array<bool, 4> wasOn_{};
    Phase phase_ = Phase::Pull;
    bool reelResting_ = false;
    bool broke_ = false;
    decltype(KeepnetState::TotalFishCaught) caught_ = 0;
};

}  // namespace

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

    Session session(setup, prices, loan, world, result);
    session.Play();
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

}  // namespace sw::economy
