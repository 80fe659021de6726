/*
 * Runs the online tournament lobby and the player's part in a tournament: the lobby's actions send
 * requests through Online::Send, and the handlers of the server's answers below fill the lobby and
 * move the tournament on. All state lives in sw::onlineTourState beside the player, clock and map
 * states, and each change emits onlineTourChanged. OnlineTurnirTag is "true" while browsing, the
 * tournament's name once joined or created, and "false" after leaving, cancelling or starting. A
 * tournament passes through Start, PrestartReceived's countdown, CountdownTick's "turstart",
 * StartReceived, then ResultReceived or LockReceived, and last ResultFileReceived.
 */
#include "online/OnlineTour.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "base/BazaLogic.h"
#include "base/Places.h"
#include "data/GameFunc.h"
#include "data/Security.h"
#include "online/Log.h"
#include "online/OnlineClient.h"
#include "platform/Errors.h"
#include "platform/Faults.h"
#include "platform/GameEvents.h"
#include "platform/NumberText.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/UiPort.h"
#include "records/ClassFish.h"
#include "state/ClockState.h"
#include "state/ConfigState.h"
#include "state/MapState.h"
#include "state/OnlineTourState.h"
#include "state/PlayerState.h"

namespace OnlineTour {

namespace {

using sw::proto::Message;

const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");
// The four goals Create accepts; they are lower case because isGoal and the result's goal are
// compared after toLower.
const QString kGoals[] = {QStringLiteral("максимальный вес"), QStringLiteral("общий вес"), QStringLiteral("кол-во рыбы"),
                          QStringLiteral("конкретный вид")};
// Caps the queue of unanswered "turinfo" questions; the oldest are dropped beyond it.
constexpr int kMaxInfoAsked = 64;
// Caps how many entries readSpecies takes from one fish section, and how many lines of a location
// file it looks at.
constexpr int kSpeciesLines = 1000;
constexpr int kLocationLines = 5000;

// The results frame's file: the server's last word on a tournament, kept as it came.
const QString kResultFile = QStringLiteral("\\Export\\LastTour.sav");

// Every lobby change ends here so the views redraw from the state.
void changed() { emit sw::events().onlineTourChanged(); }

// The lobby's room number as text, for the location, outlocation and publicmessage fields.
QString lobbyRoom() { return QString::number(sw::proto::kRoomLobby); }

// The tag names a tournament joined or created (not "true", "false" or empty).
bool tagNamesTournament() {
    const QString& tag = sw::onlineTourState().OnlineTurnirTag;
    return !tag.isEmpty() && tag != kTrue && tag != kFalse;
}

bool isGoal(const QString& text) {
    // The comparison ignores letter case, so "Общий Вес" is also accepted.
    const QString lower = text.toLower();
    for (const QString& g : kGoals)
        if (lower == g) return true;
    return false;
}

void stopCountdown() {
    auto& g = sw::onlineTourState();
    // Emits timersChanged only on a real stop, so the timer table is re-read once.
    if (!g.LobbyCountdownRunning) return;
    g.LobbyCountdownRunning = false;
    emit sw::events().timersChanged();
}

// Asks for the information of a tournament; its answer is paired with the question.
void askInfo(const QString& name) {
    auto& g = sw::onlineTourState();
    // The name is queued only when the send succeeded, so each queued name has a question on the
    // wire that InfoReceived can pair with its answer.
    if (!Online::Send(QStringLiteral("turinfo"), {name})) return;
    g.LobbyInfoAsked << name;
    while (g.LobbyInfoAsked.size() > kMaxInfoAsked) g.LobbyInfoAsked.removeFirst();
}

// Joined or created: the list's part of the lobby goes, the teams' part stays.
void becomeMember(const QString& name, std::int64_t fee) {
    auto& onlineTour = sw::onlineTourState();
    // The fee is taken here, and OnlineTournamentPaid becomes the ceiling of any refund
    // CancelReceived gives.
    sw::addMoney(-static_cast<double>(fee));
    onlineTour.OnlineTournamentPaid = fee;
    onlineTour.OnlineTurnirTag = name;
    onlineTour.OnlineTournamentJoined = true;
    onlineTour.LobbyBrowsing = false;
}

// The lobby's window state closes; the screen shows the hub, or the base map when a start
// chose it (LobbyToBaseMap).
void closeLobby() {
    auto& g = sw::onlineTourState();
    stopCountdown();
    g.LobbyVisible = false;
    g.LobbyCountdownShown = false;
    g.LobbyCreateShown = false;
    g.LobbyChatShown = false;
}

void readSpecies(const QString& text, QStringList& into) {
    // Lines are split on '\n' and '\r' is removed, so files with either line ending read alike.
    // For example, an entry "Perch:12:40" gives "Perch", the text before its first colon.
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size() && i < kLocationLines; ++i) {
        const QString line = QString(lines[i]).remove(u'\r');
        if (line == u"!end") return;
        if (line != u"!<fish") continue;
        for (int j = i + 1, n = 0; j < lines.size() && n < kSpeciesLines; ++j, ++n) {
            const QString entry = QString(lines[j]).remove(u'\r');
            if (entry == u"!fish>") break;
            const QString species = entry.section(u':', 0, 0);
            // into accumulates across calls, so a species found in several locations appears once.
            if (!into.contains(species)) into << species;
        }
        return;  // the first fish section only
    }
}

struct ResultRow {
    QString name;
    std::int64_t count = 0;
    std::int64_t weight = 0;
    std::int64_t team = 0;
};

}  // namespace

