#pragma once
// The game server's rules, apart from its sockets: who is connected under which name, who is in
// which room, and what each message a player sends makes the server write to whom.
//
// Every message is read through the protocol's rules (online/Protocol.h); one that breaks them
// changes nothing. The server names every sender itself, from the name the connection
// identified with; a client never names its own sender, and a player only speaks in the room
// he is in. What one connection may send is bounded (Limits): a connection that floods is told
// "punish" and closed. Passwords are kept only as salted digests, for this run, and never logged.
//
// The socket side (GameServer) hands each connection's bytes to receive() and carries out the
// Hooks; tests and benchmarks drive a Relay with hooks of their own.
//
// A write can report the end of its connection at once (a peer that reset it): the hook may
// call disconnected() from inside a write. While the relay is inside a message (or any other
// call), such an end is only noted, and the connection is forgotten when that message is
// done: no room, tournament or connection that a loop above is walking changes under it.
#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QHash>
#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "online/Protocol.h"
#include "server/AddressShares.h"
#include "server/Tournaments.h"

namespace sw::server {

struct Limits {
    int maxConnections = 1000;
    // Connections from one address (an IPv6 network of 64 bits counts as one address): one
    // machine cannot take every seat. Players behind one router share it. Servers that share
    // one AddressShares count against its bound instead, together.
    int maxConnectionsPerAddress = 8;
    // What one connection may send: every line, read or refused, spends one message; every
    // byte one byte. Each budget refills at its rate per second up to its burst.
    double messagesPerSecond = 20;
    double messageBurst = 200;
    double bytesPerSecond = 64 * 1024;
    double byteBurst = 512 * 1024;
    // Bytes written to one connection that it has not taken yet: beyond this it is closed.
    std::int64_t maxUnsentBytes = 1 << 20;
    // A connection that has not identified by then is closed.
    std::int64_t identifyWithinMs = 30'000;
    // Names whose password this run remembers; beyond it a new name is not held for anyone.
    int maxClaimedNames = 100'000;
    // The online tournaments: how many, how many players each, how long a run lasts.
    TourLimits tournaments;
};

// A room: a base and a room code (a location, the base itself, the bar or the lobby).
struct Room {
    QString base;
    int code = 0;
    bool operator==(const Room&) const = default;
    auto operator<=>(const Room& o) const {
        if (auto c = base.compare(o.base); c != 0) return c < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
        return code <=> o.code;
    }
};

// What the server knows of one connection.
struct PlayerInfo {
    ConnectionId id = 0;
    bool identified = false;
    QString name;
    QString base;
    int level = 0;
    std::optional<Room> room;
    bool operator==(const PlayerInfo&) const = default;
};

class Relay {
public:
    struct Hooks {
        // Writes one whole framed message to a connection.
        std::function<void(ConnectionId, const QByteArray&)> write;
        // Closes a connection once what was written to it is sent. The relay has already
        // forgotten it; a later disconnected() for it does nothing.
        std::function<void(ConnectionId)> close;
        std::function<std::int64_t()> monotonicMs;
        std::function<QDateTime()> now;  // the game time and the uptime follow it
        std::function<void(const QString&)> log;  // may be empty
    };

    // `shares` counts the connections of each address; without one the relay keeps its own,
    // bounded by the limits.
    explicit Relay(Hooks hooks, Limits limits = {}, std::shared_ptr<AddressShares> shares = nullptr);

    // A new connection from an address (as addressKey() gives it; empty: not counted); false
    // when the server, or that address's share of it, is full (the caller closes it). The
    // server speaks first: the connection gets "root" with "connect complete" and the
    // statistics.
    bool accept(ConnectionId id, const QString& address = QString());
    // What the per-address bound counts a peer by: an IPv4 address (also one mapped into
    // IPv6) as it is, an IPv6 address by its first 64 bits.
    static QString addressKey(const QHostAddress& peer);
    // Bytes that arrived on a connection, in any cut.
    void receive(ConnectionId id, QByteArrayView bytes);
    // The connection ended (from its side or by the socket): the others of its room are told.
    // Called while the relay is inside a message, it takes effect once that message is done.
    void disconnected(ConnectionId id);
    // Closes the connections that did not identify in time, tells the time again to those
    // told it between two steps once the next step has come, relays the duel results whose
    // time has come and ends the tournament runs whose time is up; run about once a second.
    void tick();

    int connectionCount() const { return static_cast<int>(connections_.size()); }
    int playerCount() const { return static_cast<int>(byName_.size()); }
    std::optional<PlayerInfo> player(ConnectionId id) const;
    std::vector<PlayerInfo> players() const;  // ordered by connection
    // The names in a room, in the order they came.
    QStringList roomNames(const Room& room) const;
    // The lines of "servstat" and of the greeting.
    QStringList statistics() const;
    const Limits& limits() const { return limits_; }
    // The online tournaments (their lobby requests, runs and results).
    Tournaments& tournaments() { return tours_; }
    const Tournaments& tournaments() const { return tours_; }

