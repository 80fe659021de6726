#pragma once
// The server's online team tournaments: created, listed, joined and started in a base's lobby
// (room 777), fished for a few game hours, and drawn up with one result for each of their
// players.
//
// Every decision is taken on what the server itself knows: who asks (the connection's own
// name), in which room he stands, what he paid. A player is in at most one tournament that has
// not ended; only its owner starts or cancels it; a refund, a countdown, a start or a result
// goes only to the players of that tournament, and a refund is what that player paid.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "online/Protocol.h"

namespace sw::server {

using ConnectionId = std::uint64_t;

struct TourLimits {
    int maxTournaments = 200;   // on the whole server, not yet ended
    int maxMembers = 40;        // players of one tournament
    int gameHours = 2;          // a run lasts at least this many game hours, to a full hour
};

class Tournaments {
public:
    // Who sends a request, as the relay knows him.
    struct Sender {
        ConnectionId id = 0;
        QString name;
        QString base;        // the base he announced
        bool inLobby = false;  // he stands in the lobby room of that base
    };
    using Send = std::function<void(ConnectionId, const proto::Message&)>;

    Tournaments(Send send, TourLimits limits);

    // Whether a keyword sent by a client is one of the tournament's.
    static bool isTournamentKeyword(QStringView keyword);
    // A checked request of an identified player; `now` is the wall clock (the run's hour).
    void handle(const Sender& from, const proto::Message& m, const QDateTime& now);
    // The player's connection ended: an open tournament loses him (its owner's cancels it,
    // with every fee paid back); a running one keeps his catches for its results.
    void left(ConnectionId id);
    // Ends the runs whose time is up.
    void tick(const QDateTime& now);
    // Draws up a running tournament now: its results to each of its players still connected.
    void finish(const QString& name);

    enum class Stage { Open, Countdown, Running };
    struct Member {
        ConnectionId id = 0;  // 0 once his connection ended
        QString name;
        int team = 1;
        std::int64_t paid = 0;
        std::int32_t count = 0;         // fish reported
        std::int64_t total = 0;         // their weight
        std::int64_t best = 0;          // the heaviest
        std::int32_t speciesCount = 0;  // of the goal's species
        std::int64_t speciesBest = 0;
    };
    struct Tournament {
        QString name;
        QString base;
        ConnectionId owner = 0;
        std::int64_t fee = 0;
        std::int64_t fund = 0;
        QString goal;     // as the owner typed it
        QString species;
        Stage stage = Stage::Open;
        qint64 endsAt = 0;  // wall-clock seconds, while running
        std::vector<Member> members;
    };
    const Tournament* find(const QString& name) const;
    int count() const { return static_cast<int>(tours_.size()); }

    // The result message of a tournament as it stands ("turresult").
    static proto::Message resultMessage(const Tournament& t);

private:
    Tournament* findMutable(const QString& name);
    // The tournament, not ended, that a connection is a player of.
    Tournament* tournamentOf(ConnectionId id);
    static Member* memberOf(Tournament& t, ConnectionId id);
    void create(const Sender& from, const proto::Message& m);
    void enter(const Sender& from, const QString& name, int team);
    void cancel(Tournament& t);
    void remove(Tournament& t, ConnectionId id);
    // Every member but `except` (0: every member).
    void toMembers(const Tournament& t, const proto::Message& m, ConnectionId except = 0);
    proto::Message teamList(const Tournament* t) const;
    // "turinfo": the fund, the fee, the goal and its species (zeros and nothing for none).
    static proto::Message info(const Tournament* t);
    // The teams changed: every member is told them and the fund, but the one whose join or switch
    // changed them, who asks for what he needs himself (every question is answered once).
    void announceTeams(const Tournament& t, ConnectionId asker = 0);
    void refuse(ConnectionId id, std::int64_t refund);

    Send send_;
    TourLimits limits_;
    std::map<QString, Tournament> tours_;
    // A creation refused: the join the game sends right after it is not a join.
    std::map<ConnectionId, QString> refusedCreation_;
};

}  // namespace sw::server