const sw::TimerTable& Timers() {
    // One timer, active while LobbyCountdownRunning is set, firing every kCountdownStepMs into
    // CountdownTick.
    static const sw::TimerTable table{{QStringLiteral("lobbyCountdown"),
                                       [] { return sw::onlineTourState().LobbyCountdownRunning; },
                                       [] { return kCountdownStepMs; }, [] { CountdownTick(); }}};
    return table;
}

bool OpenLobby() {
    // Nothing changes when the base does not allow the lobby, and the caller learns it from false.
    if (!BazaLogic::LobbyAllowed()) return false;
    auto& onlineTour = sw::onlineTourState();
    auto& player = sw::playerState();
    auto& clock = sw::clockState();
    onlineTour.LobbyVisible = true;
    onlineTour.LobbyToBaseMap = false;
    onlineTour.LobbyTours.clear();
    onlineTour.LobbyTourRow = -1;
    onlineTour.LobbyBrowsing = true;
    // "true" marks browsing: tagNamesTournament rejects it, so prestart, cancel and start messages
    // are ignored until a tournament is joined.
    onlineTour.OnlineTurnirTag = kTrue;
    onlineTour.LobbyTeam1.clear();
    onlineTour.LobbyTeam2.clear();
    onlineTour.LobbyGoal.clear();
    onlineTour.LobbyFee.clear();
    onlineTour.LobbyFund.clear();
    onlineTour.LobbyInfoAsked.clear();
    onlineTour.LobbyInfoFor.clear();
    onlineTour.LobbyExitShown = true;
    onlineTour.LobbyCancelShown = false;
    onlineTour.LobbyStartShown = false;
    onlineTour.LobbyCountdownShown = false;
    onlineTour.LobbyCreateShown = false;
    onlineTour.LobbyChatShown = false;
    stopCountdown();
    // The server is told the player is in the lobby room before the list is asked for.
    Online::Send(QStringLiteral("location"), {player.BaseName, lobbyRoom()});
    onlineTour.OnlineTournamentOwner = false;
    // Joined must be false before Activate, which asks for the list only for a player in no
    // tournament.
    onlineTour.OnlineTournamentJoined = false;
    onlineTour.OnlineTournamentPaid = 0;
    clock.InOnlineTournament = false;
    Activate();
    changed();
    return true;
}

void Activate() {
    const auto& player = sw::playerState();
    const auto& onlineTour = sw::onlineTourState();
    if (player.IsOnline && !onlineTour.OnlineTournamentJoined)
        Online::Send(QStringLiteral("listtur"), {player.BaseName});
}

void Refresh() { Online::Send(QStringLiteral("listtur"), {sw::playerState().BaseName}); }

