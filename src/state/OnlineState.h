#pragma once
// The online client's state: the password kept between runs, the connection, the people of
// the room, the ignore list and what the online windows show.
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "records/ServerChoices.h"

namespace sw {

struct OnlineState {
    // The password typed for online play. It lives in memory and in the secret store
    // (profiles/SecretStore.h), never in a file of the profile, and is never shown or logged.
    QString OnlinePassword;

    // The connection form (FrmTCP): the server choice's text, its port, and whether an attempt
    // runs (its buttons disabled, the 15 s time-out running).
    QString ServerChoice;
    std::int32_t ServerPort = 3015;
    bool Connecting = false;
    bool FrmTcpVisible = false;

    // The players of the room the player is in, as the server lists them, and the ignore list
    // (entries as the people lists show them, without the "*"); neither is saved.
    // LocationPlayerCounts says how often each name stands in LocationPlayers (the dispatcher
    // keeps both together), so a newcomer is looked up at once however full the room.
    QStringList LocationPlayers;
    QHash<QString, int> LocationPlayerCounts;
    QStringList BlackList;

    // The fishing screen's people list: the selected line (0 the header, -1 none) and, on the
    // send panel, the level line (Label22) and the private message being typed (Text1).
    int PeopleRow = -1;
    QString SceneLevelLine;
    QString PrivateMessageText;

    // The server statistics window (ServerStat).
    QString ServerStatTitle;
    QStringList ServerStatLines;
    bool ServerStatVisible = false;

    // Where the game servers are (read at start-up from the program folder's settings).
    online::ServerSettings OnlineServer;
};

OnlineState& onlineState();

}  // namespace sw
