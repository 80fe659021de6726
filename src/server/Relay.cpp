/*
 * Relays messages among the players connected to one game server. The transport calls accept,
 * receive, disconnected and tick, and Relay answers only through its Hooks: write, close, the
 * clocks and the log. Each connection is throttled by a message budget and a byte budget and must
 * identify itself within a set time. Once named, it joins rooms (a base and a code), chats, sends
 * gifts, duels, or hands tournament keywords to tours_. Ends reported while an entry point is
 * still running wait in endedMeanwhile_ until the outermost Inside guard unwinds or the current
 * message is done, so no loop over connections, rooms or duels is changed under it.
 */
#include "server/Relay.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <algorithm>

#include "platform/TextCodec.h"
#include "server/GameTime.h"

namespace sw::server {

namespace {

using proto::Message;

QString num(std::int64_t v) { return QString::number(v); }

// The keywords handed to gift(): each is delivered to the one player named in its first field.
bool isGift(const QString& k) {
    for (const char16_t* g : {u"money", u"fish", u"havka", u"buhlo", u"profit", u"leska", u"hook", u"kat"})
        if (k == QStringView(g)) return true;
    return false;
}

// Only the busiest bases, at most this many, are listed in the statistics.
constexpr int kBasesInStatistics = 10;
// A duel result is held back until this long has passed since the duel was accepted.
constexpr std::int64_t kDuelMs = std::int64_t{proto::kDuelSeconds} * 1000;

}  // namespace

// Tokens refill at `rate` per second over the milliseconds since `last`, capped at `burst`, and n
// is taken only when all of it is there. A clock that stands still or runs back refills nothing.
// Example: rate 10, tokens 5, 300 ms later: 5 + 10 * 0.3 = 8, so take(9) fails and leaves 8.
bool Relay::Budget::take(double n, std::int64_t nowMs) {
    if (nowMs > last) {
        tokens = std::min(burst, tokens + rate * static_cast<double>(nowMs - last) / 1000.0);
        last = nowMs;
    }
    if (tokens < n) return false;
    tokens -= n;
    return true;
}

// Several relays may share one AddressShares; without one, a private share is made with the
// per-address cap. Tournament messages go out through this relay's send.
Relay::Relay(Hooks hooks, Limits limits, std::shared_ptr<AddressShares> shares)
    : hooks_(std::move(hooks)),
      limits_(limits),
      shares_(shares ? std::move(shares) : std::make_shared<AddressShares>(limits.maxConnectionsPerAddress)),
      tours_([this](ConnectionId to, const Message& m) { send(to, m); }, limits.tournaments) {
    // A fresh 16-byte salt for each Relay, so the digests kept in the name claims compare only
    // within this relay's life; generate fills it as four 32-bit words.
    salt_.resize(16);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(salt_.data()),
                                         reinterpret_cast<quint32*>(salt_.data() + salt_.size()));
    started_ = hooks_.now();
}

void Relay::log(const QString& line) const {
    if (hooks_.log) hooks_.log(line);
}

// Only the outermost guard forgets the ended connections, and it does so while depth_ is still 1.
// A disconnect reported during that work is therefore queued again and picked up by the same while
// loop.
Relay::Inside::~Inside() {
    if (r_.depth_ == 1) r_.forgetEnded();
    --r_.depth_;
}

void Relay::forgetEnded() {
    // Telling the others of one end may report another: each is taken in its turn.
    while (!endedMeanwhile_.empty()) {
        const ConnectionId id = endedMeanwhile_.front();
        endedMeanwhile_.erase(endedMeanwhile_.begin());
        end(id);
    }
}

// Forgets a connection the transport already reported gone: no "disconnect" message and no close,
// unlike drop.
void Relay::end(ConnectionId id) {
    if (Connection* c = find(id)) {
        if (c->identified) log(QStringLiteral("%1 ушёл с сервера").arg(c->name));
        forget(id);
    }
}

Relay::Connection* Relay::find(ConnectionId id) {
    const auto it = connections_.find(id);
    return it == connections_.end() ? nullptr : &it->second;
}