void ClickTour(int row) {
    auto& onlineTour = sw::onlineTourState();
    auto& player = sw::playerState();
    // Empty rows and rows outside the list are ignored.
    if (row < 0 || row >= onlineTour.LobbyTours.size() || onlineTour.LobbyTours[row].isEmpty()) return;
    onlineTour.LobbyTourRow = row;
    // The row is still selected offline or when joined, but no information is asked then.
    if (!player.IsOnline || onlineTour.OnlineTournamentJoined) return;
    const QString name = onlineTour.LobbyTours[row];
    askInfo(name);
    Online::Send(QStringLiteral("listplayersintur"), {name});
    changed();
}

void JoinTour(int row) {
    auto& onlineTour = sw::onlineTourState();
    auto& player = sw::playerState();
    if (onlineTour.OnlineTournamentJoined || row < 0 || row >= onlineTour.LobbyTours.size() ||
        onlineTour.LobbyTours[row].isEmpty())
        return;
    const QString name = onlineTour.LobbyTours[row];
    // The fee is the one the server gave for this very tournament; before its answer nothing
    // is paid.
    if (onlineTour.LobbyInfoFor != name) return;
    // A zero fee is accepted here, unlike in Create; a fee that is not a whole number in range
    // joins nothing.
    const auto fee = sw::proto::strictWhole(onlineTour.LobbyFee, 0, sw::proto::kMaxTourMoney);
    if (!fee || static_cast<double>(*fee) > player.Money) return;
    // Money is taken only after "entertur" was written, so a failed send costs nothing. The player
    // enters team 1 first.
    if (!Online::Send(QStringLiteral("entertur"), {name, QStringLiteral("1")})) return;
    Online::Send(QStringLiteral("listplayersintur"), {name});
    askInfo(name);
    becomeMember(name, *fee);
    onlineTour.LobbyExitShown = true;
    changed();
}

void ShowCreatePanel() {
    auto& onlineTour = sw::onlineTourState();
    auto& player = sw::playerState();
    if (onlineTour.OnlineTournamentJoined) return;
    onlineTour.LobbyCreateShown = true;
    if (onlineTour.LobbyNewName.isEmpty())
        onlineTour.LobbyNewName = player.PlayerName + QStringLiteral(" Tur");
    changed();
}

void HideCreatePanel() {
    sw::onlineTourState().LobbyCreateShown = false;
    changed();
}

void SetFeeArrows(int value) {
    auto& g = sw::onlineTourState();
    // The arrows' value is clamped to its range and mirrored into the fee text that Create reads.
    g.LobbyFeeArrows = std::clamp(value, kFeeArrowsMin, kFeeArrowsMax);
    g.LobbyNewFee = QString::number(g.LobbyFeeArrows);
    changed();
}

void ChooseGoal(const QString& goal) {
    auto& g = sw::onlineTourState();
    g.LobbyNewGoal = goal;
    // Only the specific-species goal needs the species box, so only it fills it from the map's
    // locations.
    if (goal.toLower() == u"конкретный вид") {
        FillSpeciesCombo();
        g.LobbySpeciesShown = true;
    } else {
        g.LobbySpeciesShown = false;
    }
    changed();
}

void FillSpeciesCombo() {
    auto& onlineTour = sw::onlineTourState();
    auto& map = sw::mapState();
    onlineTour.LobbySpecies.clear();
    // Only a map whose system name passes isPlainName is read, since the name becomes part of the
    // folder path.
    if (sw::isPlainName(map.CurrentMap.MapSysName)) {
        // Locations are numbered from 1 to MapKolScenes.
        for (std::int32_t i = 1; i <= map.CurrentMap.MapKolScenes; ++i) {
            try {
                readSpecies(
                    Security::ReadDigitFile(map.CurrentMap.LocationFolder(i) + QStringLiteral("\\Loc.cfg")),
                    onlineTour.LobbySpecies);
            } catch (const sw::DataError& e) {
                // A location that cannot be read adds no species.
                sw::logFault(sw::lcOnline, QStringLiteral("the lobby's species, location %1").arg(i), e);
            }
        }
    }
    // The first species found is preselected; with none, the choice is empty.
    onlineTour.LobbyNewSpecies =
        onlineTour.LobbySpecies.isEmpty() ? QString() : onlineTour.LobbySpecies.front();
}

