#pragma once
// The online team tournament: the lobby (OnlineTurnir) as the player sees it, the tournament
// joined or created, and the results frame of the fishing screen. InOnlineTournament and
// InTournament live in ClockState (the clock reads them). Nothing here is saved.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace sw {

struct OnlineResultsView {
    bool Visible = false;  // Scene.Frame6
    QStringList Team1, Team2;  // lstCom1, lstCom2
    QString Count1 = QStringLiteral("Поймано рыбы"), Count2 = QStringLiteral("Поймано рыбы");
    QString Weight1 = QStringLiteral("Вес"), Weight2 = QStringLiteral("Вес");
    QString Best1 = QStringLiteral("Лучший рыбак"), Best2 = QStringLiteral("Лучший рыбак");
    bool Win1 = false, Win2 = false, Draw = false;
    QString BestOfAll = QStringLiteral("Рыбак турнира:");
    QString Prize = QStringLiteral("Призовые:");
};

struct OnlineTourState {
    // The lobby's tag: empty before the lobby is first used, "true" while browsing, the name of
    // the tournament joined or created, "false" once left, cancelled or started.
    QString OnlineTurnirTag;
    bool OnlineTournamentJoined = false;
    bool OnlineTournamentOwner = false;
    QString OnlineTournamentName;  // the running tournament's, from the tag at the start
    // What the player paid for the tournament joined: a refund is never more.
    std::int64_t OnlineTournamentPaid = 0;
    // The results of the tournament started are still to come (they are paid once), and the
    // result file that follows them.
    bool OnlineResultDue = false;
    bool OnlineResultFileDue = false;

    // The lobby window and what it shows.
    bool LobbyVisible = false;
    QStringList LobbyTours;   // lstTurnirs
    int LobbyTourRow = -1;
    QString LobbyGoal, LobbyFee, LobbyFund;  // lblCel, lblVznos, lblFond
    QStringList LobbyTeam1, LobbyTeam2;      // List1, List2
    bool LobbyBrowsing = false;  // the list, "Обновить", "Доступные турниры", "Начать новый"
    bool LobbyExitShown = false, LobbyStartShown = false, LobbyCancelShown = false;
    bool LobbyCountdownShown = false;  // Frame2
    bool LobbyCountdownRunning = false;  // Timer2
    int LobbyCountdown = 5;              // Label18
    // The creation panel (Frame1).
    bool LobbyCreateShown = false;
    QString LobbyNewName, LobbyNewFee = QStringLiteral("100"), LobbyNewGoal = QStringLiteral("Общий вес");
    int LobbyFeeArrows = 100;  // VScroll1
    QStringList LobbySpecies;  // Combo2
    QString LobbyNewSpecies;
    bool LobbySpeciesShown = false;
    // The chat line (Frame5) and the console, line 1 the newest.
    bool LobbyChatShown = false;
    QString LobbyChatLine;
    std::array<QString, 8> LobbyConsole{};
    std::array<QString, 8> LobbyConsoleColour{};
    // The tournaments whose information was asked for, oldest first (each question is answered
    // in turn), and the one the labels describe.
    QStringList LobbyInfoAsked;
    QString LobbyInfoFor;
    // Where the player goes when the lobby closes by a server's word: the base map at the start,
    // the hub otherwise.
    bool LobbyToBaseMap = false;

    OnlineResultsView OnlineResults;
};

OnlineTourState& onlineTourState();

}  // namespace sw