Relay::Connection* Relay::byName(const QString& name) {
    const auto it = byName_.constFind(name);
    return it == byName_.cend() ? nullptr : find(*it);
}

// Connections per address are counted by this key. toIPv4Address also accepts IPv4-mapped IPv6
// addresses, so those count as their IPv4 address.
QString Relay::addressKey(const QHostAddress& peer) {
    bool v4 = false;
    const quint32 ip4 = peer.toIPv4Address(&v4);
    if (v4) return QHostAddress(ip4).toString();
    if (peer.protocol() != QAbstractSocket::IPv6Protocol) return peer.toString();
    // One machine is given a whole network of 64 bits: counted by it, not by each address.
    Q_IPV6ADDR net = peer.toIPv6Address();
    // The last 8 bytes are zeroed, so 2001:db8:1:2:a:b:c:d and 2001:db8:1:2::1 share the key
    // 2001:db8:1:2::/64.
    for (int i = 8; i < 16; ++i) net[i] = 0;
    return QHostAddress(net).toString() + QStringLiteral("/64");
}

// Refused at the total cap, on an id already present, or when the address has used its share. The
// share is taken last, so a connection refused for another reason holds none.
bool Relay::accept(ConnectionId id, const QString& address) {
    const Inside inside(*this);
    if (connectionCount() >= limits_.maxConnections || connections_.count(id)) return false;
    if (!shares_->take(address)) return false;
    const std::int64_t now = hooks_.monotonicMs();
    Connection c;
    c.id = id;
    c.address = address;
    c.acceptedAt = now;
    // Both budgets start full, so a fresh connection may burst at once.
    c.messages = {limits_.messageBurst, limits_.messagesPerSecond, limits_.messageBurst, now};
    c.bytes = {limits_.byteBurst, limits_.bytesPerSecond, limits_.byteBurst, now};
    connections_.emplace(id, std::move(c));
    // If the statistics cannot be joined into one field, the greeting carries an empty one.
    const auto stats = proto::joinList(statistics());
    send(id, {QStringLiteral("root"), {QStringLiteral("connect complete"), stats.value_or(QString())}});
    return true;
}

// The raw bytes are charged before anything is parsed. After that, each complete line costs one
// message token, and so does a line that then fails to parse.
void Relay::receive(ConnectionId id, QByteArrayView bytes) {
    const Inside inside(*this);
    Connection* c = find(id);
    if (!c) return;
    const std::int64_t now = hooks_.monotonicMs();
    if (!c->bytes.take(static_cast<double>(bytes.size()), now)) return drop(id, QStringLiteral("punish"));
    // The reader's count of overlong lines is cumulative, so only the growth caused by this append
    // is charged.
    const int droppedBefore = c->reader.dropped();
    c->reader.append(bytes);
    // A line dropped for its length costs a message like any other.
    if (const int overlong = c->reader.dropped() - droppedBefore; overlong > 0 && !c->messages.take(overlong, now))
        return drop(id, QStringLiteral("punish"));
    while (auto line = c->reader.next()) {
        if (!c->messages.take(1, now)) return drop(id, QStringLiteral("punish"));
        const proto::Parsed p = proto::parse(proto::ToServer, *line);
        if (!p.message) continue;
        handle(*c, *p.message);
        // The message is done: the ends its writes met take effect before the next one.
        forgetEnded();
        c = find(id);  // the message may have ended the connection
        if (!c) return;
    }
}

// While an entry point is running, the end is only queued, once per id, and applied when the outer
// guard unwinds. Otherwise it is applied at once under its own guard.
void Relay::disconnected(ConnectionId id) {
    if (!find(id)) return;
    if (depth_ > 0) {
        if (std::find(endedMeanwhile_.begin(), endedMeanwhile_.end(), id) == endedMeanwhile_.end())
            endedMeanwhile_.push_back(id);
        return;
    }
    const Inside inside(*this);
    end(id);
}