void Create() {
    auto& onlineTour = sw::onlineTourState();
    auto& player = sw::playerState();
    const QString name = onlineTour.LobbyNewName.trimmed();
    // The checks that need no dialog come first and fail silently: a name under two characters, a
    // fee below 1 or out of range, or an unknown goal.
    if (name.size() < 2) return;
    const auto fee = sw::proto::strictWhole(onlineTour.LobbyNewFee.trimmed(), 1, sw::proto::kMaxTourMoney);
    if (!fee) return;
    if (!isGoal(onlineTour.LobbyNewGoal)) return;
    if (!sw::proto::isValidTourName(name)) {
        GameFunc::ShowDialog(sw::Text(75),
                             QStringLiteral("Название турнира не может содержать знаки @, # и $ и быть длиннее %1 знаков.")
                                 .arg(sw::proto::kMaxTourNameLength),
                             false);
        return;
    }
    if (static_cast<double>(*fee) > player.Money) {
        GameFunc::ShowDialog(sw::Text(75), sw::Text(23), false);
        return;
    }
    // The species box's text goes also when the box is hidden.
    const QString species =
        sw::proto::cleanTypedText(onlineTour.LobbyNewSpecies).left(sw::proto::kMaxTourNameLength);
    if (!Online::Send(QStringLiteral("createtur"),
                      {player.BaseName, name, QString::number(*fee), onlineTour.LobbyNewGoal, species}))
        return;
    // The creator enters his own tournament in team 1 and asks for its teams and information, as a
    // joining player does.
    Online::Send(QStringLiteral("entertur"), {name, QStringLiteral("1")});
    Online::Send(QStringLiteral("listplayersintur"), {name});
    askInfo(name);
    becomeMember(name, *fee);
    onlineTour.LobbyCreateShown = false;
    onlineTour.OnlineTournamentOwner = true;
    // The owner cannot simply exit; he cancels, which returns his fee through the server's
    // "turcancel".
    onlineTour.LobbyExitShown = false;
    onlineTour.LobbyStartShown = true;
    onlineTour.LobbyCancelShown = true;
    changed();
}

void ChooseTeam(int team) {
    const auto& onlineTour = sw::onlineTourState();
    const auto& player = sw::playerState();
    if (!onlineTour.OnlineTournamentJoined) {
        // A team is chosen inside a tournament: the player who is in none is told how to join.
        PrintMultiConsole(QStringLiteral("<Сначала вступите в турнир: двойной щелчок по его названию в списке>"),
                          QStringLiteral("0"));
        return;
    }
    if (!player.IsOnline || (team != 1 && team != 2)) return;
    // Re-entering with team 1 or 2 moves the player, and the team list is asked for again to show
    // the move.
    Online::Send(QStringLiteral("entertur"), {onlineTour.OnlineTurnirTag, QString::number(team)});
    Online::Send(QStringLiteral("listplayersintur"), {onlineTour.OnlineTurnirTag});
}

void Start() {
    const auto& g = sw::onlineTourState();
    // Only the owner may start, and only with both teams filled; the server answers with
    // "turprestart".
    if (!g.OnlineTournamentOwner || !g.OnlineTournamentJoined || g.LobbyTeam1.isEmpty() || g.LobbyTeam2.isEmpty())
        return;
    Online::Send(QStringLiteral("turprestart"), {g.OnlineTurnirTag});
}

void Cancel() {
    const auto& player = sw::playerState();
    const auto& onlineTour = sw::onlineTourState();
    if (player.IsOnline && onlineTour.OnlineTournamentJoined && onlineTour.OnlineTournamentOwner)
        Online::Send(QStringLiteral("turcancel"), {onlineTour.OnlineTurnirTag});
}

void Exit() {
    const auto& onlineTour = sw::onlineTourState();
    // The exit button is hidden for the owner and during the countdown, so those cannot leave this
    // way.
    if (!onlineTour.LobbyVisible || !onlineTour.LobbyExitShown) return;
    LeaveLobby(sw::playerState().BaseName, false);
}

