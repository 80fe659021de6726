/*
 * Turns each server line into a checked message, finds its handler by keyword in one fixed table
 * and runs it with its faults contained, and keeps the room's people list and the ignore list that
 * those handlers and the fishing screen's list share. Handlers change the shared state and
 * announce it through small notifiers; while a Batch lives, the notifiers only set flags, and the
 * outermost Batch's end rebuilds the people list once and sends each pending announcement once.
 * The people list is held twice: the names with a count per name for quick tests, and the shown
 * rows with ignored names starred.
 */
#include "online/MdTCP.h"

#include <QLocale>

#include "base/BarLogic.h"
#include "data/GameFunc.h"
#include "fishing/Groundbait.h"
#include "fishing/SceneChange.h"
#include "fishing/SceneInput.h"
#include "online/Duels.h"
#include "online/Log.h"
#include "online/OnlineClient.h"
#include "online/OnlineTour.h"
#include "online/Transfers.h"
#include "platform/Faults.h"
#include "platform/GameEvents.h"
#include "platform/Numbers.h"
#include "platform/UiPort.h"
#include "records/ClassFish.h"
#include "state/AiState.h"
#include "state/BaseLifeState.h"
#include "state/ClockState.h"
#include "state/ConfigState.h"
#include "state/HubState.h"
#include "state/InventoryState.h"
#include "state/OnlineState.h"
#include "state/PlayerState.h"
#include "state/SceneControlState.h"
#include "state/SceneModelState.h"
#include "world/GameClock.h"

