/*
 * Runs the keepnet: landing a fish, the keepnet window, and what can be done with a selected fish.
 * LandFish hands the rod's slot to RegisterCatch, which checks and reports the fish, appends a
 * copy to keepnetState().UlovFish, then logs it, adds experience and updates the records. ShowUlov
 * then rebuilds the window rows. The keepnet is 1-based up to UlovCount, and window row r stands
 * for entry r + 1. The window state lives in catchState().UlovWindow, and its changes end in
 * notify, which bumps Version and emits keepnetChanged.
 */
#include "catch/Keepnet.h"
#include "catch/Log.h"
#include "online/Duels.h"
#include "online/OnlineClient.h"
#include "online/OnlineTour.h"

#include <QStringList>
#include <algorithm>
#include <exception>
#include <optional>

#include "catch/CatchCommon.h"
#include "catch/FishLog.h"
#include "catch/Progress.h"
#include "catch/RecordTable.h"
#include "catch/WebPosts.h"
#include "data/GameFunc.h"
#include "fishing/HookedFish.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Faults.h"
#include "platform/GameEvents.h"
#include "platform/NumberText.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "records/ClassSpin.h"
#include "state/BiteState.h"
#include "state/CatalogState.h"
#include "state/CatchState.h"
#include "state/ConfigState.h"
#include "state/KeepnetState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/ProvisionsState.h"
#include "state/TackleState.h"
#include "tackle/OwnedTackle.h"

namespace {

std::size_t at(std::int32_t i) { return static_cast<std::size_t>(i); }

// The keepnet's entry fields that a landed fish carries over from its rod slot. The fight
// state (accuracy, endurance, power, swim path) stays behind.
HookedFish keepnetCopy(const HookedFish& f) {
    HookedFish e;
    e.Name = f.Name;
    e.SpeciesSysName = f.SpeciesSysName;
    e.Weight = f.Weight;
    e.WeightCheck = f.WeightCheck;
    e.Serial = f.Serial;
    e.Status = f.Status;
    e.Cena = f.Cena;
    e.Stavka = f.Stavka;
    e.ProcOcenka = f.ProcOcenka;
    e.ExpPoints = f.ExpPoints;
    e.ExpRate = f.ExpRate;
    e.BaitSysName = f.BaitSysName;
    e.Base = f.Base;
    e.Percent = f.Percent;
    e.MaxVesPercent = f.MaxVesPercent;
    e.BaitPercent = f.BaitPercent;
    e.MasterMaxVes = f.MasterMaxVes;
    e.MasterMinVes = f.MasterMinVes;
    e.CheckSum = f.CheckSum;
    e.BaitKey = f.BaitKey;
    e.Activity = f.Activity;
    e.PlaceCode = f.PlaceCode;
    e.BaitName = f.BaitName;
    e.WeightCode = f.WeightCode;
    return e;
}

void notify() {
    auto& w = sw::catchState().UlovWindow;
    ++w.Version;
    emit sw::events().keepnetChanged();
}

void hide() {
    sw::catchState().UlovWindow.Visible = false;
    notify();
}

// For example, sys name "pike" gives "\images\fish\pike.jpg"; a name that fails isSpeciesSysName
// gives no picture, so it never becomes part of a path.
QString fishPicture(const HookedFish& f) {
    if (!sw::isSpeciesSysName(f.SpeciesSysName)) return {};
    return QStringLiteral("\\images\\fish\\") + f.SpeciesSysName + QStringLiteral(".jpg");
}

}  // namespace