// True when the player is in no tournament, so leaving the lobby forfeits no fee.
bool ExitGivesUpNothing() { return !sw::onlineTourState().OnlineTournamentJoined; }

void LeaveLobby(const QString& base, bool keepTournament) {
    auto& onlineTour = sw::onlineTourState();
    // A lobby already closed is left only once; later calls send nothing.
    if (!onlineTour.LobbyVisible) return;
    closeLobby();
    Online::Send(QStringLiteral("outlocation"), {base, lobbyRoom()});
    if (!keepTournament) {
        Online::Send(QStringLiteral("outtour"), {onlineTour.OnlineTurnirTag});
        // The owner's fee comes back with the server's "turcancel", which must find him in it.
        if (!onlineTour.OnlineTournamentOwner || !onlineTour.OnlineTournamentJoined) {
            onlineTour.OnlineTournamentJoined = false;
            onlineTour.OnlineTournamentPaid = 0;  // a fee is not given back to a player who leaves
            onlineTour.OnlineTurnirTag = kFalse;
        }
    }
    changed();
}

void CloseWindow() {
    const auto& g = sw::onlineTourState();
    // Closing is ignored during the countdown. Otherwise the owner cancels and everyone else
    // exits.
    if (g.LobbyCountdownShown) return;
    if (g.OnlineTournamentJoined && g.OnlineTournamentOwner)
        Cancel();
    else
        Exit();
}

void CountdownTick() {
    auto& onlineTour = sw::onlineTourState();
    auto& player = sw::playerState();
    if (!onlineTour.LobbyCountdownRunning) return;
    --onlineTour.LobbyCountdown;
    // At zero or below the countdown stops. Only the owner sends "turstart", so a tournament gets
    // one start request whatever the members' timers do.
    if (onlineTour.LobbyCountdown <= 0) {
        stopCountdown();
        onlineTour.LobbyCountdownShown = false;
        if (onlineTour.OnlineTournamentOwner && player.IsOnline)
            Online::Send(QStringLiteral("turstart"), {onlineTour.OnlineTurnirTag});
    }
    changed();
}

void KeyPress(int keyAscii) {
    auto& onlineTour = sw::onlineTourState();
    auto& player = sw::playerState();
    if (!onlineTour.LobbyChatShown) {
        // A closed chat opens only on key codes 113 or 233, with an empty line; other keys do
        // nothing.
        if (keyAscii != 113 && keyAscii != 233) return;
        onlineTour.LobbyChatLine.clear();
        onlineTour.LobbyChatShown = true;
        changed();
        return;
    }
    // With the chat open, only key code 13 acts. It sends a non-empty line when online, then
    // closes the chat even when nothing was sent.
    if (keyAscii != 13) return;
    if (!onlineTour.LobbyChatLine.isEmpty() && player.IsOnline) {
        const QString line = sw::proto::cleanTypedText(onlineTour.LobbyChatLine);
        Online::Send(QStringLiteral("publicmessage"), {player.BaseName, lobbyRoom(), line});
        // The player's own line is echoed at once, since the server's copy is not waited for.
        PrintMultiConsole(player.PlayerName + QStringLiteral(": ") + line, QStringLiteral("0"));
    }
    onlineTour.LobbyChatShown = false;
    changed();
}

void PrintMultiConsole(const QString& message, const QString& colour) {
    auto& g = sw::onlineTourState();
    for (std::size_t i = 7; i >= 2; --i) {
        g.LobbyConsole[i] = g.LobbyConsole[i - 1];
        g.LobbyConsoleColour[i] = g.LobbyConsoleColour[i - 1];
    }
    g.LobbyConsole[1] = message;
    g.LobbyConsoleColour[1] = colour;
    changed();
}

void LobbyChat(const QString& sender, const QString& text) {
    const auto& g = sw::onlineTourState();
    // After leaving, cancelling or starting, the tag is "false" and lobby chat is dropped. While
    // browsing it is still shown.
    if (g.OnlineTurnirTag.toLower() == kFalse) return;
    PrintMultiConsole(sender + QStringLiteral(": ") + text, QStringLiteral("0"));
    // A console nobody sees makes no sound.
    if (g.LobbyVisible) ModSound::PlayWave(QStringLiteral("\\Sound\\mess.wav"));
}