void Relay::tick() {
    const Inside inside(*this);
    const std::int64_t now = hooks_.monotonicMs();
    // The late ids are collected first because drop erases from connections_, which the loop
    // walks. They are dropped without a reason, so no "disconnect" message is sent.
    std::vector<ConnectionId> late;
    for (const auto& [id, c] : connections_)
        if (!c.identified && now - c.acceptedAt >= limits_.identifyWithinMs) late.push_back(id);
    for (ConnectionId id : late) drop(id);
    tellDueTimes();
    relayDueResults();
    tours_.tick(hooks_.now());
}

// The reason goes out before the connection is forgotten and closed. An empty reason closes
// without telling the player.
void Relay::drop(ConnectionId id, const QString& reason) {
    if (!find(id)) return;
    if (!reason.isEmpty()) send(id, {QStringLiteral("disconnect"), {reason}});
    if (Connection* c = find(id); c && c->identified)
        log(reason.isEmpty() ? QStringLiteral("%1 отключён").arg(c->name)
                             : QStringLiteral("%1 отключён (%2)").arg(c->name, reason));
    forget(id);
    hooks_.close(id);
}

// The order matters: leaveRoom and forgetDuels still read this connection's name, so the entry is
// erased last, after its address share is given back.
void Relay::forget(ConnectionId id) {
    Connection* c = find(id);
    if (!c) return;
    leaveRoom(*c);
    tours_.left(id);
    forgetDuels(id);
    if (c->identified) byName_.remove(c->name);
    shares_->give(c->address);
    connections_.erase(id);
}

// A message that cannot be encoded is not sent at all.
void Relay::send(ConnectionId to, const Message& m) {
    if (const auto bytes = proto::encode(proto::ToClient, m)) sendBytes(to, *bytes);
}

void Relay::sendBytes(ConnectionId to, const QByteArray& bytes) { hooks_.write(to, bytes); }

void Relay::handle(Connection& c, const Message& m) {
    const QString& k = m.keyword;
    if (!c.identified) {
        // Nothing counts before the player has said who he is.
        if (k == u"identification") identify(c, m);
        return;
    }
    if (k == u"location") {
        // The base a player reports with his room is also the one counted for him in
        // "kolplayerinbase" and the statistics.
        c.base = m.field(1);
        enterRoom(c, {m.field(1), static_cast<int>(m.whole(2))});
    } else if (k == u"outlocation") {
        // Leaves only when the message names the room he is in; a stale "outlocation" is ignored.
        if (c.room && *c.room == Room{m.field(1), static_cast<int>(m.whole(2))}) leaveRoom(c);
    } else if (k == u"servstat") {
        send(c.id, {QStringLiteral("servstat"), {proto::joinList(statistics()).value_or(QString())}});
    } else if (k == u"givetime") {
        tellTime(c);
    } else if (k == u"kolplayerinbase") {
        // Counts identified players on that base, the asker included.
        int n = 0;
        for (const auto& [id, other] : connections_)
            if (other.identified && other.base == m.field(1)) ++n;
        send(c.id, {QStringLiteral("kolplayerinbase"), {num(n)}});
    } else if (k == u"givelevel") {
        if (const Connection* asked = byName(m.field(1)))
            send(c.id, {QStringLiteral("givelevel"), {num(asked->level)}});
    } else if (k == u"level") {
        c.level = static_cast<int>(m.whole(1));
    } else if (k == u"privatemessage") {
        if (const Connection* to = byName(m.field(1)); to && to->id != c.id)
            send(to->id, {QStringLiteral("privatemessage"), {m.field(2), c.name}});
    } else if (k == u"marker") {
        if (const Connection* to = byName(m.field(1)); to && to->id != c.id)
            send(to->id, {QStringLiteral("marker"), {m.field(2), m.field(3)}});
    } else if (k == u"publicmessage" || k == u"actionmessage") {
        // Chat reaches the room only when the sender is in the base and room code he names. "boom"
        // checks only the base.
        if (speaksIn(c, m.field(1), m.whole(2))) toRoom(c, {k, {c.name, m.field(3)}});
    } else if (k == u"boom") {
        if (speaksIn(c, m.field(1), std::nullopt)) toRoom(c, {k, {c.name}});
    } else if (k == u"pluha" || k == u"speencrash" || k == u"kash" || k == u"nalilbuhla") {
        if (speaksIn(c, m.field(1), m.whole(2))) toRoom(c, {k, {c.name}});
    } else if (k == u"poymalfish") {
        // A catch goes out to the room under the keyword "sosedulov", with the catch's two fields.
        if (speaksIn(c, m.field(1), m.whole(2)))
            toRoom(c, {QStringLiteral("sosedulov"), {c.name, m.field(3), m.field(4)}});
    } else if (Tournaments::isTournamentKeyword(k)) {
        // In the lobby only when the player's room is the lobby of his own base.
        const bool inLobby = c.room && c.room->base == c.base && c.room->code == proto::kRoomLobby;
        tours_.handle({c.id, c.name, c.base, inLobby}, m, hooks_.now());
    } else if (k.startsWith(u"duel")) {
        duel(c, m);
    } else if (isGift(k)) {
        gift(c, m);
    }
    // "identification" a second time changes nothing.
}

