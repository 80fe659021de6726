/*
 * Keeps the online tournaments of one server, driven by lobby keywords through handle() and by
 * tick(); every answer leaves through the send_ callback. A tournament is created Open by its
 * owner, joined by others paying its fee, moved to Countdown and then Running by the owner, and
 * ends either by cancel(), which refunds every member still present, or by finish() once its end
 * time passes, which sends the results and forgets it. refusedCreation_ remembers a refused
 * createtur, so that an entertur for the same name right after it is ignored. A member who leaves
 * a running tournament keeps his row with id 0, so his catch still counts in the results.
 */
#include "server/Tournaments.h"

#include <algorithm>
#include <limits>

#include "platform/TextCodec.h"
#include "server/GameTime.h"

namespace sw::server {

namespace {

using proto::Message;

QString num(std::int64_t v) { return QString::number(v); }

enum class Goal { None, Total, Biggest, Count, Species };

// Matched after lower-casing; any other text is Goal::None, which create() refuses.
Goal goalOf(const QString& text) {
    const QString g = text.toLower();
    if (g == u"общий вес") return Goal::Total;
    if (g == u"максимальный вес") return Goal::Biggest;
    if (g == u"кол-во рыбы") return Goal::Count;
    if (g == u"конкретный вид") return Goal::Species;
    return Goal::None;
}

// What a result may carry, as the game reads it: counts within 32 bits, weights within what a
// message carries. A member who reports the heaviest catches over and over fills his sum up to
// the bound and no further; the result still reaches everyone.
constexpr std::int64_t kMaxCount = std::numeric_limits<std::int32_t>::max();

// Clamps from above only: a sum that reaches the bound stays there.
std::int64_t bounded(std::int64_t sum, std::int64_t bound) { return std::min(sum, bound); }

// A row's count and weight, as the goal measures them.
std::pair<std::int64_t, std::int64_t> measure(Goal goal, const Tournaments::Member& m) {
    // Biggest pairs the catch count with the heaviest fish, Species the species count with the
    // heaviest of that species, and every other goal the count with the total weight.
    switch (goal) {
    case Goal::Biggest: return {m.count, m.best};
    case Goal::Species: return {m.speciesCount, m.speciesBest};
    default: return {m.count, m.total};
    }
}

}  // namespace

Tournaments::Tournaments(Send send, TourLimits limits) : send_(std::move(send)), limits_(limits) {}

// The same ten keywords handle() answers, so a caller can tell which messages belong here.
bool Tournaments::isTournamentKeyword(QStringView k) {
    static const char16_t* const kKeywords[] = {u"listtur",    u"turinfo",   u"listplayersintur", u"createtur",
                                                u"entertur",   u"turprestart", u"turstart",       u"turcancel",
                                                u"outtour",    u"turaddfish"};
    for (const char16_t* w : kKeywords)
        if (k == QStringView(w)) return true;
    return false;
}

const Tournaments::Tournament* Tournaments::find(const QString& name) const {
    const auto it = tours_.find(name);
    return it == tours_.end() ? nullptr : &it->second;
}

Tournaments::Tournament* Tournaments::findMutable(const QString& name) {
    const auto it = tours_.find(name);
    return it == tours_.end() ? nullptr : &it->second;
}

// A linear walk over every tournament's members; create() and enter() refuse a player who is
// already in one, so at most one matches.
Tournaments::Tournament* Tournaments::tournamentOf(ConnectionId id) {
    for (auto& [name, t] : tours_)
        if (memberOf(t, id)) return &t;
    return nullptr;
}

Tournaments::Member* Tournaments::memberOf(Tournament& t, ConnectionId id) {
    // Id 0 marks a row whose player left during a run, so it never matches a connection.
    if (id == 0) return nullptr;
    for (Member& m : t.members)
        if (m.id == id) return &m;
    return nullptr;
}

void Tournaments::toMembers(const Tournament& t, const Message& m, ConnectionId except) {
    // Told from a copy: nothing a send sets off can change what is walked.
    std::vector<ConnectionId> to;
    for (const Member& member : t.members)
        if (member.id != 0 && member.id != except) to.push_back(member.id);
    for (ConnectionId id : to) send_(id, m);
}

Message Tournaments::teamList(const Tournament* t) const {
    QStringList rows;
    // A null tournament gives an empty list field; each row is the name and team, each followed by
    // the list separator.
    if (t)
        for (const Member& m : t->members) rows << m.name + proto::kSubSeparator + num(m.team);
    QString field;
    for (const QString& r : rows) field += r + proto::kListSeparator;
    return {QStringLiteral("listplayersintur"), {field}};
}

Message Tournaments::info(const Tournament* t) {
    // An unknown name is answered with zeros and empty texts rather than silence.
    return t ? Message{QStringLiteral("turinfo"), {num(t->fund), num(t->fee), t->goal, t->species}}
             : Message{QStringLiteral("turinfo"), {QStringLiteral("0"), QStringLiteral("0"), QString(), QString()}};
}

void Tournaments::announceTeams(const Tournament& t, ConnectionId asker) {
    // The fund too: every member sees the one the server holds, not the one he was last told.
    toMembers(t, teamList(&t), asker);
    toMembers(t, info(&t), asker);
}

void Tournaments::refuse(ConnectionId id, std::int64_t refund) {
    // The game has already taken the fee it was told of: it gets it back and leaves the lobby.
    send_(id, {QStringLiteral("turcancel"), {num(refund)}});
}

void Tournaments::handle(const Sender& from, const Message& m, const QDateTime& now) {
    const QString& k = m.keyword;
    if (k == u"listtur") {
        // The open tournaments of the base, as many as one message holds.
        QString field;
        int n = 0;
        for (const auto& [name, t] : tours_) {
            // Only open tournaments of the base the asker names in field 1.
            if (t.stage != Stage::Open || t.base != m.field(1)) continue;
            // Stops at kMaxListItems names, or when the encoded field with the next name and 16
            // bytes more would pass the message size; the names beyond are not listed.
            if (++n > proto::kMaxListItems || cp1251::encode(field + name).size() + 16 > proto::kMaxMessageBytes) break;
            field += name + proto::kListSeparator;
        }
        send_(from.id, {QStringLiteral("listtur"), {field}});
    } else if (k == u"turinfo") {
        // Every question is answered, so the game can tell which answer is which.
        send_(from.id, info(find(m.field(1))));
    } else if (k == u"listplayersintur") {
        send_(from.id, teamList(find(m.field(1))));
    } else if (k == u"createtur") {
        create(from, m);
    } else if (k == u"entertur") {
        enter(from, m.field(1), static_cast<int>(m.whole(2)));
    } else if (k == u"turprestart") {
        Tournament* t = findMutable(m.field(1));
        if (!t || t->owner != from.id || t->stage != Stage::Open) return;
        // The countdown starts only with at least one member on team 1 and one on team 2.
        const bool both = std::any_of(t->members.begin(), t->members.end(), [](const Member& x) { return x.team == 1; }) &&
                          std::any_of(t->members.begin(), t->members.end(), [](const Member& x) { return x.team == 2; });
        if (!both) return;
        t->stage = Stage::Countdown;
        toMembers(*t, {QStringLiteral("turprestart"), {}});
    } else if (k == u"turstart") {
        Tournament* t = findMutable(m.field(1));
        if (!t || t->owner != from.id || t->stage != Stage::Countdown) return;
        // The run ends on a full game hour at least gameHours away.
        const qint64 endMinutes = (gametime::minutesAt(now) / 60 + limits_.gameHours + 1) * 60;
        t->endsAt = gametime::secondsAt(endMinutes);
        t->stage = Stage::Running;
        // Members are told only the hour of the day the run ends, here 13.
        toMembers(*t, {QStringLiteral("turstart"), {num((endMinutes / 60) % 24)}});
    } else if (k == u"turcancel") {
        Tournament* t = findMutable(m.field(1));
        // Only the owner, and only while the tournament is open; a countdown cannot be cancelled.
        if (t && t->owner == from.id && t->stage == Stage::Open) cancel(*t);
    } else if (k == u"outtour") {
        Tournament* t = findMutable(m.field(1));
        if (!t || !memberOf(*t, from.id) || t->stage != Stage::Open) return;
        // The owner leaving cancels it for everyone with refunds; anyone else is only removed.
        if (t->owner == from.id)
            cancel(*t);
        else
            remove(*t, from.id);
    } else if (k == u"turaddfish") {
        Tournament* t = findMutable(m.field(1));
        if (!t || t->stage != Stage::Running) return;
        Member* me = memberOf(*t, from.id);
        if (!me) return;
        // Field 3 is the fish's weight: the count rises by one, the total is clamped to kMaxGrams
        // and the best kept.
        const std::int64_t grams = m.whole(3);
        me->count = static_cast<std::int32_t>(bounded(std::int64_t{me->count} + 1, kMaxCount));
        me->total = bounded(me->total + grams, proto::kMaxGrams);
        me->best = std::max(me->best, grams);
        // The species in field 2 counts for the goal when it matches the tournament's, ignoring
        // case.
        if (m.field(2).toLower() == t->species.toLower()) {
            me->speciesCount = static_cast<std::int32_t>(bounded(std::int64_t{me->speciesCount} + 1, kMaxCount));
            me->speciesBest = std::max(me->speciesBest, grams);
        }
    }
}

void Tournaments::create(const Sender& from, const Message& m) {
    const QString name = m.field(2);
    const std::int64_t fee = m.whole(3);
    // Only the latest createtur's refusal is remembered.
    refusedCreation_.erase(from.id);
    // The species goes back in the results' header, which holds one element of bounded length.
    const bool ok = from.inLobby && from.base == m.field(1) && !tournamentOf(from.id) && !find(name) &&
                    goalOf(m.field(4)) != Goal::None && m.field(5).size() <= proto::kMaxTourNameLength &&
                    count() < limits_.maxTournaments;
    if (!ok) {
        refusedCreation_[from.id] = name;
        // The refund is the fee the message itself claimed.
        return refuse(from.id, fee);
    }
    Tournament t;
    t.name = name;
    t.base = from.base;
    t.owner = from.id;
    t.fee = fee;
    t.fund = fee;
    t.goal = m.field(4);
    t.species = goalOf(t.goal) == Goal::Species ? m.field(5) : QString();
    // The owner starts on team 1, having paid the fee, which is the whole fund so far.
    t.members.push_back({from.id, from.name, 1, fee});
    tours_.emplace(name, std::move(t));
}

void Tournaments::enter(const Sender& from, const QString& name, int team) {
    if (const auto r = refusedCreation_.find(from.id); r != refusedCreation_.end()) {
        // The remembered refusal is dropped either way, so only the first entertur after it is
        // checked.
        const bool answersTheRefusal = r->second == name;
        refusedCreation_.erase(r);
        if (answersTheRefusal) return;
    }
    Tournament* t = findMutable(name);
    if (t) {
        if (Member* me = memberOf(*t, from.id)) {
            // A member who enters again only changes team, and only while open; the same team
            // again changes nothing.
            if (t->stage != Stage::Open || me->team == team) return;
            me->team = team;
            announceTeams(*t, from.id);
            return;
        }
    }
    // The fund stays a sum the game can be told and pay: a join past it gets its fee back.
    const bool ok = t && t->stage == Stage::Open && from.inLobby && from.base == t->base && !tournamentOf(from.id) &&
                    static_cast<int>(t->members.size()) < limits_.maxMembers && t->fund + t->fee <= proto::kMaxTourMoney;
    // An unknown name refunds nothing, since there is no fee to go by.
    if (!ok) return refuse(from.id, t ? t->fee : 0);
    t->members.push_back({from.id, from.name, team, t->fee});
    t->fund += t->fee;
    announceTeams(*t, from.id);
}

void Tournaments::cancel(Tournament& t) {
    // Gone before anyone is told: nothing a refund sets off finds it half cancelled.
    std::vector<std::pair<ConnectionId, std::int64_t>> refunds;
    for (const Member& m : t.members)
        if (m.id != 0) refunds.emplace_back(m.id, m.paid);
    // Copied because t is destroyed by the erase.
    const QString name = t.name;
    tours_.erase(name);
    // Refunds go out after the erase, so a send that reaches back finds no half-cancelled
    // tournament.
    for (const auto& [id, paid] : refunds) refuse(id, paid);
}

void Tournaments::remove(Tournament& t, ConnectionId id) {
    // A player who leaves before the start leaves his fee in the fund.
    t.members.erase(std::remove_if(t.members.begin(), t.members.end(), [id](const Member& m) { return m.id == id; }),
                    t.members.end());
    // The remaining members are told the new teams and the fund, which still holds the leaver's
    // fee.
    announceTeams(t);
}

void Tournaments::left(ConnectionId id) {
    refusedCreation_.erase(id);
    Tournament* t = tournamentOf(id);
    if (!t) return;
    if (t->stage == Stage::Running) {
        // During a run the row stays, with id 0, so his catch counts and he is sent nothing more.
        memberOf(*t, id)->id = 0;
        return;
    }
    if (t->owner == id) {
        // The owner's id is cleared first, so cancel() refunds the others but not him.
        memberOf(*t, id)->id = 0;
        cancel(*t);
    } else {
        remove(*t, id);
    }
}

void Tournaments::tick(const QDateTime& now) {
    const qint64 secs = now.toSecsSinceEpoch();
    // Names are collected before finishing, since finish() erases from tours_.
    QStringList due;
    for (const auto& [name, t] : tours_)
        if (t.stage == Stage::Running && secs >= t.endsAt) due << name;
    for (const QString& name : due) finish(name);
}

Message Tournaments::resultMessage(const Tournament& t) {
    const Goal goal = goalOf(t.goal);
    // Indexed by team number.
    std::int64_t count[3] = {0, 0, 0};
    std::int64_t weight[3] = {0, 0, 0};
    QString field;
    for (const Member& m : t.members) {
        const auto [c, w] = measure(goal, m);
        count[m.team] = bounded(count[m.team] + c, kMaxCount);
        // The biggest fish decides for these goals; the sum for the others.
        weight[m.team] = goal == Goal::Biggest || goal == Goal::Species ? std::max(weight[m.team], w)
                                                                         : bounded(weight[m.team] + w, proto::kMaxGrams);
        // One row per member, also for those who left: name, count, weight and team.
        field += m.name + proto::kSubSeparator + num(c) + proto::kSubSeparator + num(w) + proto::kSubSeparator +
                 num(m.team) + proto::kListSeparator;
    }
    const std::int64_t score1 = goal == Goal::Count ? count[1] : weight[1];
    const std::int64_t score2 = goal == Goal::Count ? count[2] : weight[2];
    // 3 means the scores are equal: a draw with no prize.
    const int winner = score1 > score2 ? 1 : score2 > score1 ? 2 : 3;
    std::int64_t prize = 0;
    if (winner != 3) {
        const auto winners = std::count_if(t.members.begin(), t.members.end(), [&](const Member& m) { return m.team == winner; });
        // The fund splits evenly among the winning team's rows, rounding down: a fund of 1000
        // among 3 winners gives 333 each.
        prize = winners > 0 ? t.fund / winners : 0;
    }
    // After the member rows come the team totals, then a last row of species, goal, winner and
    // prize, which finish() reads back.
    field += num(weight[1]) + proto::kSubSeparator + num(count[1]) + proto::kSubSeparator + num(weight[2]) +
             proto::kSubSeparator + num(count[2]) + proto::kListSeparator;
    field += t.species + proto::kSubSeparator + t.goal + proto::kSubSeparator + num(winner) + proto::kSubSeparator +
             num(prize);
    return {QStringLiteral("turresult"), {field}};
}

void Tournaments::finish(const QString& name) {
    Tournament* t = findMutable(name);
    if (!t || t->stage != Stage::Running) return;
    const Message result = resultMessage(*t);
    // The last row holds the winner at [2] and the prize at [3].
    const QStringList header = proto::splitRows(result.field(1)).last();
    const QString winner = header[2] == u"3" ? QStringLiteral("ничья") : QStringLiteral("победила команда ") + header[2];
    const QString summary = proto::cleanTypedText(QStringLiteral("Турнир «%1» на базе «%2»: %3, призовые %4 у.е.")
                                                      .arg(t->name, t->base, winner, header[3]));
    toMembers(*t, result);
    toMembers(*t, {QStringLiteral("turstatinsite"), {summary}});
    // Forgotten only after both messages have gone to the members.
    tours_.erase(name);
}

}  // namespace sw::server