void ReportCatch(const QString& species, std::int32_t grams) {
    const auto& player = sw::playerState();
    const auto& clock = sw::clockState();
    const auto& onlineTour = sw::onlineTourState();
    // Only during a running online tournament. The tag is already "false" then, so the name kept
    // by StartReceived is sent.
    if (!player.IsOnline || !clock.InOnlineTournament) return;
    Online::Send(QStringLiteral("turaddfish"),
                 {onlineTour.OnlineTournamentName, species, QString::number(grams)});
}

void HideResults() {
    sw::onlineTourState().OnlineResults.Visible = false;
    changed();
}

// ---------------------------------------------------------------------------------------
// The server's messages

void ListReceived(const Message& m) {
    auto& g = sw::onlineTourState();
    const QStringList names = sw::proto::splitList(m.field(1));
    for (const QString& n : names)
        if (!sw::proto::isValidTourName(n)) return;
    g.LobbyTours = names;
    // The selection is cleared because rows may have moved.
    g.LobbyTourRow = -1;
    changed();
}

void InfoReceived(const Message& m) {
    auto& g = sw::onlineTourState();
    // Answers come in the order of the questions; one nobody asked for describes nothing.
    const QString about = g.LobbyInfoAsked.isEmpty() ? QString() : g.LobbyInfoAsked.takeFirst();
    g.LobbyFund = m.field(1);
    g.LobbyFee = m.field(2);
    // The detail (the species) only when the goal has one: no dash hanging after "Общий вес".
    g.LobbyGoal = m.field(4).isEmpty() ? m.field(3) : m.field(3) + QStringLiteral(" - ") + m.field(4);
    // The server answers a name it does not know with no goal: nothing to join.
    g.LobbyInfoFor = m.field(3).isEmpty() ? QString() : about;
    changed();
}

void TeamsReceived(const Message& m) {
    auto& g = sw::onlineTourState();
    QStringList one, two;
    for (const QStringList& row : sw::proto::splitRows(m.field(1))) {
        // A row with an invalid name drops the whole message, keeping the old teams. A team value
        // of 1 goes to team 1; any other value goes to team 2.
        if (!sw::proto::isValidName(row[0])) return;
        (sw::Val(row[1]) == 1 ? one : two) << row[0];
    }
    g.LobbyTeam1 = one;
    g.LobbyTeam2 = two;
    changed();
}

void PrestartReceived(const Message&) {
    auto& g = sw::onlineTourState();
    // A repeated prestart while the countdown shows is ignored, so the countdown is not restarted.
    if (!g.OnlineTournamentJoined || !tagNamesTournament() || !g.LobbyVisible || g.LobbyCountdownShown) return;
    g.LobbyCountdown = kCountdownFrom;
    g.LobbyCountdownShown = true;
    g.LobbyCountdownRunning = true;
    // All three buttons hide, so during the countdown no member can start, cancel or exit.
    g.LobbyCancelShown = false;
    g.LobbyStartShown = false;
    g.LobbyExitShown = false;
    emit sw::events().timersChanged();
    changed();
}

void CancelReceived(const Message& m) {
    auto& onlineTour = sw::onlineTourState();
    // A refund only for the tournament joined and not yet started, and never more than paid.
    if (!onlineTour.OnlineTournamentJoined || !tagNamesTournament()) return;
    // For example, a server refund of 500 against 300 paid returns 300.
    const std::int64_t refund = std::min<std::int64_t>(m.whole(1), onlineTour.OnlineTournamentPaid);
    // The lobby is left as every way out of it leaves it; the tournament is gone already.
    LeaveLobby(sw::playerState().BaseName, true);
    onlineTour.OnlineTurnirTag = kFalse;
    onlineTour.OnlineTournamentJoined = false;
    onlineTour.OnlineTournamentPaid = 0;
    sw::addMoney(static_cast<double>(refund));
    changed();
}

