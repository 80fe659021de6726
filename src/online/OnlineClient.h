#pragma once
// The online client: the one connection to the game server (FrmTCP's socket), the way every
// part of the game sends through it, the connection attempt with its time-out, the server's
// confirmation and the end of the connection.
//
// Everything runs on the UI thread. The socket is a QTcpSocket; each message is written whole
// (proto::encode), flushed at once, with low delay set on the socket. What arrives is taken 64 KiB
// at a time, cut into messages by a proto::FrameReader and handed to MdTCP::HandleLine.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "online/Protocol.h"
#include "platform/GameTimers.h"

namespace Online {

// The port of a typed or chosen server (records/ServerChoices.h): blanks around it dropped,
// letter case ignored; a text that names none keeps the first server's port.
std::int32_t PortForChoice(const QString& text);
// The host of every server choice, as the settings read at start-up name it.
QString ServerHost();

// The connect time-out ("connectTimeout", forwarded by FrmTCP.Timer2): 15 s, running while an
// attempt waits for the server.
inline constexpr int kConnectTimeoutMs = 15000;
const sw::TimerTable& Timers();

// The main menu's online entry: while online it asks for the server statistics; otherwise it
// preselects the first server and shows the connection form.
void OpenEntry();
// The server choice changed (typed or chosen).
void ChooseServer(const QString& text);
// "Подключиться": starts an attempt (nothing while online or while one runs).
void Connect();
// "Назад": the form hides and the main menu shows.
void Back();
// The time-out: one failure box per attempt, the socket closed, the form usable again.
void ConnectTimeout();

// The server confirmed the connection ("root" with "connect complete"): the statistics window,
// the player online, the computer anglers gone, the identification sent. `statistics` is the
// list field (empty when the server left it off).
void CompleteConnection(const QString& statistics);
// A "disconnect" notice: the box of its reason (nothing for a reason it does not know).
void DisconnectNotice(const QString& reason);

// The close sequence: the game saved, then the player told (the box says so when the save
// failed), and the program ended. Runs once, when the connection ends while online (the server
// closed it, or any socket error), on a turn of the event loop after the socket heard the end.
void ConnectionLost();

// Sends one message while online: true when it was written. Nothing is sent offline or when
// a field breaks the protocol's rules (see proto::encode).
bool Send(const QString& keyword, const QStringList& fields = {});
// A room message about the player's own location: keyword@base@LocationIndex, the base his
// BaseName unless given (one he is leaving).
bool SendAtLocation(const QString& keyword);
bool SendAtLocation(const QString& keyword, const QString& base);

// The password dialog's "Принять": the typed password is kept (and saved with the game) when
// the protocol can carry it; otherwise the player is told why and nothing changes.
inline constexpr int kMaxPasswordLength = sw::proto::kMaxPasswordLength;
bool AcceptPassword(const QString& typed);

// The messages written since the connection began (tests read what the game sent).
std::uint64_t MessagesSent();
// The bytes received and not yet handled: what the socket holds and what its reader holds.
// Bounded whatever the server sends, also while a box stops the handling.
std::int64_t BytesHeld();

// Drops the connection without the close sequence and forgets it (tests; program end).
void ResetConnection();

}  // namespace Online
