#include "online/OnlineTour.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "base/BazaLogic.h"
#include "data/GameFunc.h"
#include "data/Security.h"
#include "online/Log.h"
#include "online/OnlineClient.h"
#include "platform/Errors.h"
#include "platform/Faults.h"
#include "platform/GameEvents.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/UiPort.h"
#include "records/ClassFish.h"
#include "state/GameState.h"

namespace OnlineTour {

namespace {

using sw::proto::Message;

const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");
const QString kGoals[] = {QStringLiteral("максимальный вес"), QStringLiteral("общий вес"), QStringLiteral("кол-во рыбы"),
                          QStringLiteral("конкретный вид")};
constexpr int kMaxInfoAsked = 64;
constexpr int kSpeciesLines = 1000;
constexpr int kLocationLines = 5000;

// The results frame's file: the server's last word on a tournament, kept as it came.
const QString kResultFile = QStringLiteral("\\Export\\LastTour.sav");

void changed() { emit sw::events().onlineTourChanged(); }

QString lobbyRoom() { return QString::number(sw::proto::kRoomLobby); }

// The tag names a tournament joined or created (not "true", "false" or empty).
bool tagNamesTournament() {
    const QString& tag = sw::gs().OnlineTurnirTag;
    return !tag.isEmpty() && tag != kTrue && tag != kFalse;
}

bool isGoal(const QString& text) {
    const QString lower = text.toLower();
    for (const QString& g : kGoals)
        if (lower == g) return true;
    return false;
}

void stopCountdown() {
    auto& g = sw::gs();
    if (!g.LobbyCountdownRunning) return;
    g.LobbyCountdownRunning = false;
    emit sw::events().timersChanged();
}

// Asks for the information of a tournament; its answer is paired with the question.
void askInfo(const QString& name) {
    auto& g = sw::gs();
    if (!Online::Send(QStringLiteral("turinfo"), {name})) return;
    g.LobbyInfoAsked << name;
    while (g.LobbyInfoAsked.size() > kMaxInfoAsked) g.LobbyInfoAsked.removeFirst();
}

// Joined or created: the list's part of the lobby goes, the teams' part stays.
void becomeMember(const QString& name, std::int64_t fee) {
    auto& g = sw::gs();
    g.Money -= static_cast<double>(fee);
    g.OnlineTournamentPaid = fee;
    g.OnlineTurnirTag = name;
    g.OnlineTournamentJoined = true;
    g.LobbyBrowsing = false;
    emit sw::events().moneyChanged();
}

// The lobby closes by the server's word; the screen shows the hub, or the base map.
void closeLobby(bool toBaseMap) {
    auto& g = sw::gs();
    stopCountdown();
    g.LobbyVisible = false;
    g.LobbyCountdownShown = false;
    g.LobbyCreateShown = false;
    g.LobbyChatShown = false;
    g.LobbyToBaseMap = toBaseMap;
}

void readSpecies(const QString& text, QStringList& into) {
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size() && i < kLocationLines; ++i) {
        const QString line = QString(lines[i]).remove(u'\r');
        if (line == u"!end") return;
        if (line != u"!<fish") continue;
        for (int j = i + 1, n = 0; j < lines.size() && n < kSpeciesLines; ++j, ++n) {
            const QString entry = QString(lines[j]).remove(u'\r');
            if (entry == u"!fish>") break;
            const QString species = entry.section(u':', 0, 0);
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
    static const sw::TimerTable table{{QStringLiteral("lobbyCountdown"), [] { return sw::gs().LobbyCountdownRunning; },
                                       [] { return kCountdownStepMs; }, [] { CountdownTick(); }}};
    return table;
}

bool OpenLobby() {
    if (!BazaLogic::LobbyAllowed()) return false;
    auto& g = sw::gs();
    g.LobbyVisible = true;
    g.LobbyToBaseMap = false;
    g.LobbyTours.clear();
    g.LobbyTourRow = -1;
    g.LobbyBrowsing = true;
    g.OnlineTurnirTag = kTrue;
    g.LobbyTeam1.clear();
    g.LobbyTeam2.clear();
    g.LobbyGoal.clear();
    g.LobbyFee.clear();
    g.LobbyFund.clear();
    g.LobbyInfoAsked.clear();
    g.LobbyInfoFor.clear();
    g.LobbyExitShown = true;
    g.LobbyCancelShown = false;
    g.LobbyStartShown = false;
    g.LobbyCountdownShown = false;
    g.LobbyCreateShown = false;
    g.LobbyChatShown = false;
    stopCountdown();
    Online::Send(QStringLiteral("location"), {g.BaseName, lobbyRoom()});
    g.OnlineTournamentOwner = false;
    g.OnlineTournamentJoined = false;
    g.OnlineTournamentPaid = 0;
    g.InOnlineTournament = false;
    Activate();
    changed();
    return true;
}

void Activate() {
    const auto& g = sw::gs();
    if (g.IsOnline && !g.OnlineTournamentJoined) Online::Send(QStringLiteral("listtur"), {g.BaseName});
}

void Refresh() { Online::Send(QStringLiteral("listtur"), {sw::gs().BaseName}); }

void ClickTour(int row) {
    auto& g = sw::gs();
    if (row < 0 || row >= g.LobbyTours.size() || g.LobbyTours[row].isEmpty()) return;
    g.LobbyTourRow = row;
    if (!g.IsOnline || g.OnlineTournamentJoined) return;
    const QString name = g.LobbyTours[row];
    askInfo(name);
    Online::Send(QStringLiteral("listplayersintur"), {name});
    changed();
}

void JoinTour(int row) {
    auto& g = sw::gs();
    if (g.OnlineTournamentJoined || row < 0 || row >= g.LobbyTours.size() || g.LobbyTours[row].isEmpty()) return;
    const QString name = g.LobbyTours[row];
    // The fee is the one the server gave for this very tournament; before its answer nothing
    // is paid.
    if (g.LobbyInfoFor != name) return;
    const auto fee = sw::proto::strictWhole(g.LobbyFee, 0, sw::proto::kMaxTourMoney);
    if (!fee || static_cast<double>(*fee) > g.Money) return;
    if (!Online::Send(QStringLiteral("entertur"), {name, QStringLiteral("1")})) return;
    Online::Send(QStringLiteral("listplayersintur"), {name});
    askInfo(name);
    becomeMember(name, *fee);
    g.LobbyExitShown = true;
    changed();
}

void ShowCreatePanel() {
    auto& g = sw::gs();
    if (g.OnlineTournamentJoined) return;
    g.LobbyCreateShown = true;
    if (g.LobbyNewName.isEmpty()) g.LobbyNewName = g.PlayerName + QStringLiteral(" Tur");
    changed();
}

void HideCreatePanel() {
    sw::gs().LobbyCreateShown = false;
    changed();
}

void SetFeeArrows(int value) {
    auto& g = sw::gs();
    g.LobbyFeeArrows = std::clamp(value, kFeeArrowsMin, kFeeArrowsMax);
    g.LobbyNewFee = QString::number(g.LobbyFeeArrows);
    changed();
}

void ChooseGoal(const QString& goal) {
    auto& g = sw::gs();
    g.LobbyNewGoal = goal;
    if (goal.toLower() == u"конкретный вид") {
        FillSpeciesCombo();
        g.LobbySpeciesShown = true;
    } else {
        g.LobbySpeciesShown = false;
    }
    changed();
}

void FillSpeciesCombo() {
    auto& g = sw::gs();
    g.LobbySpecies.clear();
    if (sw::isPlainName(g.CurrentMap.MapSysName)) {
        for (std::int32_t i = 1; i <= g.CurrentMap.MapKolScenes; ++i) {
            try {
                readSpecies(Security::ReadDigitFile(g.CurrentMap.LocationFolder(i) + QStringLiteral("\\Loc.cfg")),
                            g.LobbySpecies);
            } catch (const sw::DataError& e) {
                // A location that cannot be read adds no species.
                sw::logFault(sw::lcOnline, QStringLiteral("the lobby's species, location %1").arg(i), e);
            }
        }
    }
    g.LobbyNewSpecies = g.LobbySpecies.isEmpty() ? QString() : g.LobbySpecies.front();
}

void Create() {
    auto& g = sw::gs();
    const QString name = g.LobbyNewName.trimmed();
    if (name.size() < 2) return;
    const auto fee = sw::proto::strictWhole(g.LobbyNewFee.trimmed(), 1, sw::proto::kMaxTourMoney);
    if (!fee) return;
    if (!isGoal(g.LobbyNewGoal)) return;
    if (!sw::proto::isValidTourName(name)) {
        GameFunc::ShowDialog(sw::Text(75),
                             QStringLiteral("Название турнира не может содержать знаки @, # и $ и быть длиннее %1 знаков.")
                                 .arg(sw::proto::kMaxTourNameLength),
                             false);
        return;
    }
    if (static_cast<double>(*fee) > g.Money) {
        GameFunc::ShowDialog(sw::Text(75), sw::Text(23), false);
        return;
    }
    // The species box's text goes also when the box is hidden.
    const QString species = sw::proto::cleanTypedText(g.LobbyNewSpecies).left(sw::proto::kMaxTourNameLength);
    if (!Online::Send(QStringLiteral("createtur"), {g.BaseName, name, QString::number(*fee), g.LobbyNewGoal, species}))
        return;
    Online::Send(QStringLiteral("entertur"), {name, QStringLiteral("1")});
    Online::Send(QStringLiteral("listplayersintur"), {name});
    askInfo(name);
    becomeMember(name, *fee);
    g.LobbyCreateShown = false;
    g.OnlineTournamentOwner = true;
    g.LobbyExitShown = false;
    g.LobbyStartShown = true;
    g.LobbyCancelShown = true;
    changed();
}

void ChooseTeam(int team) {
    const auto& g = sw::gs();
    if (!g.OnlineTournamentJoined || !g.IsOnline || (team != 1 && team != 2)) return;
    Online::Send(QStringLiteral("entertur"), {g.OnlineTurnirTag, QString::number(team)});
    Online::Send(QStringLiteral("listplayersintur"), {g.OnlineTurnirTag});
}

void Start() {
    const auto& g = sw::gs();
    if (!g.OnlineTournamentOwner || !g.OnlineTournamentJoined || g.LobbyTeam1.isEmpty() || g.LobbyTeam2.isEmpty())
        return;
    Online::Send(QStringLiteral("turprestart"), {g.OnlineTurnirTag});
}

void Cancel() {
    const auto& g = sw::gs();
    if (g.IsOnline && g.OnlineTournamentJoined && g.OnlineTournamentOwner)
        Online::Send(QStringLiteral("turcancel"), {g.OnlineTurnirTag});
}

void Exit() {
    auto& g = sw::gs();
    if (!g.LobbyVisible || !g.LobbyExitShown) return;
    closeLobby(false);
    g.OnlineTournamentJoined = false;
    g.OnlineTournamentPaid = 0;  // a fee is not given back to a player who leaves
    Online::Send(QStringLiteral("outlocation"), {g.BaseName, lobbyRoom()});
    Online::Send(QStringLiteral("outtour"), {g.OnlineTurnirTag});
    g.OnlineTurnirTag = kFalse;
    changed();
}

void CloseWindow() {
    const auto& g = sw::gs();
    if (g.LobbyCountdownShown) return;
    if (g.OnlineTournamentJoined && g.OnlineTournamentOwner)
        Cancel();
    else
        Exit();
}

void CountdownTick() {
    auto& g = sw::gs();
    if (!g.LobbyCountdownRunning) return;
    --g.LobbyCountdown;
    if (g.LobbyCountdown <= 0) {
        stopCountdown();
        g.LobbyCountdownShown = false;
        if (g.OnlineTournamentOwner && g.IsOnline) Online::Send(QStringLiteral("turstart"), {g.OnlineTurnirTag});
    }
    changed();
}

void KeyPress(int keyAscii) {
    auto& g = sw::gs();
    if (!g.LobbyChatShown) {
        if (keyAscii != 113 && keyAscii != 233) return;
        g.LobbyChatLine.clear();
        g.LobbyChatShown = true;
        changed();
        return;
    }
    if (keyAscii != 13) return;
    if (!g.LobbyChatLine.isEmpty() && g.IsOnline) {
        const QString line = sw::proto::cleanTypedText(g.LobbyChatLine);
        Online::Send(QStringLiteral("publicmessage"), {g.BaseName, lobbyRoom(), line});
        PrintMultiConsole(g.PlayerName + QStringLiteral(": ") + line, QStringLiteral("0"));
    }
    g.LobbyChatShown = false;
    changed();
}

void PrintMultiConsole(const QString& message, const QString& colour) {
    auto& g = sw::gs();
    for (std::size_t i = 7; i >= 2; --i) {
        g.LobbyConsole[i] = g.LobbyConsole[i - 1];
        g.LobbyConsoleColour[i] = g.LobbyConsoleColour[i - 1];
    }
    g.LobbyConsole[1] = message;
    g.LobbyConsoleColour[1] = colour;
    changed();
}

void LobbyChat(const QString& sender, const QString& text) {
    const auto& g = sw::gs();
    if (g.OnlineTurnirTag.toLower() == kFalse) return;
    PrintMultiConsole(sender + QStringLiteral(": ") + text, QStringLiteral("0"));
    // A console nobody sees makes no sound.
    if (g.LobbyVisible) ModSound::PlayWave(QStringLiteral("\\Sound\\mess.wav"));
}

void ReportCatch(const QString& species, std::int32_t grams) {
    const auto& g = sw::gs();
    if (!g.IsOnline || !g.InOnlineTournament) return;
    Online::Send(QStringLiteral("turaddfish"), {g.OnlineTournamentName, species, QString::number(grams)});
}

void HideResults() {
    sw::gs().OnlineResults.Visible = false;
    changed();
}

// ---------------------------------------------------------------------------------------
// The server's messages

void ListReceived(const Message& m) {
    auto& g = sw::gs();
    const QStringList names = sw::proto::splitList(m.field(1));
    for (const QString& n : names)
        if (!sw::proto::isValidTourName(n)) return;
    g.LobbyTours = names;
    g.LobbyTourRow = -1;
    changed();
}

void InfoReceived(const Message& m) {
    auto& g = sw::gs();
    // Answers come in the order of the questions; one nobody asked for describes nothing.
    const QString about = g.LobbyInfoAsked.isEmpty() ? QString() : g.LobbyInfoAsked.takeFirst();
    g.LobbyFund = m.field(1);
    g.LobbyFee = m.field(2);
    g.LobbyGoal = m.field(3) + QStringLiteral(" - ") + m.field(4);
    // The server answers a name it does not know with no goal: nothing to join.
    g.LobbyInfoFor = m.field(3).isEmpty() ? QString() : about;
    changed();
}

void TeamsReceived(const Message& m) {
    auto& g = sw::gs();
    QStringList one, two;
    for (const QStringList& row : sw::proto::splitRows(m.field(1))) {
        if (!sw::proto::isValidName(row[0])) return;
        (sw::Val(row[1]) == 1 ? one : two) << row[0];
    }
    g.LobbyTeam1 = one;
    g.LobbyTeam2 = two;
    changed();
}

void PrestartReceived(const Message&) {
    auto& g = sw::gs();
    if (!g.OnlineTournamentJoined || !tagNamesTournament() || !g.LobbyVisible || g.LobbyCountdownShown) return;
    g.LobbyCountdown = kCountdownFrom;
    g.LobbyCountdownShown = true;
    g.LobbyCountdownRunning = true;
    g.LobbyCancelShown = false;
    g.LobbyStartShown = false;
    g.LobbyExitShown = false;
    emit sw::events().timersChanged();
    changed();
}

void CancelReceived(const Message& m) {
    auto& g = sw::gs();
    // A refund only for the tournament joined and not yet started, and never more than paid.
    if (!g.OnlineTournamentJoined || !tagNamesTournament()) return;
    const std::int64_t refund = std::min<std::int64_t>(m.whole(1), g.OnlineTournamentPaid);
    closeLobby(false);
    g.OnlineTurnirTag = kFalse;
    g.OnlineTournamentJoined = false;
    g.OnlineTournamentPaid = 0;
    g.Money += static_cast<double>(refund);
    emit sw::events().moneyChanged();
    changed();
}

void StartReceived(const Message& m) {
    auto& g = sw::gs();
    if (!g.OnlineTournamentJoined || !tagNamesTournament()) return;
    closeLobby(true);
    g.OnlineTournamentName = g.OnlineTurnirTag;
    g.OnlineTurnirTag = kFalse;
    g.OnlineTournamentPaid = 0;
    g.InOnlineTournament = true;
    g.InTournament = true;
    g.OnlineResultDue = true;
    try {
        g.CurrentMap.LoadMap(g.MapFolder);
    } catch (const sw::DataError& e) {
        // The base cannot be shown: the hub instead, the tournament runs all the same.
        sw::logFault(sw::lcOnline, "the online tournament's start, loading its base", e);
        g.LobbyToBaseMap = false;
        sw::ui().messageBox(e.message(), sw::Text(7), sw::MsgButtons::Ok);
    }
    emit sw::events().tournamentChanged();
    changed();
    GameFunc::ShowDialog(sw::Text(75), sw::Text(430) + u' ' + m.field(1) + QStringLiteral(":00"), false);
}

void ResultReceived(const Message& m) {
    auto& g = sw::gs();
    if (!g.OnlineResultDue) return;
    // Read whole first: a result that does not hold together shows and pays nothing.
    const QList<QStringList> elements = sw::proto::splitRows(m.field(1));
    if (elements.size() < 2) return;
    auto wholeOf = [](const QString& t, std::int64_t hi, bool& ok) {
        const auto v = sw::proto::strictWhole(t, 0, hi);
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
    sw::OnlineResultsView& v = g.OnlineResults;
    std::int64_t best[3] = {0, 0, 0};
    QString bestName[3];
    v.Team1.clear();
    v.Team2.clear();
    for (const ResultRow& r : rows) {
        if (r.team != 1 && r.team != 2) continue;
        const auto k = static_cast<std::size_t>(r.team);
        QStringList& list = k == 1 ? v.Team1 : v.Team2;
        if (goal == u"общий вес" || goal == u"максимальный вес" || goal == u"кол-во рыбы")
            list << r.name + u' ' + sw::Text(166).toLower() + u' ' + QString::number(r.count) + u' ' + sw::Text(431) +
                        u' ' + sw::Text(432) + u' ' + weightText(r.weight);
        else if (goal == u"конкретный вид")
            list << r.name + u' ' + sw::Text(166).toLower() + u' ' + GameFunc::CaughtFishName(species) +
                        u' ' + sw::Text(167).toLower() + u' ' + weightText(r.weight);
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
    bool paid = false;
    if (winner == 1 || winner == 2) {
        v.Win1 = winner == 1;
        v.Win2 = winner == 2;
        v.Draw = false;
        for (const ResultRow& r : rows) {
            if (r.name == g.PlayerName && r.team == winner) {
                g.Money += static_cast<double>(prize);
                paid = true;
                break;
            }
        }
    } else if (winner == 3) {
        v.Win1 = v.Win2 = false;
        v.Draw = true;
    }
    v.BestOfAll = sw::Text(435) + of + (best[1] >= best[2] ? bestName[1] : bestName[2]);
    v.Prize = sw::Text(438) + of + QString::number(prize) + QStringLiteral(" у.е.");
    v.Visible = true;
    // Paid once: a second result of the same run finds nothing due.
    g.OnlineResultDue = false;
    g.OnlineResultFileDue = true;
    g.OnlineTournamentJoined = false;
    g.InOnlineTournament = false;
    g.InTournament = false;
    if (paid) emit sw::events().moneyChanged();
    emit sw::events().tournamentChanged();
    changed();
}

void LockReceived(const Message&) {
    auto& g = sw::gs();
    if (!g.OnlineResultDue) return;
    g.OnlineResultDue = false;
    g.OnlineTournamentJoined = false;
    g.InOnlineTournament = false;
    g.InTournament = false;
    emit sw::events().tournamentChanged();
    changed();
}

void ResultFileReceived(const Message& m) {
    auto& g = sw::gs();
    if (!g.OnlineResultFileDue) return;
    g.OnlineResultFileDue = false;
    // A write that fails (no folder for it, or a link in its place) ends the message at the
    // dispatcher, which logs it: the results stay on screen, nothing else changes.
    Security::WriteDigitFile(m.field(1), kResultFile);
}

}  // namespace OnlineTour