void StartReceived(const Message& m) {
    auto& onlineTour = sw::onlineTourState();
    auto& clock = sw::clockState();
    auto& map = sw::mapState();
    auto& player = sw::playerState();
    if (!onlineTour.OnlineTournamentJoined || !tagNamesTournament()) return;
    // The name is copied before the tag turns "false", for ReportCatch during the run.
    onlineTour.OnlineTournamentName = onlineTour.OnlineTurnirTag;
    // The fee is spent now, so nothing is left for a later cancel to refund.
    onlineTour.OnlineTournamentPaid = 0;
    clock.InOnlineTournament = true;
    clock.InTournament = true;
    // Only a run with this flag set accepts one result or lock.
    onlineTour.OnlineResultDue = true;
    // The run is fished from the base map of the base read again; the hub when it cannot be.
    onlineTour.LobbyToBaseMap = true;
    try {
        map.CurrentMap.LoadMap(player.MapFolder);
    } catch (const sw::DataError& e) {
        sw::logFault(sw::lcOnline, "the online tournament's start, loading its base", e);
        onlineTour.LobbyToBaseMap = false;
        sw::ui().messageBox(e.message(), sw::Text(7), sw::MsgButtons::Ok);
    }
    // Every place is left; the lobby keeps the tournament, whose run begins.
    Places::LeaveAll(Places::Way::OnlineTournamentStart);
    onlineTour.OnlineTurnirTag = kFalse;
    emit sw::events().tournamentChanged();
    changed();
    // The server's first field is shown followed by ":00".
    GameFunc::ShowDialog(sw::Text(75), sw::Text(430) + u' ' + m.field(1) + QStringLiteral(":00"), false);
}