namespace GameFunc {

std::int32_t AppendUlovFish(const HookedFish& fish) {
    auto& g = sw::keepnetState();
    return OwnedTackle::Append(g.UlovFish, g.UlovCount, fish);
}

// Nothing changes when CheckLandedFish refuses the slot (false); otherwise the result is true even
// if a later step fails. The fish is copied out of its slot first, so every step works from the
// same values.
bool RegisterCatch(std::int32_t slot) {
    auto& bite = sw::biteState();
    auto& keepnet = sw::keepnetState();
    auto& player = sw::playerState();
    auto& map = sw::mapState();
    if (!CheckLandedFish(slot)) return false;
    const HookedFish f = bite.HookedFishSlots[at(slot)];

    ++keepnet.TotalFishCaught;
    // Each step after the fish is in the keepnet runs on its own: a failure there costs that
    // step only.
    if (player.WebFeedOn)
        sw::guarded(sw::lcCatch, "catch registration, live feed",
                    [&] { PostFeedCatch(player.BaseName, player.PlayerName, f, f.Weight, f.BaitName); });
    Online::Send(QStringLiteral("poymalfish"),
                 {player.BaseName, QString::number(map.LocationIndex), f.Name, QString::number(f.Weight),
                  QString::number(f.Percent), QString::number(f.MaxVesPercent), QString::number(f.Activity),
                  f.PlaceCode, QString::number(f.MasterMinVes), QString::number(f.MasterMaxVes)});
    Duels::CountCatch(f.Weight);
    OnlineTour::ReportCatch(f.Name, f.Weight);

    // The entry takes the carried-over fields, then the species display name, today's date and
    // time, the profile, the location key and the Fresh mark; its Name is replaced by the caption
    // below.
    HookedFish e = keepnetCopy(f);
    e.SpeciesName = f.Name;
    const QDateTime now = sw::clock().now();
    e.CatchDate = CatchDateText(now.date());
    e.CatchTime = CatchTimeText(now.time());
    e.Profile = player.ProfileName;
    e.Location = map.LocationKey;
    e.Fresh = true;
    try {
        e.Name = UlovCaption(f.Name, f.Weight);
    } catch (const sw::DataError& fault) {
        // Without the unit texts the row still names the fish and its grams.
        sw::logFault(sw::lcCatch, "catch registration, the keepnet row's caption", fault);
        // For example, "Perch 1250" instead of the caption with its unit.
        e.Name = f.Name + u' ' + QString::number(f.Weight);
    }
    AppendUlovFish(e);

    const std::int32_t location = LocationNumberOf(map.LocationKey);
    sw::guarded(sw::lcCatch, "catch registration, catch log",
                [&] { AppendFishLog(f.Weight, player.BaseName, f.Name, f.BaitName, location); });
    // A failed experience check ends the program: nothing more may change.
    if (!AddExperience(f.ExpPoints, f.ExpRate, f.Weight)) return true;
    sw::guarded(sw::lcCatch, "catch registration, records table",
                [&] { UpdateRecordTable(e.Weight, e.SpeciesName); });
    return true;
}

void RemoveUlovFish(std::int32_t n) {
    auto& g = sw::keepnetState();
    OwnedTackle::RemoveEntry(g.UlovFish, g.UlovCount, n);
}

void DeleteUlovFish(std::int16_t n) { RemoveUlovFish(n); }

// n is the 1-based entry to select; callers pass UlovCount to select the newest fish. Rows and
// selection are cleared first, so a DataError while building leaves an empty, hidden window.
void ShowUlov(std::int32_t n) {
    auto& catchState = sw::catchState();
    auto& keepnet = sw::keepnetState();
    auto& player = sw::playerState();
    auto& w = catchState.UlovWindow;
    w.Rows.clear();
    w.SelectedRow = -1;
    try {
        if (keepnet.UlovCount == 0) {
            w.Visible = false;
            notify();
            ShowDialog(sw::Text(103), sw::Text(104));
            return;
        }
        sw::Randomize();
        std::int64_t total = 0;
        bool drunk = false;
        const std::int32_t count =
            std::min<std::int32_t>(keepnet.UlovCount, static_cast<std::int32_t>(keepnet.UlovFish.size()) - 1);
        for (std::int32_t i = 1; i <= count; ++i) {
            const HookedFish& f = keepnet.UlovFish[at(i)];
            // Alcohol is the same for every row, so either all rows are plain or all are
            // distorted; distorted rows add nothing to the total.
            if (player.Alcohol < 40) {
                w.Rows << f.Name;
                total += f.Weight;
            } else {
                w.Rows << UlovLogic::DrunkRow(f.Name, player.Alcohol);
                drunk = true;
            }
        }
        // For example, 1250 g and 800 g give 2050, shown as 2.05 (or 2,05) кг; a distorted list or
        // a total of 0 shows the fixed text instead.
        w.TotalWeight = !drunk && total > 0 ? sw::WithUnit(sw::KgText(static_cast<double>(total)), QStringLiteral("кг"))
                                            : QStringLiteral("Ой много блин!");
        // Entry n is row n - 1; for n of 0 the row is -1, and SelectRow only notifies.
        UlovLogic::SelectRow(n - 1);
        w.Visible = true;
        UlovLogic::Activate();
    } catch (const sw::DataError& e) {
        sw::logFault(sw::lcCatch, "showing the keepnet", e);
        w.Visible = false;
        notify();
    }
}

// Adds one to the first stack named "живец"; only when none exists is a new stack of 1 made, with
// price and quality 100 and a fresh serial number.
void AddLiveBait() {
    auto& g = sw::tackleState();
    for (std::int32_t i = 1; i <= g.ProfitCount && at(i) < g.Profits.size(); ++i) {
        if (g.Profits[at(i)].ProfitImya == u"живец") {
            ++g.Profits[at(i)].ProfitKolvo;
            return;
        }
    }
    ClassProfit bait;
    bait.ProfitImya = QStringLiteral("живец");
    bait.ProfitSysName = QStringLiteral("zhivec");
    bait.ProfitType = QStringLiteral("profit");
    bait.ProfitSubType = QStringLiteral("bio");
    bait.ProfitCena = 100;
    bait.ProfitQuality = 100;
    bait.ProfitKolvo = 1;
    bait.ProfitSN = static_cast<std::int32_t>(NewSerialNumber());
    OwnedTackle::Append(g.Profits, g.ProfitCount, bait);
}

// Lands only when the current rod's hook holds a fish and SpCurSecY is 1. The rod's
// SpScenePicIndex is the slot RegisterCatch reads, and the keepnet is shown with its newest entry
// even when RegisterCatch refused.
void LandFish() {
    auto& tackle = sw::tackleState();
    auto& keepnet = sw::keepnetState();
    const std::int32_t rod = tackle.CurSpin;
    if (rod < 0 || at(rod) >= tackle.Spins.size()) return;
    if (!tackle.Spins[at(rod)].FishInHOOK || tackle.Spins[at(rod)].SpCurSecY != 1) return;
    RegisterCatch(tackle.Spins[at(rod)].SpScenePicIndex);
    ShowUlov(keepnet.UlovCount);
    if (at(rod) < tackle.Spins.size()) tackle.Spins[at(rod)].KlevSkip();
}

}  // namespace GameFunc

