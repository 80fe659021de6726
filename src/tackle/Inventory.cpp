/*
 * Drives the inventory window: it builds the tab lists of owned baits, lures, lines, hooks and
 * reels that no rod holds, shows a chosen rod's four slots and an item's details, and decides what
 * a click on an item does. A click mounts the item on the chosen rod, hands it to an online
 * player, or offers to throw it away; DiscardConfirmed finishes the throw once the player agrees.
 * OpenTab must run first, because the tab it stores decides how UseItem and DetailsOf read a
 * serial. Items travel as serial numbers and are turned back into list indexes through TackleLinks
 * at each step, since a removal moves a list's last entry into the freed place. PutRodOnWater
 * checks the rod's rig and the location's width, then picks a bank place among the scene's three
 * rod slots.
 */
#include "tackle/Inventory.h"

#include <cmath>
#include <limits>
#include <optional>

#include "data/Catalogs.h"
#include "data/GameFunc.h"
#include "fishing/ClassProfit.h"
#include "fishing/ClassSpin.h"
#include "online/Transfers.h"
#include "platform/NumberText.h"
#include "platform/Numbers.h"
#include "records/SceneModel.h"
#include "state/CatalogState.h"
#include "state/CatchState.h"
#include "state/ConfigState.h"
#include "state/InventoryState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"
#include "tackle/OwnedTackle.h"
#include "tackle/TackleLinks.h"