    // The game time at a moment of the wall clock: ten game minutes per fifteen seconds, the
    // same on every server ("time@<weekday>@<hour>@<minute>"). A player is told it at once
    // when he asks (or identifies) and, when that was between two steps, again at the next
    // step, from which his game counts its own.
    static proto::Message gameTime(const QDateTime& at);

private:
    // A player is in one duel at a time, as the game plays one: a new one ends the old. The
    // accepter's result reaches the challenger only once the duel's time has passed, counted
    // from the acceptance (held until then, also when the accepter leaves meanwhile); the
    // outcome only after that. A player who leaves the server before his duel has a result
    // ends it: the other is told ("duelgone" with the name of the one who left).
    struct Duel {
        ConnectionId prim = 0;  // the challenger
        ConnectionId sec = 0;   // the accepter
        QString secName;        // his name, which his result carries (also once he has left)
        std::int64_t startedAt = 0;  // monotonic ms of the acceptance
        bool reported = false;  // the accepter's result came
        bool relayed = false;   // ... and went to the challenger
        std::int64_t count = 0;
        std::int64_t grams = 0;
    };
    struct Budget {
        double tokens = 0;
        double rate = 0;
        double burst = 0;
        std::int64_t last = 0;
        bool take(double n, std::int64_t nowMs);
    };
    struct Connection {
        ConnectionId id = 0;
        QString address;  // addressKey() of the peer; empty when not counted
        bool identified = false;
        QString name;
        QString base;
        int level = 0;
        std::optional<Room> room;
        std::int64_t acceptedAt = 0;
        // The second of the wall clock (since the epoch) of the step at which he is told the
        // time again; none when he was told it at a step's start.
        std::optional<qint64> timeAtStep;
        proto::FrameReader reader;
        Budget messages;
        Budget bytes;
    };

    // Held by every call from outside: the ends reported meanwhile wait for it to close.
    class Inside {
    public:
        explicit Inside(Relay& r) : r_(r) { ++r_.depth_; }
        ~Inside();
        Inside(const Inside&) = delete;
        Inside& operator=(const Inside&) = delete;

    private:
        Relay& r_;
    };
    // Forgets the connections whose end was reported while a message was handled (and those
    // that end while the others are told).
    void forgetEnded();
    void end(ConnectionId id);

    Connection* find(ConnectionId id);
    void handle(Connection& c, const proto::Message& m);
    void identify(Connection& c, const proto::Message& m);
    void enterRoom(Connection& c, Room room);
    void leaveRoom(Connection& c);
    // Room messages: only from a player in that room, to the others of the room.
    bool speaksIn(const Connection& c, const QString& base, std::optional<int> code) const;
    void toRoom(const Connection& from, const proto::Message& m);
    void send(ConnectionId to, const proto::Message& m);
    // Tells a player the game time now and, when now is between two steps, owes him the time
    // again at the next step (tellDueTimes).
    void tellTime(Connection& c);
    void tellDueTimes();
    // Gifts go to the named player only, under the sender's own name.
    void gift(const Connection& c, const proto::Message& m);
    // Duels: a challenge, its acceptance by the challenged player, the accepter's result to
    // the challenger and the challenger's outcome back, each once and in that order.
    void duel(const Connection& c, const proto::Message& m);
    // Passes on the accepter's result once the duel's time has passed.
    void relayResult(Duel& d);
    void relayDueResults();
    void forgetDuels(ConnectionId id);
    void sendBytes(ConnectionId to, const QByteArray& bytes);
    Connection* byName(const QString& name);
    QString freeName(const QString& wanted, const QByteArray& digest) const;
    QByteArray digest(const QString& password) const;
    // Tells the connection why (when there is a reason), forgets it and closes it.
    void drop(ConnectionId id, const QString& reason = QString());
    void forget(ConnectionId id);
    void log(const QString& line) const;

    Hooks hooks_;
    Limits limits_;
    QByteArray salt_;
    QDateTime started_;
    std::unordered_map<ConnectionId, Connection> connections_;
    QHash<QString, ConnectionId> byName_;
    QHash<QString, QByteArray> claims_;  // name -> salted password digest, for this run
    std::map<Room, std::vector<ConnectionId>> rooms_;
    std::shared_ptr<AddressShares> shares_;
    Tournaments tours_;
    int depth_ = 0;                        // calls from outside under way (Inside)
    std::vector<ConnectionId> endedMeanwhile_;

    static constexpr std::size_t kMaxOpenChallenges = 16;  // per challenger; the oldest goes
    std::unordered_map<ConnectionId, std::vector<ConnectionId>> challenges_;  // challenger -> challenged
    std::unordered_map<ConnectionId, Duel> duels_;  // by challenger
};

}  // namespace sw::server
