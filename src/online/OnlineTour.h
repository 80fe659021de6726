#pragma once
// The online team tournament on the client: the lobby of a base (the window OnlineTurnir,
// room 777) where tournaments are listed, looked at, joined, created, switched between teams,
// started and cancelled, and the run that reports every catch and ends with the results frame
// of the fishing screen.
//
// The server decides; the lobby asks and shows the answers. The client keeps to its own word
// where money is concerned: it pays a fee only when the player has it and when the fee of the
// tournament chosen is known, takes back at most what it paid and only for the tournament it
// joined, acts on a countdown, a start or a result only for a tournament it is in, and pays a
// prize once. State: sw::OnlineTourState (and InOnlineTournament, InTournament of ClockState);
// changes go out as sw::events().onlineTourChanged().
#include <QString>
#include <cstdint>

#include "online/Protocol.h"
#include "platform/GameTimers.h"

namespace OnlineTour {

// The lobby's countdown before the start ("lobbyCountdown", forwarded by OnlineTurnir.Timer2):
// one step a second from 5.
inline constexpr int kCountdownStepMs = 1000;
inline constexpr int kCountdownFrom = 5;
const sw::TimerTable& Timers();

// The fee arrows' range and step.
inline constexpr int kFeeArrowsMin = 1;
inline constexpr int kFeeArrowsMax = 30000;
inline constexpr int kFeeArrowsStep = 10;

// The hub's lobby picture: offline the refusal (text 429) and false; online the lobby opens
// in its list state and true (the hub hides).
bool OpenLobby();
// The lobby became the active window: the list is asked for while nothing is joined.
void Activate();
// "Обновить".
void Refresh();
// A click on the list: the information and the teams of that tournament are asked for.
void ClickTour(int row);
// A double click: the player joins the tournament for its fee (known and affordable).
void JoinTour(int row);
// "Начать новый" / "Отмена" of the creation panel.
void ShowCreatePanel();
void HideCreatePanel();
// The fee arrows: the value goes into the fee box.
void SetFeeArrows(int value);
// The goal chosen: "Конкретный вид" lists the species of the base's locations.
void ChooseGoal(const QString& goal);
void FillSpeciesCombo();
// "Начать": the tournament is created (its owner pays the fee first).
void Create();
// ">" beside team 1 or 2: the player of a tournament moves into that team; one who has not
// joined any is told on the lobby's console how a tournament is joined.
void ChooseTeam(int team);
// "Старт" (the owner, both teams manned), "Отменить" (the owner), "Выход" (the lobby's leave
// step giving up the tournament; nothing while it is not shown).
void Start();
void Cancel();
void Exit();
// Whether "Выход" gives up nothing now: no tournament is joined, so no entry and no fee go
// with it.
bool ExitGivesUpNothing();
// The lobby's one leave step, which every way out of the lobby takes ("Выход", the start, the
// server's cancel, a journey, the way home, the end of the program or of the connection; see
// base/Places.h):
// the window's state closes (its countdown stopped, its panels shut) and the server hears
// that the player left the lobby of `base` ("outlocation"). Unless `keepTournament` (the
// start, whose run follows; the server's cancel, after which there is nothing to give up), the
// tournament not started is given up as "Выход" gives it up ("outtour", the fee not given
// back); an owner's tournament is cancelled by the server, whose "turcancel" still finds him
// in it and pays his fee back. The window closes to the hub, or to the base map when the start
// has read its base (LobbyToBaseMap). Nothing when the lobby is closed.
void LeaveLobby(const QString& base, bool keepTournament);
// The window closed by its frame: the way out the player has at that moment (the owner's is
// the cancel; during the countdown there is none).
void CloseWindow();
// A countdown step.
void CountdownTick();
// Keys of the lobby: "q"/"й" opens the chat line, Enter sends it.
void KeyPress(int keyAscii);
// The lobby's console: line 1 takes the message, the others move down.
void PrintMultiConsole(const QString& message, const QString& colour);
// A chat line of the lobby's room (the dispatcher's "publicmessage"): on the lobby's console
// while the lobby is not closed.
void LobbyChat(const QString& sender, const QString& text);

// A fish the keepnet took during a run: reported to the server.
void ReportCatch(const QString& species, std::int32_t grams);
// "Свернуть" of the results frame.
void HideResults();

// The server's messages.
void ListReceived(const sw::proto::Message& m);      // "listtur"
void InfoReceived(const sw::proto::Message& m);      // "turinfo"
void TeamsReceived(const sw::proto::Message& m);     // "listplayersintur"
void PrestartReceived(const sw::proto::Message& m);  // "turprestart"
void CancelReceived(const sw::proto::Message& m);    // "turcancel"
void StartReceived(const sw::proto::Message& m);     // "turstart"
void ResultReceived(const sw::proto::Message& m);    // "turresult"
void LockReceived(const sw::proto::Message& m);      // "onlocktur"
void ResultFileReceived(const sw::proto::Message& m);  // "turstatinsite"

}  // namespace OnlineTour