namespace InventoryLogic {

namespace {

using TackleLinks::RodAt;

// Why a hand-over sent nothing: the game has no text of its own for these.
const QString kGiveOffline = QStringLiteral("Нет связи с сервером: ничего не передано.");
const QString kGiveFailed = QStringLiteral("Передать не удалось: ничего не передано.");
const QString kGiveExchangeOff =
    QStringLiteral("Обмен вещей выключен (\"Разное\"): ничего не передано.");

// Picks one of three size texts by the last letter of the fish name ('m', 's' or 'b'); any other
// ending gives an empty string, so the lure row then ends in a bare space.
QString sizeText(const ClassProfit& p) {
    if (p.ProfitFishName.endsWith(u'm')) return sw::Text(99);
    if (p.ProfitFishName.endsWith(u's')) return sw::Text(100);
    if (p.ProfitFishName.endsWith(u'b')) return sw::Text(101);
    return QString();
}

// Returns entry k only when it lies in 1..count and inside the vector, so index 0 (the
// placeholder) and the 0 that the index lookups return for an unknown serial both give nullptr.
// For example, with count 3 and four elements, only k = 1..3 pass.
template <typename T>
T* entry(std::vector<T>& list, std::int32_t count, std::int32_t k) {
    if (k < 1 || k > count || k >= static_cast<std::int32_t>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(k)];
}

ClassProfit* profitAt(std::int32_t k) {
    return entry(sw::tackleState().Profits, sw::tackleState().ProfitCount, k);
}
sw::OwnedLine* lineAt(std::int32_t k) {
    return entry(sw::tackleState().Lines, sw::tackleState().LineCount, k);
}
sw::OwnedHook* hookAt(std::int32_t k) {
    return entry(sw::tackleState().Hooks, sw::tackleState().HookCount, k);
}
sw::OwnedReel* reelAt(std::int32_t k) {
    return entry(sw::tackleState().Reels, sw::tackleState().ReelCount, k);
}

// The system name is compared case-insensitively, so any casing of the live-bait name counts.
bool isLiveBait(const ClassProfit& p) { return p.ProfitSysName.toLower() == u"zhivec"; }

// Builds the '@'-separated message text; the Give*Message functions put the keyword in front of
// the fields.
QString join(const QStringList& fields) { return fields.join(u'@'); }

// Hands entry k over to GiveRecipient, or tells the player why nothing went.
UseResult giveAway(const QString& keyword, std::int32_t k) {
    // Order matters here: the message is sent first and the item is removed only if sending
    // succeeded. The serial is read before removal because removal moves the last entry into place
    // k, and reading it afterwards would pick up another item's serial.
    auto& player = sw::playerState();
    auto& inventory = sw::inventoryState();
    if (!player.IsOnline) {
        GameFunc::ShowDialog(sw::Text(75), kGiveOffline);
        return UseResult::HideWindow;
    }
    if (!inventory.ExchangeEnabled) {
        GameFunc::ShowDialog(sw::Text(75), kGiveExchangeOff);
        return UseResult::HideWindow;
    }
    // Each branch gathers the message fields, the serial and the giver's console text from the
    // same entry k, before anything changes.
    QStringList fields;
    std::int32_t serial = 0;
    QString what;  // as the giver's console names it
    if (keyword == u"leska") {
        fields = GiveLineFields(k);
        serial = lineAt(k)->SerialNumber;
        what = QStringLiteral("леска %1кг отослана").arg(lineAt(k)->Strength);
    } else if (keyword == u"hook") {
        fields = GiveHookFields(k);
        serial = hookAt(k)->SerialNumber;
        what = QStringLiteral("крючки ") + sw::HookTitle(hookAt(k)->Name) + QStringLiteral(" отосланы");
    } else if (keyword == u"kat") {
        fields = GiveReelFields(k);
        serial = reelAt(k)->SerialNumber;
        what = QStringLiteral("катушка ") + sw::ReelTitle(reelAt(k)->Name) + QStringLiteral(" отослана");
    } else {
        fields = GiveProfitFields(k);
        serial = profitAt(k)->ProfitSN;
        what = QStringLiteral("наживка ") + profitAt(k)->ProfitImya + QStringLiteral(" отослана");
    }
    // The item leaves only once its message is written.
    if (!Transfers::SendGift(keyword, fields)) {
        GameFunc::ShowDialog(sw::Text(75), kGiveFailed);
        return UseResult::HideWindow;
    }
    // The console line is written only after a successful send, naming the recipient.
    Transfers::NoteGiven(what, inventory.GiveRecipient);
    if (keyword == u"leska") {
        OwnedTackle::RemoveLine(k);
        OwnedTackle::UnlinkLineSerial(serial);
    } else if (keyword == u"hook") {
        OwnedTackle::RemoveHook(k);
        OwnedTackle::UnlinkHookSerial(serial);
    } else if (keyword == u"kat") {
        OwnedTackle::RemoveReel(k);
        OwnedTackle::UnlinkReelSerial(serial);
    } else {
        ClassProfitList::ProfitReductionAt(k);
        OwnedTackle::UnlinkProfitSerial(serial);
    }
    // Removal moves entries to other indexes, so every rod's cached indexes are looked up again.
    TackleLinks::ResolveAllRods();
    return UseResult::HideWindow;
}

// Mounts on the chosen rod. With no rod chosen nothing is mounted: the placeholder rod 0 is
// never a rod of the player.
UseResult mount(std::int32_t ClassSpin::*member, std::int32_t serial) {
    // The member pointer says which rod field takes the serial (line, hook, reel or bait), so one
    // function serves all four slots.
    if (ClassSpin* rod = RodAt(sw::inventoryState().InventRod)) {
        rod->*member = serial;
        // The rod may stand in the water with positions cached from its last cast.
        TackleLinks::ResolveAllRods();
    }
    // The window is redrawn even when no rod was chosen.
    return UseResult::Redraw;
}

// Does not remove anything: it stores the list index, the action key and the question in the
// shared confirmation box, keeps the serial in DiscardSerial, and tells the caller to ask.
// DiscardConfirmed later works from the stored serial, not from the index.
UseResult offerDiscard(const QString& action, const QString& question, std::int32_t k, std::int32_t serial) {
    auto& catchState = sw::catchState();
    auto& inventory = sw::inventoryState();
    catchState.SellAllBox.itemIndex = static_cast<std::int16_t>(k);
    catchState.SellAllBox.action = action;
    catchState.SellAllBox.textToShow = question;
    inventory.DiscardSerial = serial;
    return UseResult::OfferDiscard;
}

}  // namespace

// "bles" (lures) and "prof" (baits) share the "prof" tab; "leska", "hook" and "kat" are their own
// tabs. Any other kind returns an empty view and leaves the stored tab as it was.
TabView OpenTab(const QString& listKind, bool sizeWords) {
    auto& inventory = sw::inventoryState();
    auto& tackle = sw::tackleState();
    TabView v;
    QString tab;
    if (listKind == u"bles" || listKind == u"prof")
        tab = QStringLiteral("prof");
    else if (listKind == u"leska" || listKind == u"hook" || listKind == u"kat")
        tab = listKind;
    else
        return v;
    inventory.InventTab = tab;
    inventory.InventListKind = listKind;
    // Only the line tab shows a fixed picture; the other tabs start with the cleared picture.
    v.picture = listKind == u"leska" ? QStringLiteral("\\images\\pic\\small\\leska.jpg") : TackleLinks::ClearPicture;

    if (listKind == u"bles" || listKind == u"prof") {
        const bool lures = listKind == u"bles";
        // A stack whose type is "profit" counts as bait and the others as lures, so each list
        // skips the other kind. Mounted stacks are hidden, except that the bait list always shows
        // the live bait. The rows keep the serial, not the index.
        for (std::int32_t i = 1; i <= tackle.ProfitCount; ++i) {
            const ClassProfit* p = profitAt(i);
            if (!p) break;
            if ((p->ProfitType == u"profit") == lures) continue;
            const bool alwaysListed = !lures && p->ProfitImya == u"живец";
            if (!alwaysListed && TackleLinks::ProfitMounted(p->ProfitSN)) continue;
            QString text = p->ProfitImya;
            if (lures && sizeWords) text += u' ' + sizeText(*p);
            v.rows.push_back({text, p->ProfitSN});
        }
    } else if (listKind == u"leska") {
        for (std::int32_t i = 1; i <= tackle.LineCount; ++i) {
            const sw::OwnedLine* l = lineAt(i);
            if (!l) break;
            if (TackleLinks::LineMounted(l->SerialNumber)) continue;
            v.rows.push_back({sw::WithUnit(l->Strength, sw::Text(32)), l->SerialNumber});
        }
    } else if (listKind == u"hook") {
        for (std::int32_t i = 1; i <= tackle.HookCount; ++i) {
            const sw::OwnedHook* h = hookAt(i);
            if (!h) break;
            if (TackleLinks::HookMounted(h->SerialNumber)) continue;
            v.rows.push_back({sw::HookTitle(h->Name), h->SerialNumber});
        }
    } else {
        for (std::int32_t i = 1; i <= tackle.ReelCount; ++i) {
            const sw::OwnedReel* r = reelAt(i);
            if (!r) break;
            if (TackleLinks::ReelMounted(r->SerialNumber)) continue;
            v.rows.push_back({sw::ReelTitle(r->Name), r->SerialNumber});
        }
    }
    return v;
}

// Rod names are listed from rod 1 on, so list row r stands for rod r + 1 in ChooseRod.
QStringList RodNames() {
    QStringList names;
    for (std::int32_t i = 1; i <= sw::tackleState().SpinCount; ++i)
        if (const ClassSpin* r = RodAt(i)) names << sw::RodTitle(r->SpName);
    return names;
}

// Clearing the chosen rod takes the window out of mount mode until ChooseRod picks a rod again.
void Activate() { sw::inventoryState().InventRod = 0; }

void Hide() { sw::inventoryState().InventoryFromScene = false; }

// Leaving the window also ends give mode and forgets the recipient, so the next opening starts
// with plain use.
void Deactivate() {
    Hide();
    sw::inventoryState().GiveMode = false;
    sw::inventoryState().GiveRecipient.clear();
}

// Give mode counts only when a recipient of at least two characters is set; otherwise UseItem
// treats the click as an ordinary one.
QString GiveRecipient() {
    const auto& g = sw::inventoryState();
    return g.GiveMode && g.GiveRecipient.size() > 1 ? g.GiveRecipient : QString();
}

// Row is the zero-based row of the rod list, so the rod index is row + 1. A rod with a blank name
// is not chosen and leaves the state untouched.
RodChoice ChooseRod(int row) {
    auto& inventory = sw::inventoryState();
    auto& tackle = sw::tackleState();
    RodChoice c;
    ClassSpin* rod = RodAt(row + 1);
    if (!rod || rod->SpName.trimmed().isEmpty()) return c;
    c.chosen = true;
    c.rodPicture = TackleLinks::RodPicture(rod->SpName);
    // The weight is divided by 1000 and shown with the same unit text that a line's strength uses.
    c.loadText = sw::Text(31) + QStringLiteral(": ") + sw::WithUnit(sw::DecimalText(rod->SpWeight / 1000.0), sw::Text(32));
    // The chosen rod also becomes the active rod of the fishing screen.
    inventory.InventRod = row + 1;
    tackle.CurSpin = row + 1;
    // A rod with no rig set, standing out of the water, gets the "donka" rig with the float off
    // and speed 1.
    if (rod->Gruzilo.isEmpty() && !rod->SpInWater) {
        rod->SpPoplEnabled = false;
        rod->Gruzilo = QStringLiteral("donka");
        rod->SpProvodkaSpeed = 1;
    }
    c.showPutOnWater = inventory.InventoryFromScene;
    return c;
}

// Every slot starts cleared and is filled only when the rod's stored serial still resolves to an
// owned entry. The bait picture of the scene is refreshed for the active rod (CurSpin), which may
// differ from rodIndex.
SlotsView SpinDev(std::int32_t rodIndex) {
    SlotsView v{TackleLinks::ClearPicture, QString(), TackleLinks::ClearPicture, TackleLinks::ClearPicture};
    if (const ClassSpin* rod = RodAt(rodIndex)) {
        if (const auto* h = hookAt(TackleLinks::HookIndexOf(rod->SpHook)))
            v.hookPicture = TackleLinks::HookPicture(h->Name, true);
        if (const auto* l = lineAt(TackleLinks::LineIndexOf(rod->SpLeska)))
            v.lineText = sw::Text(16) + u' ' + QString::number(l->Strength) + sw::Text(32) + u' ' + sw::Text(34) +
                         QStringLiteral(": ") + QString::number(l->Length);
        if (const auto* p = profitAt(TackleLinks::ProfitIndexOf(rod->SpProfit)))
            v.baitPicture = TackleLinks::ProfitPicture(*p, true);
        if (const auto* r = reelAt(TackleLinks::ReelIndexOf(rod->SpKatushka)))
            v.reelPicture = TackleLinks::ReelPicture(r->Name, true);
    }
    PrintCurProfit();
    return v;
}

void PrintCurProfit() {
    auto& scene = sw::sceneModel();
    auto& tackle = sw::tackleState();
    // Reset first, so a missing rod or bait leaves the default picture.
    scene.CurrentBaitPicture = sw::RodPicture::CLin;
    if (const ClassSpin* rod = RodAt(tackle.CurSpin))
        if (const ClassProfit* p = profitAt(TackleLinks::ProfitIndexOf(rod->SpProfit)))
            scene.CurrentBaitPicture = TackleLinks::ProfitPicture(*p, true);
}

// Wear is measured against the resource that the catalogue reel of the same name starts with. For
// example, a reference of 200 and a resource of 150 give 100 − floor(75) = 25%, and a resource of
// 0 gives 100%. An unknown name or a reference below 1 gives an empty text, which also avoids a
// division by zero.
QString WearText(const QString& reelName, std::int32_t resource) {
    const auto& g = sw::catalogState();
    std::int32_t reference = 0;
    for (std::int32_t i = 1; i <= g.ReelCatalogCount && i < static_cast<std::int32_t>(g.ReelCatalog.size()); ++i)
        if (g.ReelCatalog[static_cast<std::size_t>(i)].Name == reelName) {
            reference = g.ReelCatalog[static_cast<std::size_t>(i)].Resource;
            break;
        }
    if (reference < 1) return QString();
    const auto worn = 100 - static_cast<std::int64_t>(std::floor(static_cast<double>(resource) / reference * 100.0));
    return QStringLiteral("Износ: ") + QString::number(worn) + u'%';
}

// The Set flags tell the caller which of the two labels to change; a line has no picture, and a
// hook shows no info text.
ItemDetails DetailsOf(std::int32_t serial) {
    auto& g = sw::inventoryState();
    ItemDetails d;
    if (g.InventTab == u"prof") {
        if (const ClassProfit* p = profitAt(TackleLinks::ProfitIndexOf(serial))) {
            d.pictureSet = true;
            d.picture = TackleLinks::ProfitPicture(*p, false);
            d.infoSet = true;
            d.info = sw::Text(40) + QStringLiteral(": ") + QString::number(p->ProfitKolvo);
        }
    } else if (g.InventTab == u"leska") {
        if (const auto* l = lineAt(TackleLinks::LineIndexOf(serial))) {
            d.infoSet = true;
            d.info = sw::Text(34) + QStringLiteral(": ") + QString::number(l->Length);
        }
    } else if (g.InventTab == u"hook") {
        if (const auto* h = hookAt(TackleLinks::HookIndexOf(serial))) {
            d.pictureSet = true;
            d.picture = TackleLinks::HookPicture(h->Name, false);
        }
    } else if (g.InventTab == u"kat") {
        if (const auto* r = reelAt(TackleLinks::ReelIndexOf(serial))) {
            d.pictureSet = true;
            d.picture = TackleLinks::ReelPicture(r->Name, false);
            d.infoSet = true;
            d.info = WearText(r->Name, r->Resource);
        }
    }
    return d;
}

UseResult UseItem(std::int32_t serial) {
    auto& g = sw::inventoryState();
    // Give mode and mount mode can both hold: GiveMode alone already counts as mount mode, so an
    // item that cannot be given is mounted instead. A serial that no longer resolves (index 0 or
    // no entry) only redraws.
    const bool give = !GiveRecipient().isEmpty();
    const bool mountMode = g.GiveMode || g.InventRod != 0;
    if (g.InventTab == u"leska" || g.InventTab == u"hook") {
        const bool lines = g.InventTab == u"leska";
        const std::int32_t k = lines ? TackleLinks::LineIndexOf(serial) : TackleLinks::HookIndexOf(serial);
        if (k == 0) return UseResult::Redraw;
        if (give) return giveAway(g.InventTab, k);
        if (mountMode) return mount(lines ? &ClassSpin::SpLeska : &ClassSpin::SpHook, serial);
        // Outside both modes a click on a line or hook offers to throw it away; the dialog key and
        // question decide which list DiscardConfirmed removes from.
        return lines ? offerDiscard(QStringLiteral("dumpLine"),
                                    QStringLiteral("Вы действительно хотите выбросить эту леску?"), k, serial)
                     : offerDiscard(QStringLiteral("dumpHooks"),
                                    QStringLiteral("Вы действительно хотите выбросить эти крючки?"), k, serial);
    }
    if (g.InventTab == u"kat") {
        const std::int32_t k = TackleLinks::ReelIndexOf(serial);
        if (k == 0) return UseResult::Redraw;
        if (give) return giveAway(g.InventTab, k);
        // A reel is never thrown away.
        if (!mountMode) return UseResult::Nothing;
        return mount(&ClassSpin::SpKatushka, serial);
    }
    if (g.InventTab == u"prof") {
        const std::int32_t k = TackleLinks::ProfitIndexOf(serial);
        const ClassProfit* p = profitAt(k);
        if (!p) return UseResult::Redraw;
        // Live bait is never handed over; in give mode it is mounted like outside it.
        if (give && !isLiveBait(*p)) return giveAway(QStringLiteral("profit"), k);
        if (mountMode) return mount(&ClassSpin::SpProfit, serial);
        // A bait stack on a rod standing in the water cannot be thrown away, so the player is told
        // so instead.
        if (TackleLinks::ProfitMounted(serial, true)) {
            GameFunc::ShowDialog(sw::Text(75), sw::Text(293));
            return UseResult::Nothing;
        }
        return offerDiscard(QStringLiteral("dumpBait"), QStringLiteral("Вы действительно хотите выбросить эту наживку?"),
                            k, serial);
    }
    return UseResult::Redraw;
}

// Fills the slot's two labels for the chosen rod; a line slot and an empty slot leave both labels
// empty, as does having no rod chosen.
SlotInfo SlotClick(Slot slot) {
    SlotInfo s;
    const ClassSpin* rod = RodAt(sw::inventoryState().InventRod);
    if (!rod) return s;
    switch (slot) {
    case Slot::Hook:
        if (const auto* h = hookAt(TackleLinks::HookIndexOf(rod->SpHook))) s.label10 = h->Name;
        break;
    case Slot::Bait:
        if (const auto* p = profitAt(TackleLinks::ProfitIndexOf(rod->SpProfit))) {
            s.label10 = p->ProfitImya;
            s.label8 = sw::WithUnit(p->ProfitKolvo, sw::Text(42));
        }
        break;
    case Slot::Reel:
        if (const auto* r = reelAt(TackleLinks::ReelIndexOf(rod->SpKatushka))) {
            s.label10 = r->Name;
            s.label8 = WearText(r->Name, r->Resource);
        }
        break;
    case Slot::Line:
        break;
    }
    return s;
}

// Clears the slot's serial together with its cached index, so the two never disagree. It refuses
// while the rod is in the water and returns false when the slot was already empty.
bool TakeOff(Slot slot) {
    ClassSpin* rod = RodAt(sw::inventoryState().InventRod);
    if (!rod) return false;
    if (rod->SpInWater) {
        GameFunc::ShowDialog(sw::Text(75), sw::Text(293));
        return false;
    }
    std::int32_t* member = nullptr;
    std::int32_t* index = nullptr;
    switch (slot) {
    case Slot::Hook:
        member = &rod->SpHook;
        index = &rod->IndexHook;
        break;
    case Slot::Line:
        member = &rod->SpLeska;
        index = &rod->IndexLeska;
        break;
    case Slot::Bait:
        member = &rod->SpProfit;
        index = &rod->IndexProfit;
        break;
    case Slot::Reel:
        member = &rod->SpKatushka;
        index = &rod->IndexKat;
        break;
    }
    if (*member == 0) return false;
    *member = 0;
    *index = 0;
    return true;
}

// The index is looked up again from the stored serial, because lists may have changed since the
// question was asked. The in-water check is repeated because the rod may have been cast in the
// meantime. Every outcome clears the confirmation box, except an unknown action, which returns at
// once.
bool DiscardConfirmed(const QString& action) {
    auto& inventory = sw::inventoryState();
    auto& catchState = sw::catchState();
    const std::int32_t serial = inventory.DiscardSerial;
    auto reset = [&catchState, &inventory] {
        catchState.SellAllBox.textToShow.clear();
        catchState.SellAllBox.action.clear();
        catchState.SellAllBox.itemIndex = -1;
        inventory.DiscardSerial = 0;
    };
    bool inWater = false;
    std::int32_t k = 0;
    if (action == u"dumpBait") {
        k = TackleLinks::ProfitIndexOf(serial);
        inWater = TackleLinks::ProfitMounted(serial, true);
    } else if (action == u"dumpLine") {
        k = TackleLinks::LineIndexOf(serial);
        inWater = TackleLinks::LineMounted(serial, true);
    } else if (action == u"dumpHooks") {
        k = TackleLinks::HookIndexOf(serial);
        inWater = TackleLinks::HookMounted(serial, true);
    } else {
        return false;
    }
    if (k == 0) {
        reset();
        return false;
    }
    if (inWater) {
        reset();
        GameFunc::ShowDialog(sw::Text(75), sw::Text(293));
        return false;
    }
    if (action == u"dumpBait") {
        ClassProfitList::ProfitReductionAt(k);
        OwnedTackle::UnlinkProfitSerial(serial);
    } else if (action == u"dumpLine") {
        OwnedTackle::RemoveLine(k);
        OwnedTackle::UnlinkLineSerial(serial);
    } else {
        OwnedTackle::RemoveHook(k);
        OwnedTackle::UnlinkHookSerial(serial);
    }
    TackleLinks::ResolveAllRods();
    reset();
    return true;
}

namespace {

// The limits are those of std::int16_t: −32768..32767.
bool fits16(double v) {
    return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
}

// The place of the rod going into slot f, by the occupied slots' places; nullopt when a
// place falls outside the 16-bit range the bank positions are kept in.
std::optional<std::int32_t> choosePlace(std::int32_t& f) {
    // Worked example with LocMinLeft 0 and LocMaxLeft 3000: n = 1000, h = 500 (the leftmost
    // place), w = 3000 − 500 − 50 = 2450 (the rightmost), and the minimum spacing K = 498, with 2K
    // = 996. The spacing comparisons are made in float.
    auto& map = sw::mapState();
    auto& scene = sw::sceneModel();
    const auto& m = map.CurrentMap;
    const double span = static_cast<double>(m.LocMaxLeft) - m.LocMinLeft;
    const double n = static_cast<double>(sw::RoundHalfEven(span / 3.0));
    if (!fits16(n)) return std::nullopt;
    const double h = std::floor(n / 2.0);
    const double w = static_cast<double>(m.LocMaxLeft) - h - 50.0;
    const double k = h - 2.0;
    if (!fits16(w) || !fits16(k) || !fits16(2.0 * k)) return std::nullopt;
    const float K = static_cast<float>(k);
    const float K2 = static_cast<float>(2.0 * k);

    // Slots 1..3 whose picture Tag is above 0 hold a rod; f becomes the lowest free slot, or slot
    // 1 when none is occupied.
    std::vector<std::int32_t> occupied, free;
    for (std::int32_t s = 1; s <= 3; ++s)
        (scene.SpeenPic[static_cast<std::size_t>(s)].Tag > 0 ? occupied : free).push_back(s);
    if (free.empty()) return std::nullopt;
    auto L = [&scene](std::int32_t s) {
        return static_cast<double>(scene.SpeenPic[static_cast<std::size_t>(s)].Left);
    };

    // The place defaults to h when no rule below chooses another. In the example, with no rod the
    // place is 500; with one rod at 500, d = 1950 and d/2 = 975 ≥ 498, so the place is floor(975)
    // + 500 = 1475.
    double place = h;
    if (occupied.empty()) {
        f = 1;
    } else if (occupied.size() == 1) {
        const std::int32_t o = occupied.back();
        f = free.front();
        const double d = w - L(o);
        if (static_cast<float>(d / 2.0) >= K)
            place = std::floor(d / 2.0) + L(o);
        else if (static_cast<float>(d) >= K)
            place = w;
    } else {
        // Here a is the higher-numbered occupied slot and b the lower. In the example, with b at
        // 500 and a at 1475, L(b) < L(a) and w − L(a) = 975 ≥ 498, so the third rod goes to 2450.
        const std::int32_t a = occupied.back();
        const std::int32_t b = occupied.front();
        f = free.front();
        if (L(b) >= L(a)) {
            if (static_cast<float>(L(b) - L(a)) >= K2)
                place = std::floor((L(b) - L(a)) / 2.0) + L(a);
            else if (static_cast<float>(L(a) - h) >= K)
                place = h;
            else
                place = w;
        } else {
            if (static_cast<float>(w - L(a)) >= K)
                place = w;
            else if (static_cast<float>(L(a) - L(b)) >= K2)
                place = std::floor((L(a) - L(b)) / 2.0) + L(b);
        }
    }
    if (!fits16(place)) return std::nullopt;
    return static_cast<std::int32_t>(place);
}

}  // namespace

// The checks run in order and the first one that fails shows its dialog. A stack of type "profit"
// needs a hook while a lure does not; an empty hook is reported before a missing bait. The second
// rod needs LocDimensionX of at least 4 and the third at least 6. A place that cannot be chosen
// refuses with no dialog.
bool PutRodOnWater() {
    auto& tackle = sw::tackleState();
    auto& map = sw::mapState();
    auto& scene = sw::sceneModel();
    ClassSpin* rod = RodAt(tackle.CurSpin);
    if (!rod) return false;
    const ClassProfit* bait = profitAt(TackleLinks::ProfitIndexOf(rod->SpProfit));
    const QString baitType = bait ? bait->ProfitType : QString();
    auto refuse = [](int title, int text) {
        GameFunc::ShowDialog(sw::Text(title), sw::Text(text));
        return false;
    };
    if (rod->SpInWater) return refuse(75, 80);
    if (baitType == u"profit" && rod->SpHook == 0) return refuse(67, 68);
    if (baitType.isEmpty() && rod->SpHook == 0) return refuse(67, 68);
    if (baitType.isEmpty() || rod->SpProfit == 0) return refuse(69, 70);
    if (rod->SpLeska == 0) return refuse(67, 71);
    if (rod->SpKatushka == 0) return refuse(67, 72);
    if (tackle.SpinsInWater >= 3) return refuse(75, 76);
    if (tackle.SpinsInWater == 1 && map.CurrentMap.LocDimensionX < 4) return refuse(75, 78);
    if (tackle.SpinsInWater == 2 && map.CurrentMap.LocDimensionX < 6) return refuse(75, 79);

    std::int32_t f = 0;
    const auto place = choosePlace(f);
    if (!place) return false;

    // The slot's rod picture, trail and float all carry the rod index. The float stands 10 to the
    // right of the place and the pointer 3 to its left.
    const auto slot = static_cast<std::size_t>(f);
    scene.SpeenPic[slot].Left = *place;
    scene.SpeenPic[slot].Visible = true;
    scene.SpeenPic[slot].Tag = tackle.CurSpin;
    scene.Sled[slot].Tag = tackle.CurSpin;
    scene.Popl[slot].Tag = tackle.CurSpin;
    scene.Popl[slot].Left = *place + 10;
    scene.UkazatelLeft = *place - 3;
    scene.UkazatelVisible = true;

    // The rod is marked in the water and counted before the scene rods are rebound, and the window
    // is closed after that.
    rod->SpInWater = true;
    ++tackle.SpinsInWater;
    PrintCurProfit();
    GameFunc::RebindSceneRods();
    Hide();
    rod->SpeenBroken = false;
    return true;
}

// Field order is recipient, price, length, serial, strength, which differs from the struct's
// order. An index out of range gives an empty list, so the message is then the keyword alone.
QStringList GiveLineFields(std::int32_t k) {
    const auto* l = lineAt(k);
    if (!l) return {};
    return {sw::inventoryState().GiveRecipient, QString::number(l->Price), QString::number(l->Length),
            QString::number(l->SerialNumber), QString::number(l->Strength)};
}

// Field order: recipient, price, name, quality, pieces, serial.
QStringList GiveHookFields(std::int32_t k) {
    const auto* h = hookAt(k);
    if (!h) return {};
    return {sw::inventoryState().GiveRecipient, QString::number(h->Price),  h->Name,
            QString::number(h->Quality),        QString::number(h->Pieces), QString::number(h->SerialNumber)};
}

// Field order: recipient, price, name, quality, ShownValue, Resource, serial, SpeedSetting,
// SpareValue.
QStringList GiveReelFields(std::int32_t k) {
    const auto* r = reelAt(k);
    if (!r) return {};
    return {sw::inventoryState().GiveRecipient,           QString::number(r->Price),        r->Name,
            QString::number(r->Quality), QString::number(r->ShownValue),   QString::number(r->Resource),
            QString::number(r->SerialNumber), QString::number(r->SpeedSetting), QString::number(r->SpareValue)};
}

// Ten fields, the recipient first and the type last; the message keyword is always "profit",
// whether the stack is bait or a lure.
QStringList GiveProfitFields(std::int32_t k) {
    const auto* p = profitAt(k);
    if (!p) return {};
    return {sw::inventoryState().GiveRecipient,
            p->ProfitFishName,
            p->ProfitImya,
            QString::number(p->ProfitKolvo),
            QString::number(p->ProfitQuality),
            p->ProfitSize,
            QString::number(p->ProfitSN),
            p->ProfitSubType,
            p->ProfitSysName,
            p->ProfitType};
}

// For example, a line k with price 50, length 100, serial 7 and strength 5 gives
// "leska@<recipient>@50@100@7@5".
QString GiveLineMessage(std::int32_t k) { return join(QStringList{QStringLiteral("leska")} + GiveLineFields(k)); }
QString GiveHookMessage(std::int32_t k) { return join(QStringList{QStringLiteral("hook")} + GiveHookFields(k)); }
QString GiveReelMessage(std::int32_t k) { return join(QStringList{QStringLiteral("kat")} + GiveReelFields(k)); }
QString GiveProfitMessage(std::int32_t k) { return join(QStringList{QStringLiteral("profit")} + GiveProfitFields(k)); }

}  // namespace InventoryLogic
