#include "online/Transfers.h"

#include <functional>
#include <limits>
#include <optional>

#include "base/BarLogic.h"
#include "base/Needs.h"
#include "catch/CatchCommon.h"
#include "catch/Keepnet.h"
#include "data/Catalogs.h"
#include "data/GameFunc.h"
#include "fishing/SceneChange.h"
#include "fishing/SceneInput.h"
#include "online/Log.h"
#include "online/MdTCP.h"
#include "online/OnlineClient.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Faults.h"
#include "platform/GameEvents.h"
#include "platform/NumberText.h"
#include "records/HookedFish.h"
#include "state/CatalogState.h"
#include "state/ClockState.h"
#include "state/ConfigState.h"
#include "state/FishState.h"
#include "state/InventoryState.h"
#include "state/KeepnetState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/ProvisionsState.h"
#include "state/SceneControlState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"
#include "state/TransferState.h"
#include "tackle/OwnedTackle.h"

namespace Transfers {

namespace {

using sw::proto::Message;

const QString kGreen = QStringLiteral("32768");
const QString kBlue = QStringLiteral("16711680");
// What the purse may hold after a gift.
constexpr double kMaxPurse = std::numeric_limits<std::int32_t>::max();

std::uint64_t accepted = 0;

QString num(std::int64_t v) { return QString::number(v); }

void hidePanel() {
    sw::sceneControlState().SendPanelOpen = false;
    emit sw::events().sceneChanged();
}

void console(const QString& line, const QString& colour) { SceneLogic::PrintMultiConsole(line, colour); }

std::int32_t freshSerial() { return static_cast<std::int32_t>(GameFunc::NewSerialNumber()); }

// The row's entry of a list, when the list still holds what the panel showed in that row.
template <typename T>
T* shownEntry(std::vector<T>& list, std::int32_t count, const QStringList& rows, int row,
              const std::function<QString(const T&)>& shownAs) {
    if (row < 0 || row >= rows.size() || row + 1 > count || static_cast<std::size_t>(row + 1) >= list.size())
        return nullptr;
    T& e = list[static_cast<std::size_t>(row + 1)];
    return shownAs(e) == rows[row] ? &e : nullptr;
}

// The first catalogue row 1..count that fits.
template <typename T>
const T* catalogueRow(const std::vector<T>& table, std::int32_t count, const std::function<bool(const T&)>& fits) {
    for (std::int32_t k = 1; k <= count && static_cast<std::size_t>(k) < table.size(); ++k)
        if (fits(table[static_cast<std::size_t>(k)])) return &table[static_cast<std::size_t>(k)];
    return nullptr;
}

bool within(std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; }

// A gift the game does not take leaves a line naming what it claimed to be (its kind and the
// catalogue key it came with; nothing a player typed) and is dropped.
std::nullopt_t dropped(const Message& m, const QString& item) {
    qCWarning(sw::lcOnline).nospace()
        << "a gift " << m.keyword.toLatin1().constData() << " of " << item.left(40)
        << " is not this game's to take: dropped";
    return std::nullopt;
}

// A hook or reel is named as the backpack and the shop name it. A catalogue row without its
// title would show its key, a word no player reads: the texts then name the kind alone.
QString titleOf(const std::optional<QString>& title, const char* kind, const QString& key) {
    if (title) return *title;
    qCWarning(sw::lcOnline).nospace() << "a gift's " << kind << ' ' << key.left(40)
                                      << " has no title in the catalogue: named by its kind alone";
    return {};
}
// The title after a blank, or after ": " in a note; nothing when there is none.
QString spaced(const QString& title) { return title.isEmpty() ? QString() : u' ' + title; }
QString named(const QString& title) { return title.isEmpty() ? QString() : QStringLiteral(": ") + title; }

// A received gift, read and checked: what goes back when it is refused, what the player is
// told, and how it is taken. One that does not `fit` (money the purse cannot hold) is not taken
// from another player and goes back instead.
struct Gift {
    QString sender;
    QStringList back;
    QString title, note;
    // The item as the box names it when it is the player's own come back: as the shop and the
    // backpack name it, with its kind where the name alone would not say it.
    QString item;
    // "денег" in the thank-you; the console's line up to its verb ("<рыба Лещ 1,2 кг
    // предложенная игроком Пётр") and the verb ("отослана").
    QString what, offered, sentBack;
    std::function<void()> take;
    bool fits = true;
};

QString caption(const QString& species, std::int32_t grams) {
    try {
        return GameFunc::UlovCaption(species, grams);
    } catch (const sw::DataError& e) {
        sw::logFault(sw::lcOnline, "a gift's caption", e);
        return species + u' ' + num(grams);
    }
}

std::optional<Gift> readMoney(const Message& m) {
    const std::int64_t amount = m.whole(1);
    // The bound is on what others give: the player's own money comes back whole.
    return Gift{m.field(2),
                {m.field(2), m.field(1)},
                QStringLiteral("Деньги"),
                m.field(2) + QStringLiteral(" прислал деньги: ") + num(amount),
                sw::WithUnit(amount, QStringLiteral("$")),
                QStringLiteral("денег"),
                u'<' + num(amount) + QStringLiteral("$ предложенные игроком ") + m.field(2),
                QStringLiteral("отосланы"),
                [amount] { sw::addMoney(static_cast<double>(amount)); },
                sw::playerState().Money + static_cast<double>(amount) <= kMaxPurse};
}

std::optional<Gift> readFish(const Message& m) {
    const auto& s = sw::fishState();
    const std::int16_t index = s.SpeciesLookup.value(m.field(10).toLower(), 0);
    if (index < 1 || index > s.FishSpeciesCount || static_cast<std::size_t>(index) >= s.FishSpecies.size())
        return dropped(m, m.field(10));
    const ClassFish& species = s.FishSpecies[static_cast<std::size_t>(index)];
    const std::int64_t grams = m.whole(12);
    if (!within(grams, std::max(1, species.FishMinVes), species.FishMaxVes)) return dropped(m, m.field(10));
    HookedFish f;
    f.Base = m.field(2);
    f.SpeciesName = species.FishName;
    f.Name = caption(species.FishName, static_cast<std::int32_t>(grams));
    f.BaitSysName = m.field(5);
    f.Cena = species.FishCena;
    f.Stavka = species.FishStavka;
    f.Status = species.FishStatus;
    f.SpeciesSysName = species.SysName;
    f.ProcOcenka = species.FishProcOcenka;
    f.Weight = static_cast<std::int32_t>(grams);
    f.WeightCheck = GameFunc::WeightCheckOf(f.Weight);
    QStringList back{m.field(1)};
    back << m.fields.mid(1, 12) << QString();
    return Gift{m.field(1),
                back,
                QStringLiteral("Рыба"),
                m.field(1) + QStringLiteral(" прислал рыбу: ") + f.Name,
                f.Name,
                QStringLiteral("рыбы"),
                QStringLiteral("<рыба ") + f.Name + QStringLiteral(" предложенная игроком ") + m.field(1),
                QStringLiteral("отослана"),
                [f]() mutable {
                    f.Serial = freshSerial();
                    GameFunc::AppendUlovFish(f);
                    emit sw::events().keepnetChanged();
                }};
}

// The fields after the sender, sent back in their order.
QStringList backOf(const Message& m) { return m.fields; }

std::optional<Gift> readFood(const Message& m) {
    const auto& s = sw::catalogState();
    const QString name = m.field(4);
    const sw::FoodItem* row = catalogueRow<sw::FoodItem>(s.FoodCatalog, s.FoodCatalogCount,
                                                         [&](const sw::FoodItem& f) { return f.Name == name; });
    if (!row || !within(m.whole(5), 1, row->Portions)) return dropped(m, m.field(7));
    sw::FoodItem item = *row;
    item.Portions = static_cast<std::int32_t>(m.whole(5));
    return Gift{m.field(1),
                backOf(m),
                QStringLiteral("Продукты"),
                m.field(1) + QStringLiteral(" прислал: ") + name,
                name,
                QStringLiteral("еды"),
                QStringLiteral("<пища ") + name + QStringLiteral(" предложенная игроком ") + m.field(1),
                QStringLiteral("отослана"),
                [item] {
                    auto& g = sw::provisionsState();
                    OwnedTackle::Append(g.FoodStock, g.FoodStockCount, item);
                }};
}

std::optional<Gift> readDrink(const Message& m) {
    const auto& s = sw::catalogState();
    const QString name = m.field(4);
    const sw::DrinkItem* row = catalogueRow<sw::DrinkItem>(s.DrinkCatalog, s.DrinkCatalogCount,
                                                           [&](const sw::DrinkItem& d) { return d.Name == name; });
    if (!row || !within(m.whole(5), 1, row->Portions)) return dropped(m, m.field(6));
    sw::DrinkItem item = *row;
    item.Portions = static_cast<std::int32_t>(m.whole(5));
    // Tea and kvass are drinks, not alcohol: their notes say so.
    const bool alcohol = IsAlcohol(item);
    return Gift{m.field(1),
                backOf(m),
                alcohol ? QStringLiteral("Алкоголь") : QStringLiteral("Напиток"),
                m.field(1) + QStringLiteral(" прислал: ") + name,
                name,
                alcohol ? QStringLiteral("алкоголя") : QStringLiteral("напитков"),
                (alcohol ? QStringLiteral("<алкоголь ") : QStringLiteral("<напиток ")) + name +
                    QStringLiteral(" предложенный игроком ") + m.field(1),
                QStringLiteral("отослан"),
                [item] {
                    auto& g = sw::provisionsState();
                    OwnedTackle::Append(g.DrinkStock, g.DrinkStockCount, item);
                }};
}

std::optional<Gift> readBait(const Message& m) {
    const auto& s = sw::catalogState();
    const QString sysName = m.field(9);
    const ClassProfit* row = catalogueRow<ClassProfit>(s.ProfitCatalog, s.ProfitCatalogCount,
                                                       [&](const ClassProfit& p) { return p.ProfitSysName == sysName; });
    if (!row || !within(m.whole(4), 1, kMaxStackCount)) return dropped(m, sysName);
    // The size letter a stack was bought or dug with, after its type.
    const QString fishName = m.field(2);
    const QString prefix = row->ProfitType + u' ';
    const QString size = fishName.startsWith(prefix) ? fishName.mid(prefix.size()) : QStringLiteral("?");
    const QStringList sizes{QString(), QStringLiteral("S"), QStringLiteral("s"), QStringLiteral("m"), QStringLiteral("b")};
    if (!sizes.contains(size) || !sizes.contains(m.field(6))) return dropped(m, sysName);
    ClassProfit p = *row;
    p.ProfitFishName = prefix + size;
    p.ProfitSize = m.field(6);
    p.ProfitKolvo = static_cast<std::int32_t>(m.whole(4));
    return Gift{
        m.field(1),
        backOf(m),
        QStringLiteral("Наживка"),
        m.field(1) + QStringLiteral(" прислал: ") + p.ProfitImya,
        p.ProfitImya,
        QStringLiteral("наживки"),
        QStringLiteral("<наживка ") + p.ProfitImya + QStringLiteral(" предложенная игроком ") + m.field(1),
        QStringLiteral("отослана"),
        [p]() mutable {
            auto& g = sw::tackleState();
            p.ProfitSN = freshSerial();
            OwnedTackle::Append(g.Profits, g.ProfitCount, p);
        }};
}

std::optional<Gift> readLine(const Message& m) {
    const auto& s = sw::catalogState();
    const std::int64_t price = m.whole(2), length = m.whole(3), strength = m.whole(5);
    // A line is known by its price; the base it was bought at may have made it weaker.
    const sw::CatalogLine* row = catalogueRow<sw::CatalogLine>(s.LineCatalog, s.LineCatalogCount, [&](const sw::CatalogLine& l) {
        return l.Price == price && within(strength, 1, l.Strength) && within(length, 1, l.Length);
    });
    if (!row) return dropped(m, num(strength) + QStringLiteral(" kg"));
    sw::OwnedLine line{static_cast<std::int32_t>(strength), row->Price, static_cast<std::int32_t>(length), 0};
    // The line as the backpack lists it: its strength with the unit; in the box of a line come
    // back, after its kind, as a strength alone does not say it is a line.
    return Gift{
        m.field(1),
        backOf(m),
        QStringLiteral("Леска"),
        m.field(1) + QStringLiteral(" прислал леску: ") + sw::WithUnit(strength, sw::Text(32)),
        QStringLiteral("леска ") + sw::WithUnit(strength, sw::Text(32)),
        QStringLiteral("лески"),
        QStringLiteral("<леска ") + num(strength) + QStringLiteral("кг предложенная игроком ") + m.field(1),
        QStringLiteral("отослана"),
        [line]() mutable {
            line.SerialNumber = freshSerial();
            OwnedTackle::AppendLine(line);
        }};
}

std::optional<Gift> readHook(const Message& m) {
    const auto& s = sw::catalogState();
    const QString name = m.field(3);
    const std::int64_t quality = m.whole(4), pieces = m.whole(5);
    const sw::CatalogHook* row = catalogueRow<sw::CatalogHook>(s.HookCatalog, s.HookCatalogCount,
                                                               [&](const sw::CatalogHook& h) { return h.Name == name; });
    if (!row || !within(quality, 1, row->Quality) || !within(pieces, 1, row->Pieces)) return dropped(m, name);
    sw::OwnedHook hook{row->Name, row->Price, static_cast<std::int32_t>(quality), static_cast<std::int32_t>(pieces), 0};
    const QString title = titleOf(sw::KnownHookTitle(row->Name), "hook", row->Name);
    return Gift{
        m.field(1),
        backOf(m),
        QStringLiteral("Крючки"),
        m.field(1) + QStringLiteral(" прислал крючки") + named(title),
        title.isEmpty() ? QStringLiteral("крючки") : title,
        QStringLiteral("крючков"),
        QStringLiteral("<крючки") + spaced(title) + QStringLiteral(" предложенные игроком ") + m.field(1),
        QStringLiteral("отосланы"),
        [hook]() mutable {
            hook.SerialNumber = freshSerial();
            OwnedTackle::AppendHook(hook);
        }};
}

std::optional<Gift> readReel(const Message& m) {
    const auto& s = sw::catalogState();
    const QString name = m.field(3);
    const std::int64_t quality = m.whole(4), resource = m.whole(6), speed = m.whole(8);
    const sw::CatalogReel* row = catalogueRow<sw::CatalogReel>(s.ReelCatalog, s.ReelCatalogCount,
                                                               [&](const sw::CatalogReel& r) { return r.Name == name; });
    if (!row || !within(quality, 1, row->Quality) || !within(resource, 1, row->Resource) || !within(speed, 0, 3))
        return dropped(m, name);
    sw::OwnedReel reel{row->Name,      row->Price, static_cast<std::int32_t>(quality), row->SpareValue,
                             row->ShownValue, 0,          static_cast<std::int32_t>(speed),   static_cast<std::int32_t>(resource)};
    const QString title = titleOf(sw::KnownReelTitle(row->Name), "reel", row->Name);
    return Gift{
        m.field(1),
        backOf(m),
        QStringLiteral("Катушка"),
        m.field(1) + QStringLiteral(" прислал катушку") + named(title),
        title.isEmpty() ? QStringLiteral("катушка") : title,
        QStringLiteral("катушек"),
        QStringLiteral("<катушка") + spaced(title) + QStringLiteral(" предложенная игроком ") + m.field(1),
        QStringLiteral("отослана"),
        [reel]() mutable {
            reel.SerialNumber = freshSerial();
            OwnedTackle::AppendReel(reel);
        }};
}

std::optional<Gift> read(const Message& m) {
    const QString& k = m.keyword;
    if (k == u"money") return readMoney(m);
    if (k == u"fish") return readFish(m);
    if (k == u"havka") return readFood(m);
    if (k == u"buhlo") return readDrink(m);
    if (k == u"profit") return readBait(m);
    if (k == u"leska") return readLine(m);
    if (k == u"hook") return readHook(m);
    if (k == u"kat") return readReel(m);
    return {};
}

// Sends a gift to the selected player; true when it was written, and then the giver's console
// says what went to whom ("<what> ... <recipient>>" closes the line).
bool give(const QString& keyword, QStringList values, const QString& what) {
    const QString recipient = MdTCP::SelectedPerson();
    values.prepend(recipient);
    if (!SendGift(keyword, values)) return false;
    NoteGiven(what, recipient);
    return true;
}

bool mayGive() {
    const auto& player = sw::playerState();
    const auto& inventory = sw::inventoryState();
    return player.IsOnline && inventory.ExchangeEnabled;
}

// Drops what was sent too long ago to be known when it comes back.
void forgetOldGifts(std::vector<sw::TransferState::SentGift>& sent, const QDateTime& now) {
    std::erase_if(sent, [&](const sw::TransferState::SentGift& g) {
        return g.at.msecsTo(now) >= std::int64_t{kReturnMinutes} * 60'000;
    });
}

// The gift is the player's own come back: the entry it matches is taken off, so it is taken
// back once.
bool ownComingBack(const Message& m) {
    auto& sent = sw::transferState().GiftsSent;
    forgetOldGifts(sent, sw::clock().now());
    const auto it = std::find_if(sent.begin(), sent.end(), [&](const sw::TransferState::SentGift& g) {
        return g.keyword == m.keyword && g.comesBackAs == m.fields;
    });
    if (it == sent.end()) return false;
    sent.erase(it);
    return true;
}

// A return may go at once: fewer than kReturnsPerSecond went within the last second.
bool returnMayGoNow() {
    auto& times = sw::transferState().ReturnTimes;
    const QDateTime now = sw::clock().now();
    std::erase_if(times, [&](const QDateTime& t) { return t.msecsTo(now) >= 1000 || t > now; });
    return static_cast<int>(times.size()) < kReturnsPerSecond;
}

// The first refused gift waiting goes back, and the room hears the thank-you while the
// minute's lines allow it. One that cannot go is said on the console and logged.
void sendFirstReturn() {
    auto& transfer = sw::transferState();
    if (transfer.ReturnsWaiting.empty()) return;
    // Taken off before the write, which may hear the connection's end.
    const sw::TransferState::WaitingReturn r = std::move(transfer.ReturnsWaiting.front());
    transfer.ReturnsWaiting.pop_front();
    // Only the last second's count: the times before them no longer matter.
    transfer.ReturnTimes.push_back(sw::clock().now());
    if (transfer.ReturnTimes.size() > static_cast<std::size_t>(kReturnsPerSecond))
        transfer.ReturnTimes.erase(transfer.ReturnTimes.begin());
    if (!Online::Send(r.keyword, r.fields)) {
        qCWarning(sw::lcOnline).nospace() << "a refused gift " << r.keyword.toLatin1().constData()
                                          << " could not go back to its giver: its message was not written";
        console(r.notSent, kBlue);
        return;
    }
    const auto& player = sw::playerState();
    const auto& map = sw::mapState();
    if (RefusalLineAllowed())
        Online::Send(QStringLiteral("publicmessage"), {player.BaseName, num(map.LocationIndex), r.thanks});
    console(r.wentBack, kBlue);
}

// A refused gift goes back: at once while the second's returns allow it and none waits
// before it, otherwise in its turn on the timer.
void sendBack(const QString& keyword, const Gift& gift) {
    auto& transfer = sw::transferState();
    transfer.ReturnsWaiting.push_back({keyword, gift.back,
                                       QStringLiteral("Спасибо, ") + gift.sender +
                                           QStringLiteral(", но у меня достаточно ") + gift.what + u'.',
                                       gift.offered + u' ' + gift.sentBack + QStringLiteral(" обратно>"),
                                       gift.offered + QStringLiteral(" не ") + gift.sentBack +
                                           QStringLiteral(" обратно: нет связи с сервером>")});
    if (transfer.ReturnsWaiting.size() == 1 && returnMayGoNow())
        sendFirstReturn();
    else
        emit sw::events().timersChanged();
}

std::int64_t amountLimit() {
    return std::max<std::int64_t>(
        0,
        std::min<std::int64_t>(static_cast<std::int64_t>(sw::playerState().Money), sw::proto::kMaxGiftMoney));
}

}  // namespace

void PreparePanel() {
    auto& transfer = sw::transferState();
    auto& player = sw::playerState();
    auto& keepnet = sw::keepnetState();
    auto& provisions = sw::provisionsState();
    transfer.GiftAmountText = player.Money >= 100 ? QStringLiteral("100") : num(amountLimit());
    transfer.GiftCatchLines.clear();
    for (std::int32_t k = 1; k <= keepnet.UlovCount && static_cast<std::size_t>(k) < keepnet.UlovFish.size();
         ++k)
        transfer.GiftCatchLines << keepnet.UlovFish[static_cast<std::size_t>(k)].Name;
    transfer.GiftFoodLines.clear();
    for (std::int32_t k = 1;
         k <= provisions.FoodStockCount && static_cast<std::size_t>(k) < provisions.FoodStock.size(); ++k)
        transfer.GiftFoodLines << provisions.FoodStock[static_cast<std::size_t>(k)].Name;
    transfer.GiftDrinkLines.clear();
    for (std::int32_t k = 1;
         k <= provisions.DrinkStockCount && static_cast<std::size_t>(k) < provisions.DrinkStock.size(); ++k)
        transfer.GiftDrinkLines << provisions.DrinkStock[static_cast<std::size_t>(k)].Name;
}

QString AmountChanged(const QString& typed) {
    QString digits;
    for (QChar c : typed)
        if (c >= u'0' && c <= u'9') digits += c;
    while (digits.size() > 1 && digits.front() == u'0') digits.remove(0, 1);
    if (digits.size() > 10 || (!digits.isEmpty() && digits.toLongLong() > amountLimit())) digits = num(amountLimit());
    sw::transferState().GiftAmountText = digits;
    return digits;
}

bool SendMoney() {
    auto& transfer = sw::transferState();
    const auto amount = sw::proto::strictWhole(transfer.GiftAmountText, 1, amountLimit());
    if (!amount) return false;
    bool sent = false;
    if (mayGive() && give(QStringLiteral("money"), {num(*amount)}, num(*amount) + QStringLiteral("$ отосланы"))) {
        sw::addMoney(-static_cast<double>(*amount));
        sent = true;
    }
    hidePanel();
    return sent;
}

bool SendFish(int row) {
    auto& keepnet = sw::keepnetState();
    auto& transfer = sw::transferState();
    bool sent = false;
    const HookedFish* f = shownEntry<HookedFish>(keepnet.UlovFish, keepnet.UlovCount, transfer.GiftCatchLines,
                                                 row, [](const HookedFish& e) { return e.Name; });
    if (f && mayGive() &&
        give(QStringLiteral("fish"),
             {f->Base, sw::WrittenText(f->Name), f->SpeciesName, f->BaitSysName, num(f->Cena), num(f->Stavka),
              num(f->Serial), num(f->Status), f->SpeciesSysName, num(f->ProcOcenka), num(f->Weight),
              num(f->WeightCheck), QString()},
             QStringLiteral("рыба ") + f->Name + QStringLiteral(" отослана"))) {
        GameFunc::DeleteUlovFish(static_cast<std::int16_t>(row + 1));
        emit sw::events().keepnetChanged();
        sent = true;
    }
    hidePanel();
    return sent;
}

bool SendFood(int row) {
    auto& provisions = sw::provisionsState();
    auto& transfer = sw::transferState();
    bool sent = false;
    const sw::FoodItem* f =
        shownEntry<sw::FoodItem>(provisions.FoodStock, provisions.FoodStockCount, transfer.GiftFoodLines, row,
                                 [](const sw::FoodItem& e) { return e.Name; });
    if (f && mayGive() &&
        give(QStringLiteral("havka"),
             {num(f->Price), num(f->Satiety), f->Name, num(f->Portions), num(f->ExtraValue), f->Picture},
             QStringLiteral("пища ") + f->Name + QStringLiteral(" отослана"))) {
        OwnedTackle::RemoveEntry(provisions.FoodStock, provisions.FoodStockCount, row + 1);
        sent = true;
    }
    hidePanel();
    return sent;
}

bool SendDrink(int row) {
    auto& provisions = sw::provisionsState();
    auto& transfer = sw::transferState();
    bool sent = false;
    const sw::DrinkItem* d =
        shownEntry<sw::DrinkItem>(provisions.DrinkStock, provisions.DrinkStockCount, transfer.GiftDrinkLines,
                                  row, [](const sw::DrinkItem& e) { return e.Name; });
    if (d && mayGive() &&
        give(QStringLiteral("buhlo"), {num(d->Price), num(d->Strength), d->Name, num(d->Portions), d->Picture},
             (IsAlcohol(*d) ? QStringLiteral("алкоголь ") : QStringLiteral("напиток ")) + d->Name +
                 QStringLiteral(" отослан"))) {
        OwnedTackle::RemoveEntry(provisions.DrinkStock, provisions.DrinkStockCount, row + 1);
        sent = true;
    }
    hidePanel();
    return sent;
}

bool IsAlcohol(const sw::DrinkItem& drink) { return drink.Strength > 0; }

void NoteGiven(const QString& what, const QString& recipient) {
    console(u'<' + what + QStringLiteral(" игроку ") + recipient + u'>', kBlue);
}

void Boast(int row) {
    const auto& player = sw::playerState();
    const auto& transfer = sw::transferState();
    const auto& map = sw::mapState();
    if (!player.IsOnline) return;
    const QString fish =
        row >= 0 && row < transfer.GiftCatchLines.size() ? transfer.GiftCatchLines[row] : QString();
    // The room reads the row as the protocol writes it; the own console shows it as drawn.
    const QString boast = player.PlayerName + QStringLiteral(" хвастается рыбой: ");
    if (Online::Send(QStringLiteral("actionmessage"),
                     {player.BaseName, num(map.LocationIndex), boast + sw::WrittenText(fish)}))
        console(boast + fish, kGreen);
}

bool GiveItem() {
    auto& player = sw::playerState();
    auto& inventory = sw::inventoryState();
    auto& sceneControl = sw::sceneControlState();
    auto& scene = sw::sceneModel();
    const QString entry = MdTCP::SelectedPerson();
    if (entry.size() <= 1 || !player.IsOnline) return false;
    inventory.GiveMode = true;
    inventory.GiveRecipient = entry;
    sceneControl.SendPanelOpen = false;
    scene.BaitPickerOpen = false;
    emit sw::events().sceneChanged();
    return true;
}

bool SendGift(const QString& keyword, const QStringList& fields) {
    if (!Online::Send(keyword, fields)) return false;
    auto& sent = sw::transferState().GiftsSent;
    const QDateTime now = sw::clock().now();
    forgetOldGifts(sent, now);
    if (sent.size() >= kGiftsRemembered) sent.erase(sent.begin());
    // Sent back by its recipient's game, it reaches this player from him.
    sent.push_back({keyword, sw::proto::giftAsDelivered(keyword, fields.value(0), fields.mid(1)), now});
    return true;
}

void Receive(const Message& m) {
    auto gift = read(m);
    if (!gift) return;
    const auto& inventory = sw::inventoryState();
    // The player's own gift come back is his again, whatever he takes from others, and whole:
    // the purse's bound is on what others give.
    if (ownComingBack(m)) {
        gift->take();
        ++accepted;
        GameFunc::ShowDialog(gift->title, gift->sender + QStringLiteral(" вернул ваш подарок: ") + gift->item,
                             false);
        return;
    }
    if (inventory.ExchangeEnabled && !MdTCP::blackListContains(gift->sender) && gift->fits) {
        gift->take();
        ++accepted;
        GameFunc::ShowDialog(gift->title, gift->note, false);
        return;
    }
    sendBack(m.keyword, *gift);
}

const sw::TimerTable& Timers() {
    static const sw::TimerTable table{{QStringLiteral("giftReturns"),
                                       [] { return !sw::transferState().ReturnsWaiting.empty(); },
                                       [] { return kReturnPeriodMs; }, [] { sendFirstReturn(); }}};
    return table;
}

void ReturnsCannotGo() {
    auto& waiting = sw::transferState().ReturnsWaiting;
    if (waiting.empty()) return;
    qCWarning(sw::lcOnline) << waiting.size()
                            << "refused gifts could not go back to their givers: the connection ended";
    while (!waiting.empty()) {
        const QString line = std::move(waiting.front().notSent);
        waiting.pop_front();
        console(line, kBlue);
    }
    emit sw::events().timersChanged();
}

void DrinksForEveryone() {
    auto& inventory = sw::inventoryState();
    auto& player = sw::playerState();
    auto& clock = sw::clockState();
    auto& map = sw::mapState();
    if (!inventory.ExchangeEnabled) {
        if (!RefusalLineAllowed()) return;
        Online::Send(QStringLiteral("publicmessage"),
                     {player.BaseName, num(sw::proto::kRoomBar), QStringLiteral("Спасибо, не пью!")});
        BarLogic::Say(QStringLiteral("<вы отказались от выпивки>"));
        emit sw::events().barChanged();
        return;
    }
    if (player.Alcohol > 95) {
        // The cough is heard where the drink was poured.
        Online::Send(QStringLiteral("kash"),
                     {player.BaseName, num(clock.InBar ? sw::proto::kRoomBar : map.LocationIndex)});
        GameFunc::ShowDialog(sw::Text(75), sw::Text(348), false);
        ModSound::PlayWave(QStringLiteral("\\Sound\\ksh.wav"));
        return;
    }
    GameFunc::DrinkPortion(10);
}

bool RefusalLineAllowed() {
    auto& times = sw::transferState().RefusalLineTimes;
    const QDateTime now = sw::clock().now();
    std::erase_if(times, [&](const QDateTime& t) { return t.msecsTo(now) >= 60'000 || t > now; });
    if (static_cast<int>(times.size()) >= kRefusalLinesPerMinute) return false;
    times.push_back(now);
    return true;
}

std::uint64_t GiftsAccepted() { return accepted; }

}  // namespace Transfers