void Relay::gift(const Connection& c, const Message& m) {
    const Connection* to = byName(m.field(1));
    if (!to || to->id == c.id) return;
    send(to->id, {m.keyword, proto::giftAsDelivered(m.keyword, c.name, m.fields.mid(1))});
}

// challenges_ maps each challenger to the players he has challenged. A repeated challenge moves to
// the end of the list, and once the list is full the oldest challenge is dropped.
void Relay::duel(const Connection& c, const Message& m) {
    const QString& k = m.keyword;
    const Connection* other = byName(m.field(1));
    if (!other || other->id == c.id) return;
    if (k == u"duelreq") {
        auto& open = challenges_[c.id];
        open.erase(std::remove(open.begin(), open.end(), other->id), open.end());
        if (open.size() >= kMaxOpenChallenges) open.erase(open.begin());
        open.push_back(other->id);
        send(other->id, {k, {c.name}});
    } else if (k == u"duelaccept") {
        // Only a challenge this player was given, and only once.
        const auto it = challenges_.find(other->id);
        if (it == challenges_.end()) return;
        auto& open = it->second;
        const auto at = std::find(open.begin(), open.end(), c.id);
        if (at == open.end()) return;
        open.erase(at);
        if (open.empty()) challenges_.erase(it);
        // The challenger is prim and the accepter is sec. Any earlier duel either of them was in
        // is erased without telling the other side.
        const ConnectionId prim = other->id;
        const ConnectionId sec = c.id;
        for (auto d = duels_.begin(); d != duels_.end();) {
            const bool involved = d->second.prim == prim || d->second.sec == prim || d->second.prim == sec ||
                                  d->second.sec == sec;
            d = involved ? duels_.erase(d) : std::next(d);
        }
        Duel d;
        d.prim = prim;
        d.sec = sec;
        d.secName = c.name;
        d.startedAt = hooks_.monotonicMs();
        // Duels are keyed by the challenger, so each player challenges in at most one running
        // duel.
        duels_[prim] = d;
        send(prim, {k, {c.name}});
    } else if (k == u"duelresult") {
        // From the accepter to his challenger, once; held until the duel's time has passed.
        const auto it = duels_.find(other->id);
        if (it == duels_.end() || it->second.sec != c.id || it->second.reported) return;
        it->second.reported = true;
        it->second.count = m.whole(2);
        it->second.grams = m.whole(3);
        // A result reported too early waits for tick's relayDueResults.
        if (hooks_.monotonicMs() - it->second.startedAt >= kDuelMs) relayResult(it->second);
    } else if (k == u"duelitog") {
        // From the challenger, after the result reached him, once; the winner is one of the
        // two, and when it is the accepter, with what he reported.
        const auto it = duels_.find(c.id);
        if (it == duels_.end() || it->second.sec != other->id || !it->second.relayed) return;
        const QString& winner = m.field(2);
        const bool accepterWon = winner == other->name;
        if (!accepterWon && winner != c.name) return;
        // An accepter named as winner must carry the count and grams he reported, so the
        // challenger cannot change them.
        if (accepterWon && (m.whole(3) != it->second.count || m.whole(4) != it->second.grams)) return;
        duels_.erase(it);
        send(other->id, {k, {winner, m.field(3), m.field(4)}});
    }
}