namespace MdTCP {

namespace {

using sw::proto::Message;

// Console colours passed as text: black for public lines, red for private ones, green for actions
// and broken rods.
const QString kBlack = QStringLiteral("0");
const QString kRed = QStringLiteral("255");
const QString kGreen = QStringLiteral("32768");

// Batched announcements.
int batchDepth = 0;
bool peopleDue = false;     // the people list is rebuilt when the outermost batch ends
bool peopleFullTold = false;  // the log has said that the list is full
// Set by the notifiers below while a batch runs; the outermost Batch's end sends each one and
// clears it.
bool presenceDirty = false;
bool barDirty = false;
bool hubDirty = false;

// Each notifier has one pattern: inside a batch it only marks the event, outside it sends it at
// once.
void presenceChanged() {
    if (batchDepth > 0)
        presenceDirty = true;
    else
        emit sw::events().presenceChanged();
}
void barChanged() {
    if (batchDepth > 0)
        barDirty = true;
    else
        emit sw::events().barChanged();
}
void hubChanged() {
    if (batchDepth > 0)
        hubDirty = true;
    else
        emit sw::events().hubHeaderChanged();
}

// A name more or less in the room: the list is rebuilt once for a whole burst.
void peopleChanged() {
    if (batchDepth > 0)
        peopleDue = true;
    else
        RebuildPeopleList();
}

void sound(const char16_t* file) { ModSound::PlayWave(QString::fromUtf16(file)); }

// An ignored name is shown with a leading "*"; removeStar takes it off again before the name is
// used.
QString shown(const QString& name) { return blackListContains(name) ? u'*' + name : name; }

void console(const QString& line, const QString& colour) { SceneLogic::PrintMultiConsole(line, colour); }

void listPlayers(const Message& m) {
    auto& online = sw::onlineState();
    auto& scene = sw::sceneModel();
    auto& ai = sw::aiState();
    auto& clock = sw::clockState();
    // The list replaces what the messages before it in the burst made of the old one.
    peopleDue = false;
    peopleFullTold = false;
    online.LocationPlayers = m.fields;
    online.LocationPlayerCounts.clear();
    // A name listed twice counts 2 and stays twice in LocationPlayers.
    for (const QString& name : online.LocationPlayers) ++online.LocationPlayerCounts[name];
    const QString header = PeopleHeader();
    // Both lists restart from the header, so the one not in use keeps only the header; the rows
    // hold online players only, with no computer anglers.
    scene.LocationPeople = {header};
    ai.BarPeople = {header};
    QStringList& into = clock.InBar ? ai.BarPeople : scene.LocationPeople;
    for (const QString& name : online.LocationPlayers) into << shown(name);
    presenceChanged();
    barChanged();
}

void newPlayer(const Message& m) {
    auto& g = sw::onlineState();
    const QString name = m.field(1);
    // A name already listed is not added again.
    if (g.LocationPlayerCounts.contains(name)) return;
    // At the cap the newcomer is dropped and the warning is logged once until a leave or a new
    // list clears the flag: three newcomers to a full room log one line.
    if (g.LocationPlayers.size() >= kMaxPeople) {
        if (!std::exchange(peopleFullTold, true))
            qCWarning(sw::lcOnline, "the room lists %d players already: the newcomers are not listed", int(kMaxPeople));
        return;
    }
    g.LocationPlayers << name;
    g.LocationPlayerCounts.insert(name, 1);
    peopleChanged();
}

void outPlayer(const Message& m) {
    auto& g = sw::onlineState();
    const QString name = m.field(1);
    // The last entry takes the place of the one that leaves, as the list always did.
    if (g.LocationPlayerCounts.remove(name) > 0) {
        peopleFullTold = false;
        // Every copy of the name goes, each replaced by the last entry: [A, B, C] with B leaving
        // gives i = 1, then [A, C, C], then [A, C].
        for (qsizetype i = g.LocationPlayers.indexOf(name); i >= 0; i = g.LocationPlayers.indexOf(name)) {
            g.LocationPlayers[i] = g.LocationPlayers.last();
            g.LocationPlayers.removeLast();
        }
    }
    // The rebuild is asked for whether or not the name was listed.
    peopleChanged();
}

void publicMessage(const Message& m) {
    auto& player = sw::playerState();
    auto& clock = sw::clockState();
    const QString sender = m.field(1);
    const QString line = sender + QStringLiteral(": ") + m.field(2);
    // The lobby's console has no ignore list.
    OnlineTour::LobbyChat(sender, m.field(2));
    if (blackListContains(sender)) return;
    // A player both at a location and in the bar gets the line in both places, with a sound for
    // each.
    if (player.AtLocation) {
        console(line, kBlack);
        sound(u"\\Sound\\mess.wav");
    }
    if (clock.InBar) {
        BarLogic::Say(line);
        barChanged();
        sound(u"\\Sound\\mess.wav");
    }
}

void catchBoard(const Message& m) {
    auto& g = sw::sceneModel();
    // The fourth field is the catch's weight in grams.
    const auto grams = static_cast<std::int32_t>(m.whole(3));
    g.PushConsoleLine(m.field(1) + u' ' + sw::Text(166) + u' ' + GameFunc::CaughtFishName(m.field(2)) + u' ' +
                      CatchBoardWeight(grams));
    emit sw::events().sceneChanged();
    sound(u"\\Sound\\mess.wav");
}

void serverTime(const Message& m) {
    auto& g = sw::playerState();
    // The clock takes the server's day and time first, so the text below is built from the updated
    // hour and minute.
    GameClock::TakeServerTime(m.field(1), static_cast<std::int32_t>(m.whole(2)), static_cast<std::int32_t>(m.whole(3)));
    const QString time = sw::ClockTimeText(g.GameHour, g.GameMinute);
    GameFunc::ShowClock(time, g.WeekDayName + u' ' + time);
    emit sw::events().weekdayChanged(g.WeekDayName);
}

void levelAnswer(const Message& m) {
    auto& clock = sw::clockState();
    auto& baseLife = sw::baseLifeState();
    auto& online = sw::onlineState();
    // The answer goes to the bar while the player is in the bar, otherwise to the fishing screen's
    // level line.
    if (clock.InBar) {
        baseLife.BarLevelValue = m.field(1);
        barChanged();
    } else {
        online.SceneLevelLine = sw::Text(445) + QStringLiteral(": ") + m.field(1);
        emit sw::events().sceneChanged();
    }
}

void serverStats(const QString& field) {
    auto& g = sw::onlineState();
    g.ServerStatTitle = QStringLiteral("Информация о сервере ") + g.ServerChoice;
    g.ServerStatLines = sw::proto::splitList(field);
    g.ServerStatVisible = true;
    emit sw::events().onlineChanged();
}

using Handler = void (*)(const Message&);
struct Entry {
    const char16_t* keyword;
    Handler handle;
};

// Searched in order for the message's keyword; a keyword not listed does nothing. Shared handlers
// such as Transfers::Receive and Duels::Receive get the whole message, keyword included.
const Entry kHandlers[] = {
    {u"disconnect", [](const Message& m) { Online::DisconnectNotice(m.field(1)); }},
    {u"telluser", [](const Message& m) { sw::ui().messageBox(m.field(1), m.field(2), sw::MsgButtons::Ok); }},
    {u"servstat", [](const Message& m) { serverStats(m.field(1)); }},
    {u"root",
     [](const Message& m) {
         // Only the "connect complete" text of "root" acts; any other is ignored.
         if (m.field(1) == u"connect complete") Online::CompleteConnection(m.field(2));
     }},
    {u"listplayers", listPlayers},
    {u"newplayerinloc", newPlayer},
    {u"outplayerinloc", outPlayer},
    {u"privatemessage",
     [](const Message& m) {
         if (blackListContains(m.field(2))) return;
         console(m.field(2) + QStringLiteral(": ") + m.field(1), kRed);
         sound(u"\\Sound\\mess.wav");
     }},
    {u"marker",
     [](const Message& m) {
         // Coordinates are rounded half to even, so "2.5" gives 2 and "3.5" gives 4.
         const auto x = static_cast<std::int32_t>(sw::RoundHalfEven(m.field(1).toDouble()));
         const auto y = static_cast<std::int32_t>(sw::RoundHalfEven(m.field(2).toDouble()));
         // Held across the ripple start, as the reader holds one for each read, so the scene's
         // redraws are grouped.
         const SceneLogic::SceneChange changed;
         GameFunc::StartRipples(x, y, 1000);
     }},
    {u"publicmessage", publicMessage},
    {u"sosedulov", catchBoard},
    {u"boom", [](const Message&) {}},
    {u"speencrash",
     [](const Message& m) {
         sound(u"\\sound\\crsp.wav");
         console(m.field(1) + QStringLiteral(" сломал спиннинг"), kGreen);
     }},
    {u"time", serverTime},
    {u"actionmessage",
     [](const Message& m) {
         console(m.field(2), kGreen);
         sound(u"\\Sound\\mess.wav");
     }},
    {u"kash", [](const Message&) { sound(u"\\Sound\\ksh.wav"); }},
    {u"rename", [](const Message& m) { sw::playerState().PlayerName = m.field(1); }},
    {u"pluha", [](const Message&) { sound(u"\\Sound\\pluh.wav"); }},
    {u"givelevel", levelAnswer},
    {u"kolplayerinbase",
     [](const Message& m) {
         // The hub header's count of anglers, announced through the batching notifier.
         sw::hubState().BazaHeader.Anglers = sw::Text(161) + QStringLiteral(": ") + m.field(1);
         hubChanged();
     }},
    // The online tournament.
    {u"listtur", OnlineTour::ListReceived},
    {u"turinfo", OnlineTour::InfoReceived},
    {u"listplayersintur", OnlineTour::TeamsReceived},
    {u"turprestart", OnlineTour::PrestartReceived},
    {u"turcancel", OnlineTour::CancelReceived},
    {u"turstart", OnlineTour::StartReceived},
    {u"turresult", OnlineTour::ResultReceived},
    {u"onlocktur", OnlineTour::LockReceived},
    {u"turstatinsite", OnlineTour::ResultFileReceived},
    {u"nalilbuhla", [](const Message&) { Transfers::DrinksForEveryone(); }},
    // Gifts and duels.
    {u"money", Transfers::Receive},
    {u"fish", Transfers::Receive},
    {u"havka", Transfers::Receive},
    {u"buhlo", Transfers::Receive},
    {u"profit", Transfers::Receive},
    {u"leska", Transfers::Receive},
    {u"hook", Transfers::Receive},
    {u"kat", Transfers::Receive},
    {u"duelreq", Duels::Receive},
    {u"duelaccept", Duels::Receive},
    {u"duelresult", Duels::Receive},
    {u"duelitog", Duels::Receive},
    {u"duelgone", Duels::Receive},
};

}  // namespace

void HandleLine(QByteArrayView line) {
    // A line that fails the protocol's checks yields no message and is dropped without effect.
    const sw::proto::Parsed p = sw::proto::parse(sw::proto::ToClient, line);
    if (p.message) Dispatch(*p.message);
}

void HandleMessage(const QString& text) {
    // The first part is the keyword and the rest are fields; split always yields at least one
    // part, so front() has something to take.
    const QStringList parts = text.split(sw::proto::kFieldSeparator);
    const sw::proto::Parsed p = sw::proto::check(sw::proto::ToClient, {parts.front(), parts.mid(1)});
    if (p.message) Dispatch(*p.message);
}

void Dispatch(const Message& m) {
    for (const Entry& e : kHandlers) {
        if (m.keyword != QStringView(e.keyword)) continue;
        // A text missing from the language file, a sound that cannot play: the message ends
        // here, as every handler of the game does. Its fields stay out of the log (they carry
        // what players typed).
        const auto doing = [&m] { return QStringLiteral("the server's message \"%1\"").arg(m.keyword); };
        // A fault in the handler is logged under lcOnline with only the keyword, and the next
        // message is still handled.
        sw::guarded(sw::lcOnline, doing, [&] { e.handle(m); });
        return;
    }
}

// Batches nest: only the depth counts, and each one's end lowers it.
Batch::Batch() { ++batchDepth; }

Batch::~Batch() {
    // Only the outermost batch rebuilds, and only if a burst asked for it; guarded, so a failing
    // rebuild cannot skip the depth's decrement and leave batching on.
    if (batchDepth == 1 && std::exchange(peopleDue, false)) {
        // Still inside the batch: the rebuild only marks the lists for the one redraw below.
        sw::guarded(sw::lcOnline, "rebuilding the room's people list after a burst", [] { RebuildPeopleList(); });
    }
    // The depth drops only after the rebuild, so the rebuild's notices land in the flags sent here
    // rather than going out on their own.
    if (--batchDepth > 0) return;
    if (std::exchange(presenceDirty, false)) emit sw::events().presenceChanged();
    if (std::exchange(barDirty, false)) emit sw::events().barChanged();
    if (std::exchange(hubDirty, false)) emit sw::events().hubHeaderChanged();
}

QString removeStar(const QString& entry) {
    return entry.startsWith(u'*') && entry.size() > 1 ? entry.mid(1) : entry;
}

bool blackListContains(const QString& name) { return sw::onlineState().BlackList.contains(name); }

void removeFromBlackList(const QString& name) { sw::onlineState().BlackList.removeAll(name); }

QString PeopleHeader() { return sw::Text(162) + u':'; }

// The target list is chosen by player.AtLocation, where listPlayers chooses by clock.InBar.
void RebuildPeopleList() {
    auto& player = sw::playerState();
    auto& ai = sw::aiState();
    auto& online = sw::onlineState();
    auto& scene = sw::sceneModel();
    // The computer anglers come first; online they left at the connection, so their lists are
    // empty.
    QStringList rows{PeopleHeader()};
    const std::vector<std::int32_t>& anglers = player.AtLocation ? ai.AiAtLocation : ai.AiInBar;
    const std::int32_t present = player.AtLocation ? ai.AiAtLocationCount : ai.AiInBarCount;
    // Entries are read from index 1 and bounded by both the count and the vector's size: a count
    // of 3 with a vector of size 3 gives entries 1 and 2 only.
    for (std::int32_t i = 1; i <= present && static_cast<std::size_t>(i) < anglers.size(); ++i) {
        const std::int32_t f = anglers[static_cast<std::size_t>(i)];
        // A fisher index outside AiFishers, or below 1, is skipped.
        if (f >= 1 && static_cast<std::size_t>(f) < ai.AiFishers.size())
            rows << ai.AiFishers[static_cast<std::size_t>(f)].Name;
    }
    for (const QString& name : online.LocationPlayers) rows << shown(name);
    if (player.AtLocation) {
        scene.LocationPeople = rows;
        presenceChanged();
    } else {
        ai.BarPeople = rows;
        barChanged();
    }
}

void IgnoreKey(std::int32_t keyCode, QStringList& rows, int row, std::int32_t room) {
    auto& player = sw::playerState();
    auto& online = sw::onlineState();
    // Row 0 is the header and rows past the end are ignored, as is any key while offline.
    if (!player.IsOnline || row <= 0 || row >= rows.size()) return;
    const QString entry = removeStar(rows[row]);
    // 189 and 109 are the minus keys of the main keyboard and the keypad, 187 and 107 the plus
    // keys.
    if (keyCode == 189 || keyCode == 109) {
        if (blackListContains(entry)) return;
        // The room hears the notice before the name enters the list; an already ignored name sends
        // nothing.
        Online::Send(QStringLiteral("publicmessage"),
                     {player.BaseName, QString::number(room),
                      QStringLiteral("Игнорирую сообщения от игрока ") + entry});
        online.BlackList << entry;
        // The caller's rows are changed in place, so the star shows without a rebuild.
        rows[row] = u'*' + entry;
    } else if (keyCode == 187 || keyCode == 107) {
        if (!blackListContains(entry)) return;
        removeFromBlackList(entry);
        rows[row] = entry;
    } else {
        return;
    }
    // Both screens are told, since the rows may belong to either.
    presenceChanged();
    barChanged();
}

void ListClick(int row) {
    auto& online = sw::onlineState();
    auto& sceneControl = sw::sceneControlState();
    online.PeopleRow = row;
    sceneControl.MarkerMode = false;
}

void ListMouseMove() {
    auto& g = sw::sceneControlState();
    if (!g.SendPanelOpen) return;
    g.SendPanelOpen = false;
    emit sw::events().sceneChanged();
}

QString SelectedPerson() {
    const auto& online = sw::onlineState();
    const auto& scene = sw::sceneModel();
    // Out of range, which includes no selection (-1), gives an empty name.
    if (online.PeopleRow < 0 || online.PeopleRow >= scene.LocationPeople.size()) return {};
    return removeStar(scene.LocationPeople[online.PeopleRow]);
}

void ListDoubleClick(int row) {
    auto& online = sw::onlineState();
    auto& scene = sw::sceneModel();
    auto& inventory = sw::inventoryState();
    auto& sceneControl = sw::sceneControlState();
    online.PeopleRow = row;
    if (row < 0 || row >= scene.LocationPeople.size()) return;
    const QString entry = scene.LocationPeople[row];
    // The star is taken off only for an ignored name: "*Bob" with Bob ignored gives "Bob"; any
    // other entry is used as it stands.
    const QString name = blackListContains(removeStar(entry)) ? removeStar(entry) : entry;
    // The level request goes out for any row in range, the header included, before the tests
    // below.
    Online::Send(QStringLiteral("givelevel"), {name});
    // The send panel is only for an online player of the room, never for the header or a computer
    // angler.
    if (row == 0 || !online.LocationPlayers.contains(name)) return;
    if (!inventory.ExchangeEnabled) {
        GameFunc::ShowDialog(sw::Text(75), QStringLiteral("Для пересылки вещей включите обмен вещей (Рюкзак->Разное)"), false);
        return;
    }
    if (blackListContains(name)) {
        GameFunc::ShowDialog(sw::Text(75), QStringLiteral("Вы не можете ничего посылать игнорированному вами игроку."),
                             false);
        return;
    }
    // Each opening starts with an empty message text and a freshly prepared panel.
    online.PrivateMessageText.clear();
    Transfers::PreparePanel();
    sceneControl.SendPanelOpen = true;
    emit sw::events().sceneChanged();
}

void SendPrivateMessage(const QString& text) {
    auto& player = sw::playerState();
    auto& sceneControl = sw::sceneControlState();
    // The typed text is cleaned before it goes out; empty text or an offline player sends nothing,
    // but the panel still hides.
    if (!text.isEmpty() && player.IsOnline)
        Online::Send(QStringLiteral("privatemessage"), {SelectedPerson(), sw::proto::cleanTypedText(text)});
    sceneControl.SendPanelOpen = false;
    emit sw::events().sceneChanged();
}

void MarkerButton() {
    auto& g = sw::sceneControlState();
    g.MarkerMode = true;
    g.SendPanelOpen = false;
    emit sw::events().sceneChanged();
}

void CancelButton() {
    sw::sceneControlState().SendPanelOpen = false;
    emit sw::events().sceneChanged();
}

QString CatchBoardWeight(std::int32_t grams) { return BarLogic::StoryWeight(grams); }

}  // namespace MdTCP