namespace UlovLogic {

// For example, 100 g allows live bait only; 800 g allows frying, and smoking too with a
// smokehouse; 300 g and 2000 g allow nothing. Smoking is never offered without frying.
Actions ActionsFor(std::int32_t weight, bool hasSmokehouse) {
    Actions a;
    a.LiveBait = weight <= 100;
    a.Fry = weight > 500 && weight < 2000;
    a.Smoke = a.Fry && hasSmokehouse;
    return a;
}

// For example, "Perch 1.25 kg" with alcohol 55: words[1] reads as 1.25 > 0, so it is the weight,
// and k = Int(5.5) = 5; with Rnd() at 0.5, Int(3.125) = 3 is added, giving "Perch 4.25 kg". In
// "Big perch 800 g" the second word is not a number, so words[2] is the weight.
QString DrunkRow(const QString& caption, std::int32_t alcohol) {
    // The caption joins the weight to its unit with a no-break space: its words are read
    // whichever blank parts them.
    const QStringList words = QString(caption).replace(sw::kNoBreakSpace, u' ').split(u' ');
    if (words.size() < 3) return caption;
    const std::optional<double> second = sw::ReadDecimalText(words[1]);
    const qsizetype weightWord = second && *second > 0 ? 1 : 2;
    const std::optional<double> v = sw::ReadDecimalText(words[weightWord]);
    if (!v) return caption;
    const double k = sw::Int(alcohol / 10.0);
    const QString weight = sw::DecimalText(sw::Int(k * *v * sw::Rnd()) + *v);
    const QString name = QStringList(words.mid(0, weightWord)).join(u' ');
    const QString unit = words.value(weightWord + 1);
    return name + u' ' + (unit.isEmpty() ? weight : sw::WithUnit(weight, unit));
}

// Returns the 1-based entry of the selected row, or 0 when nothing is selected or the row lies
// past the rows, UlovCount or the vector; 0 is free to mean none because entry 0 is unused.
std::int32_t SelectedEntry() {
    const auto& catchState = sw::catchState();
    const auto& keepnet = sw::keepnetState();
    const std::int32_t row = catchState.UlovWindow.SelectedRow;
    if (row < 0 || row >= catchState.UlovWindow.Rows.size()) return 0;
    const std::int32_t entry = row + 1;
    return entry <= keepnet.UlovCount && at(entry) < keepnet.UlovFish.size() ? entry : 0;
}

void Activate() {
    auto& w = sw::catchState().UlovWindow;
    w.ExportShown = false;
    w.ReleaseShown = false;
    notify();
}

void Deactivate() {
    ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
    hide();
}

void Close() { hide(); }

// An out-of-range row leaves the previous selection and flags as they were but still notifies; a
// valid one shows the controls, the picture and the actions for the fish's weight.
void SelectRow(std::int32_t row) {
    auto& catchState = sw::catchState();
    auto& keepnet = sw::keepnetState();
    auto& tackle = sw::tackleState();
    auto& w = catchState.UlovWindow;
    if (row < 0 || row >= w.Rows.size() || row + 1 > keepnet.UlovCount ||
        at(row + 1) >= keepnet.UlovFish.size()) {
        notify();
        return;
    }
    const HookedFish& f = keepnet.UlovFish[at(row + 1)];
    w.SelectedRow = row;
    w.ExportShown = true;
    w.ReleaseShown = true;
    w.Picture = fishPicture(f);
    w.SelectedText = w.Rows[row];
    const Actions a = ActionsFor(f.Weight, tackle.HasSmokehouse);
    w.LiveBaitShown = a.LiveBait;
    w.SmokeShown = a.Smoke;
    w.FryShown = a.Fry;
    notify();
}

// ActionsFor is asked with a smokehouse assumed, since only LiveBait counts here; the fish is
// removed before the bait is added.
void MakeLiveBait() {
    auto& keepnet = sw::keepnetState();
    auto& player = sw::playerState();
    const std::int32_t entry = SelectedEntry();
    if (keepnet.UlovCount == 0 || entry == 0 ||
        !ActionsFor(keepnet.UlovFish[at(entry)].Weight, true).LiveBait)
        return;
    GameFunc::RemoveUlovFish(entry);
    GameFunc::AddLiveBait();
    hide();
    if (player.WebFeedOn) GameFunc::PostFeedEvent(player.PlayerName + QStringLiteral(" сделал живца"));
}

namespace {

// Returns NotOffered without any change when no row is selected or the weight does not allow the
// chosen way. CookedToday, once set by a success, refuses any further frying or smoking, and sys
// name "shuz" is refused with its own text (366 fried, 367 smoked).
CookResult cook(bool smoked) {
    auto& keepnet = sw::keepnetState();
    auto& tackle = sw::tackleState();
    auto& catchState = sw::catchState();
    auto& provisions = sw::provisionsState();
    const std::int32_t entry = SelectedEntry();
    if (entry == 0) return CookResult::NotOffered;
    const HookedFish& f = keepnet.UlovFish[at(entry)];
    const Actions a = ActionsFor(f.Weight, tackle.HasSmokehouse);
    if (smoked ? !a.Smoke : !a.Fry) return CookResult::NotOffered;

    const QString title = sw::Text(75);
    if (catchState.CookedToday) {
        hide();
        GameFunc::ShowDialog(title, sw::Text(365));
        return CookResult::AlreadyCookedToday;
    }
    if (f.SpeciesSysName == u"shuz") {
        hide();
        GameFunc::ShowDialog(title, sw::Text(smoked ? 367 : 366));
        return CookResult::NotAFish;
    }
    sw::FoodItem food;
    food.Name = sw::Text(smoked ? 363 : 362);
    food.Picture = smoked ? QStringLiteral("ryba_kopchenaya") : QStringLiteral("ryba_zharenaya");
    food.Price = 0;
    food.Portions = 1;
    food.ExtraValue = smoked ? 70 : 10;
    // Satiety counts whole hundreds of grams: 1250 g gives 12 x 2 = 24 fried or 12 x 4 = 48
    // smoked.
    food.Satiety = (f.Weight / 100) * (smoked ? 4 : 2);
    const QString done = sw::Text(364);
    OwnedTackle::Append(provisions.FoodStock, provisions.FoodStockCount, food);
    GameFunc::RemoveUlovFish(entry);
    hide();
    GameFunc::ShowDialog(title, done);
    catchState.CookedToday = true;
    return CookResult::Cooked;
}

}  // namespace

CookResult Fry() { return cook(false); }
CookResult Smoke() { return cook(true); }

// With no selection nothing happens; otherwise the release is sent to the location as "pluha"
// before the fish leaves the keepnet.
void Release() {
    const std::int32_t entry = SelectedEntry();
    if (entry == 0) return;
    Online::SendAtLocation(QStringLiteral("pluha"));
    GameFunc::RemoveUlovFish(entry);
    hide();
}

}  // namespace UlovLogic