void Relay::relayResult(Duel& d) {
    d.relayed = true;
    send(d.prim, {QStringLiteral("duelresult"), {d.secName, num(d.count), num(d.grams)}});
}

// The ids are collected first and each is looked up again before its result is relayed.
void Relay::relayDueResults() {
    const std::int64_t now = hooks_.monotonicMs();
    std::vector<ConnectionId> due;
    for (const auto& [prim, d] : duels_)
        if (d.reported && !d.relayed && now - d.startedAt >= kDuelMs) due.push_back(prim);
    for (ConnectionId prim : due)
        if (const auto it = duels_.find(prim); it != duels_.end()) relayResult(it->second);
}

void Relay::forgetDuels(ConnectionId id) {
    // Drops both the challenges this player made and the ones made to him; a list left empty is
    // erased.
    challenges_.erase(id);
    for (auto it = challenges_.begin(); it != challenges_.end();) {
        auto& open = it->second;
        open.erase(std::remove(open.begin(), open.end(), id), open.end());
        it = open.empty() ? challenges_.erase(it) : std::next(it);
    }
    const Connection* leaving = find(id);
    const QString name = leaving ? leaving->name : QString();
    // The one left in a duel without its result is told, once the duels are put right, so
    // that no write below changes what this loop walks.
    std::vector<ConnectionId> toTell;
    for (auto d = duels_.begin(); d != duels_.end();) {
        const Duel& x = d->second;
        if (x.prim != id && x.sec != id) {
            ++d;
            continue;
        }
        // A result the accepter reported before he left still reaches his challenger in its
        // time, as it would have had it not been held; one that reached him decides there.
        if (x.sec == id && x.reported) {
            d = x.relayed ? duels_.erase(d) : std::next(d);
            continue;
        }
        // Every other duel he was in ends here, and the other player is told.
        toTell.push_back(x.prim == id ? x.sec : x.prim);
        d = duels_.erase(d);
    }
    for (ConnectionId other : toTell)
        if (find(other)) send(other, {QStringLiteral("duelgone"), {name}});
}

void Relay::identify(Connection& c, const Message& m) {
    // The game version must match exactly; any other version is dropped with the reason "version".
    if (m.field(4) != QStringView(proto::kGameVersionText)) return drop(c.id, QStringLiteral("version"));
    const QByteArray key = digest(m.field(5));
    const QString wanted = m.field(1);
    const QString name = freeName(wanted, key);
    // No free name was found: closed without a reason.
    if (name.isEmpty()) return drop(c.id);
    c.identified = true;
    c.name = name;
    c.base = m.field(2);
    c.level = static_cast<int>(m.whole(3));
    byName_.insert(name, c.id);
    // The first password to use a name claims it, as long as fewer than maxClaimedNames are held.
    // Past that cap, new names are not protected.
    if (!claims_.contains(name) && claims_.size() < limits_.maxClaimedNames) claims_.insert(name, key);
    log(QStringLiteral("%1 на сервере, база «%2»").arg(name, c.base));
    // The player is told when he got a numbered name instead of the one he asked for.
    if (name != wanted) send(c.id, {QStringLiteral("rename"), {name}});
    // Every player online keeps the server's time from the first moment, the one its
    // tournaments are told by.
    tellTime(c);
}

void Relay::tellTime(Connection& c) {
    const QDateTime now = hooks_.now();
    c.timeAtStep.reset();
    // Told between two steps, the player is told again at the first second of the next one.
    // Example: at second 43207, minutesAt gives 43207 / 15 * 10 = 28800, and nextStepAt gives
    // (28800 + 10) / 10 * 15 = 43215.
    if (!gametime::isStepStart(now)) c.timeAtStep = gametime::nextStepAt(now);
    send(c.id, gameTime(now));
}

