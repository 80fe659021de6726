#pragma once
// The dispatcher of the server's messages, the people of the room and the ignore list.
//
// A message is checked whole by the protocol's rules (online/Protocol.h) before its handler
// runs: a message that fails changes nothing. A sender named in a message is the server's
// word; the client shows it and tests it against the ignore list, nothing more.
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include "online/Protocol.h"

namespace MdTCP {

// Handles one received line (the bytes of one message, without its terminator).
void HandleLine(QByteArrayView line);
// Handles one received message as text.
void HandleMessage(const QString& text);
// Runs the handler of a checked message.
void Dispatch(const sw::proto::Message& m);

// While one lives, the people lists, the bar and the hub are told of their changes once, when
// the outermost batch ends (a burst of messages redraws each screen once); the people list is
// rebuilt then too, once for the whole burst.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};

// The ignore list (the fishing screen's and the bar's).
// An entry without its leading "*" (an entry of "*" alone stays as it is).
QString removeStar(const QString& entry);
bool blackListContains(const QString& name);
void removeFromBlackList(const QString& name);

// The most players the room's list holds: as many as one "listplayers" names. A newcomer
// beyond it is not listed; the list takes names again as others leave.
inline constexpr qsizetype kMaxPeople = sw::proto::kMaxPlayersListed;

// The people list's header line: text 162 and ":".
QString PeopleHeader();
// The people list of the room again: the fishing screen's while the player is at a location,
// the bar's otherwise; ignored players with a leading "*".
void RebuildPeopleList();

// The ignore keys of a people list (the fishing screen's and the bar's): minus ignores the
// selected entry (and says so to the room), plus forgets it. `row` is the selected line (0 is
// the header), `room` the room code said with the notice. Only while online.
void IgnoreKey(std::int32_t keyCode, QStringList& rows, int row, std::int32_t room);

// The fishing screen's people list and its send panel.
// A click selects a line and ends the marker mode.
void ListClick(int row);
// The pointer over the list hides the send panel.
void ListMouseMove();
// A double click asks the server for the level of the selected line's player and opens the
// send panel for a player of the room (when the exchange of items allows it).
void ListDoubleClick(int row);
// "послать" of the send panel: the private message to the selected player; the panel hides.
void SendPrivateMessage(const QString& text);
// "Маркер": the next click on the water marks the place for the selected player.
void MarkerButton();
// "отмена": the panel hides.
void CancelButton();
// The selected entry of the fishing screen's list without its "*" (empty when none).
QString SelectedPerson();

// The text of a neighbour's catch weight: grams (text 95) below 1000 g, kilograms (text 32)
// from there.
QString CatchBoardWeight(std::int32_t grams);

}  // namespace MdTCP