void ResultReceived(const Message& m) {
    auto& onlineTour = sw::onlineTourState();
    auto& player = sw::playerState();
    auto& clock = sw::clockState();
    if (!onlineTour.OnlineResultDue) return;
    // Read whole first: a result that does not hold together shows and pays nothing.
    const QList<QStringList> elements = sw::proto::splitRows(m.field(1));
    // The message holds player rows of name, count, weight and team, then a totals row of weight1,
    // count1, weight2 and count2, then a header of species, goal, winner and prize. For example,
    // three rows give one player.
    if (elements.size() < 2) return;
    auto wholeOf = [](const QString& t, std::int64_t hi, bool& ok) {
        const auto v = sw::proto::strictWhole(t, 0, hi);
        // ok only falls, so one bad number anywhere rejects the whole result before anything is
        // shown or paid.
        ok = ok && v.has_value();
        return v.value_or(0);
    };
    bool ok = true;
    std::vector<ResultRow> rows;
    for (qsizetype i = 0; i + 2 < elements.size(); ++i) {
        const QStringList& e = elements[i];
        rows.push_back({e[0], wholeOf(e[1], INT32_MAX, ok), wholeOf(e[2], INT32_MAX, ok), wholeOf(e[3], INT32_MAX, ok)});
    }
    const QStringList& totals = elements[elements.size() - 2];
    const QStringList& header = elements.back();
    const std::int64_t weight1 = wholeOf(totals[0], INT32_MAX, ok), count1 = wholeOf(totals[1], INT32_MAX, ok);
    const std::int64_t weight2 = wholeOf(totals[2], INT32_MAX, ok), count2 = wholeOf(totals[3], INT32_MAX, ok);
    const QString species = header[0];
    const QString goal = header[1].toLower();
    const std::int64_t winner = wholeOf(header[2], INT32_MAX, ok);
    const std::int64_t prize = wholeOf(header[3], sw::proto::kMaxTourMoney, ok);
    if (!ok) return;

    auto weightText = [](std::int64_t grams) { return GameFunc::FormatWeight(static_cast<int>(grams)); };
    sw::OnlineResultsView& v = onlineTour.OnlineResults;
    // Indexed by team number 1 or 2; slot 0 is unused.
    std::int64_t best[3] = {0, 0, 0};
    QString bestName[3];
    v.Team1.clear();
    v.Team2.clear();
    for (const ResultRow& r : rows) {
        if (r.team != 1 && r.team != 2) continue;
        const auto k = static_cast<std::size_t>(r.team);
        QStringList& list = k == 1 ? v.Team1 : v.Team2;
        if (goal == u"общий вес" || goal == u"максимальный вес" || goal == u"кол-во рыбы")
            list << r.name + u' ' + sw::Text(166).toLower() + u' ' + sw::WithUnit(r.count, sw::Text(431)) +
                        u' ' + sw::Text(432) + u' ' + weightText(r.weight);
        else if (goal == u"конкретный вид")
            list << r.name + u' ' + sw::Text(166).toLower() + u' ' + GameFunc::CaughtFishName(species) +
                        u' ' + sw::Text(167).toLower() + u' ' + weightText(r.weight);
        // Ties keep the earlier row, since only a strictly greater weight replaces the best.
        if (r.weight > best[k]) {
            best[k] = r.weight;
            bestName[k] = r.name;
        }
    }
    const QString of = QStringLiteral(": ");
    if (goal == u"общий вес" || goal == u"кол-во рыбы" || goal == u"максимальный вес") {
        const int weightText_ = goal == u"максимальный вес" ? 436 : 275;
        v.Count1 = sw::Text(433) + of + QString::number(count1);
        v.Count2 = sw::Text(433) + of + QString::number(count2);
        v.Weight1 = sw::Text(weightText_) + of + weightText(weight1);
        v.Weight2 = sw::Text(weightText_) + of + weightText(weight2);
    } else if (goal == u"конкретный вид") {
        v.Count1 = sw::Text(437) + u' ' + species + of + QString::number(count1);
        v.Count2 = sw::Text(437) + u' ' + species + of + QString::number(count2);
        v.Weight1 = sw::Text(436) + of + weightText(weight1);
        v.Weight2 = sw::Text(436) + of + weightText(weight2);
    }
    v.Best1 = sw::Text(434) + of + bestName[1];
    v.Best2 = sw::Text(434) + of + bestName[2];
    if (winner == 1 || winner == 2) {
        v.Win1 = winner == 1;
        v.Win2 = winner == 2;
        v.Draw = false;
        for (const ResultRow& r : rows) {
            // The prize is paid once, and only when the player's name is in a row of the winning
            // team. A draw (3) pays no one.
            if (r.name == player.PlayerName && r.team == winner) {
                sw::addMoney(static_cast<double>(prize));
                break;
            }
        }
    } else if (winner == 3) {
        v.Win1 = v.Win2 = false;
        v.Draw = true;
    }
    // On equal best weights, team 1's best player is named.
    v.BestOfAll = sw::Text(435) + of + (best[1] >= best[2] ? bestName[1] : bestName[2]);
    v.Prize = sw::Text(438) + of + sw::WithUnit(prize, QStringLiteral("у.е."));
    v.Visible = true;
    // Paid once: a second result of the same run finds nothing due.
    onlineTour.OnlineResultDue = false;
    // The results file that the server sends after this result is written once.
    onlineTour.OnlineResultFileDue = true;
    onlineTour.OnlineTournamentJoined = false;
    clock.InOnlineTournament = false;
    clock.InTournament = false;
    emit sw::events().tournamentChanged();
    changed();
}

void LockReceived(const Message&) {
    auto& onlineTour = sw::onlineTourState();
    auto& clock = sw::clockState();
    // A lock ends the run like a result, but with nothing shown or paid; without a due result it
    // is ignored.
    if (!onlineTour.OnlineResultDue) return;
    onlineTour.OnlineResultDue = false;
    onlineTour.OnlineTournamentJoined = false;
    clock.InOnlineTournament = false;
    clock.InTournament = false;
    emit sw::events().tournamentChanged();
    changed();
}

void ResultFileReceived(const Message& m) {
    auto& g = sw::onlineTourState();
    if (!g.OnlineResultFileDue) return;
    // The flag is cleared before writing, so a failed write is not retried by a later message.
    g.OnlineResultFileDue = false;
    // A write that fails (no folder for it, or a link in its place) ends the message at the
    // dispatcher, which logs it: the results stay on screen, nothing else changes.
    Security::WriteDigitFile(m.field(1), kResultFile);
}

}  // namespace OnlineTour