void Relay::tellDueTimes() {
    const QDateTime now = hooks_.now();
    const qint64 second = now.toSecsSinceEpoch();
    // A copy: a write may report its connection's end (which waits for the tick to be done).
    std::vector<ConnectionId> due;
    for (auto& [id, c] : connections_)
        if (c.timeAtStep && *c.timeAtStep <= second) {
            c.timeAtStep.reset();
            due.push_back(id);
        }
    // One time message, computed once, goes to every connection that is due.
    const Message t = gameTime(now);
    for (ConnectionId id : due) send(id, t);
}

QByteArray Relay::digest(const QString& password) const {
    return QCryptographicHash::hash(salt_ + password.toUtf8(), QCryptographicHash::Sha256);
}

// The name itself when no one online has it and it is not held by another password this run;
// otherwise the first such name with a number after it.
QString Relay::freeName(const QString& wanted, const QByteArray& digest) const {
    // A name is usable when no one online has it and no claim on it holds a different password
    // digest.
    auto usable = [&](const QString& n) {
        if (byName_.contains(n)) return false;
        const auto claim = claims_.constFind(n);
        return claim == claims_.cend() || *claim == digest;
    };
    if (usable(wanted)) return wanted;
    // There are one more candidates (2..tries) than there are names online or claimed, so names in
    // use cannot block them all. Example: 3 online and 1 claim give tries 6, numbers 2 to 6.
    const int tries = connectionCount() + static_cast<int>(claims_.size()) + 2;
    for (int i = 2; i <= tries; ++i) {
        const QString suffix = num(i);
        // The name is cut so the number still fits the length limit, and trailing spaces are
        // trimmed so the number does not follow a space.
        QString stem = wanted.left(proto::kMaxNameLength - suffix.size());
        while (!stem.isEmpty() && stem.back().isSpace()) stem.chop(1);
        const QString candidate = stem + suffix;
        if (proto::isValidName(candidate) && usable(candidate)) return candidate;
    }
    // An empty result makes identify drop the connection.
    return QString();
}

void Relay::enterRoom(Connection& c, Room room) {
    if (c.room && *c.room == room) {
        // Entered again: only the list again.
    } else {
        leaveRoom(c);
        // Joined first, then told: the others are a copy, so no send can change what is walked.
        auto& members = rooms_[room];
        const std::vector<ConnectionId> others = members;
        members.push_back(c.id);
        c.room = room;
        if (const auto news = proto::encode(proto::ToClient, {QStringLiteral("newplayerinloc"), {c.name}}))
            for (ConnectionId other : others) sendBytes(other, *news);
    }
    // The others of the room, as many as one message holds.
    Message list{QStringLiteral("listplayers"), {}};
    // Starts at the keyword's length and adds a separator plus each name's cp1251 size. The list
    // stops at the first name that would overflow the bytes or the count, so it holds the earliest
    // joiners.
    qsizetype bytes = list.keyword.size();
    const auto members = rooms_.find(room);
    if (members == rooms_.end()) return;
    for (ConnectionId other : members->second) {
        if (other == c.id) continue;
        const Connection* o = find(other);
        if (!o) continue;
        bytes += 1 + cp1251::encode(o->name).size();
        if (bytes > proto::kMaxMessageBytes || list.fields.size() >= proto::kMaxPlayersListed) break;
        list.fields << o->name;
    }
    send(c.id, list);
}

// The room is erased once its last member leaves; otherwise the rest of the room is told, from a
// copy of the member list.
void Relay::leaveRoom(Connection& c) {
    if (!c.room) return;
    const Room room = *c.room;
    c.room.reset();
    const auto it = rooms_.find(room);
    if (it == rooms_.end()) return;
    auto& members = it->second;
    members.erase(std::remove(members.begin(), members.end(), c.id), members.end());
    if (members.empty()) {
        rooms_.erase(it);
        return;
    }
    const std::vector<ConnectionId> others = members;
    if (const auto gone = proto::encode(proto::ToClient, {QStringLiteral("outplayerinloc"), {c.name}}))
        for (ConnectionId other : others) sendBytes(other, *gone);
}

// With no code given, any room of that base matches.
bool Relay::speaksIn(const Connection& c, const QString& base, std::optional<int> code) const {
    return c.room && c.room->base == base && (!code || c.room->code == *code);
}

void Relay::toRoom(const Connection& from, const Message& m) {
    const auto bytes = proto::encode(proto::ToClient, m);
    if (!bytes || !from.room) return;
    const auto it = rooms_.find(*from.room);
    if (it == rooms_.end()) return;
    // A copy of the member list, so no write can change what is walked.
    const std::vector<ConnectionId> members = it->second;
    for (ConnectionId other : members)
        if (other != from.id) sendBytes(other, *bytes);
}

std::optional<PlayerInfo> Relay::player(ConnectionId id) const {
    const auto it = connections_.find(id);
    if (it == connections_.end()) return std::nullopt;
    const Connection& c = it->second;
    return PlayerInfo{c.id, c.identified, c.name, c.base, c.level, c.room};
}

// Sorted by id, whatever order connections_ keeps.
std::vector<PlayerInfo> Relay::players() const {
    std::vector<PlayerInfo> all;
    for (const auto& [id, c] : connections_) all.push_back(*player(id));
    std::sort(all.begin(), all.end(), [](const PlayerInfo& a, const PlayerInfo& b) { return a.id < b.id; });
    return all;
}

// Names in the order the players joined; ids with no connection are skipped.
QStringList Relay::roomNames(const Room& room) const {
    QStringList names;
    if (const auto it = rooms_.find(room); it != rooms_.end())
        for (ConnectionId id : it->second)
            if (const auto c = connections_.find(id); c != connections_.end()) names << c->second.name;
    return names;
}

QStringList Relay::statistics() const {
    QStringList lines;
    lines << QStringLiteral("Рыбаков на сервере: %1").arg(playerCount());
    const QDateTime now = hooks_.now();
    const Message t = gameTime(now);
    lines << QStringLiteral("Время на сервере: %1, %2:%3")
                 .arg(t.field(1), t.field(2), t.field(3).rightJustified(2, u'0'));
    // Uptime is measured on the wall clock since construction, with a negative span shown as 0.
    // Example: 3661 s reads "1 ч 01 мин".
    const qint64 up = std::max<qint64>(0, started_.secsTo(now));
    lines << QStringLiteral("Сервер работает: %1 ч %2 мин").arg(up / 3600).arg((up / 60) % 60, 2, 10, QChar(u'0'));
    QHash<QString, int> perBase;
    for (const auto& [id, c] : connections_)
        if (c.identified) ++perBase[c.base];
    std::vector<std::pair<QString, int>> bases;
    for (auto it = perBase.cbegin(); it != perBase.cend(); ++it) bases.emplace_back(it.key(), it.value());
    // The busiest bases come first; bases with the same count are ordered by name.
    std::sort(bases.begin(), bases.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    if (!bases.empty()) lines << QStringLiteral("Рыбаки на базах:");
    for (std::size_t i = 0; i < bases.size() && i < kBasesInStatistics; ++i)
        lines << QStringLiteral("%1: %2").arg(bases[i].first).arg(bases[i].second);
    return lines;
}

// Example: 1500 game minutes is day 1 at minute 60 of the day, so hour 1, minute 0, and weekday (1
// + 3) % 7 + 1 = 5. Day 0 gives weekday 4.
Message Relay::gameTime(const QDateTime& at) {
    const qint64 minutes = gametime::minutesAt(at);
    const qint64 day = minutes / (24 * 60);
    const qint64 ofDay = minutes % (24 * 60);
    // Day 0 of the count is a Thursday, as the calendar's.
    const int weekday = static_cast<int>((day + 3) % 7) + 1;
    return {QStringLiteral("time"), {proto::weekdayName(weekday), num(ofDay / 60), num(ofDay % 60)}};
}

}  // namespace sw::server
