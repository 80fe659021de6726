#include "online/Protocol.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "platform/TextCodec.h"

namespace sw::proto {

namespace {

constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMaxLevel = 9999;
constexpr std::int64_t kMaxHeadCount = 1'000'000;
constexpr std::int64_t kMaxPixel = 10'000;       // a marker on the fishing picture

FieldRule name() { return {Kind::Name}; }
FieldRule base() { return {Kind::Base}; }
FieldRule room() { return {Kind::Room}; }
FieldRule text() { return {Kind::Text}; }
FieldRule whole(std::int64_t lo, std::int64_t hi) { return {Kind::Whole, lo, hi}; }
FieldRule int32() { return whole(kInt32Min, kInt32Max); }
FieldRule grams() { return whole(0, kMaxGrams); }
FieldRule level() { return whole(0, kMaxLevel); }
FieldRule pixel() { return {Kind::Decimal, 0, kMaxPixel}; }
FieldRule fixed(const char16_t* t) { return {Kind::Fixed, 0, 0, t}; }
FieldRule list() { return {Kind::List}; }
FieldRule tourName() { return {Kind::Base, 0, kMaxTourNameLength}; }  // as isValidTourName
FieldRule tourMoney(std::int64_t lo) { return whole(lo, kMaxTourMoney); }
FieldRule rows(std::int64_t subFields) { return {Kind::Rows, subFields, subFields}; }

MessageRule exactly(const char16_t* keyword, std::vector<FieldRule> fields) {
    const int n = static_cast<int>(fields.size());
    return {keyword, std::move(fields), n, 0};
}

std::vector<MessageRule> joined(std::vector<MessageRule> a, const std::vector<MessageRule>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Gifts between players and duels. What a client addresses to another player names that
// player first; the server puts the sender's own name where the receiver reads one.
FieldRule money() { return whole(1, kMaxGiftMoney); }
FieldRule count() { return whole(0, kInt32Max); }
// The fish of a keepnet in the order the game sends it: where it was caught, its catch line,
// the species, the bait, price, price unit, serial, status, the species' system name, the
// weight the buyer takes from, the weight and its check value.
std::vector<FieldRule> fishValues() {
    return {text(), text(), text(), text(), int32(), int32(), int32(), int32(), text(), int32(), grams(), int32()};
}
// On the wire the fish ends with an empty field (the line ends with "@"); it may be left off.
std::vector<FieldRule> fishWire() {
    std::vector<FieldRule> v = fishValues();
    v.push_back(fixed(u""));
    return v;
}
std::vector<FieldRule> withFirst(FieldRule first, std::vector<FieldRule> rest) {
    rest.insert(rest.begin(), first);
    return rest;
}
// The kinds of gift, each after the name of whom it goes to (or comes from).
const std::vector<std::pair<const char16_t*, std::vector<FieldRule>>>& giftValues() {
    static const std::vector<std::pair<const char16_t*, std::vector<FieldRule>>> v = {
        // price, satiety, name, portions, the further value, picture code
        {u"havka", {int32(), int32(), text(), int32(), int32(), text()}},
        // price, strength, name, portions, picture code
        {u"buhlo", {int32(), int32(), text(), int32(), text()}},
        // fish name, name, count, quality, size, serial, sub-type, system name, type
        {u"profit", {text(), text(), int32(), int32(), text(), int32(), text(), text(), text()}},
        // price, length, serial, strength
        {u"leska", {int32(), int32(), int32(), int32()}},
        // price, name, quality, hooks in the pack, serial
        {u"hook", {int32(), text(), int32(), int32(), int32()}},
        // price, name, quality, shown value, resource, serial, speed setting, spare value
        {u"kat", {int32(), text(), int32(), int32(), int32(), int32(), int32(), int32()}},
    };
    return v;
}

const std::vector<MessageRule>& giftsToServer() {
    static const std::vector<MessageRule> r = [] {
        std::vector<MessageRule> l = {
            exactly(u"money", {name(), money()}),
            {u"fish", withFirst(name(), fishWire()), 13, 0},
            exactly(u"duelreq", {name()}),
            exactly(u"duelaccept", {name()}),
            exactly(u"duelresult", {name(), count(), grams()}),
            exactly(u"duelitog", {name(), name(), count(), grams()}),
        };
        for (const auto& [keyword, values] : giftValues()) l.push_back(exactly(keyword, withFirst(name(), values)));
        return l;
    }();
    return r;
}

const std::vector<MessageRule>& giftsToClient() {
    static const std::vector<MessageRule> r = [] {
        std::vector<MessageRule> l = {
            exactly(u"money", {money(), name()}),
            {u"fish", withFirst(name(), fishWire()), 13, 0},
            exactly(u"duelreq", {name()}),
            exactly(u"duelaccept", {name()}),
            exactly(u"duelresult", {name(), count(), grams()}),
            exactly(u"duelitog", {name(), count(), grams()}),
            // The opponent of a duel left the server before it was decided.
            exactly(u"duelgone", {name()}),
        };
        for (const auto& [keyword, values] : giftValues()) l.push_back(exactly(keyword, withFirst(name(), values)));
        return l;
    }();
    return r;
}

// What a client may send. The server sets every sender itself (from the connection's
// identification); no message of a client names its own sender.
const std::vector<MessageRule>& toServer() {
    static const std::vector<MessageRule> r = joined({
        exactly(u"identification", {name(), base(), level(), text(), {Kind::Password}}),
        exactly(u"servstat", {fixed(u"me")}),
        exactly(u"kolplayerinbase", {base()}),
        exactly(u"location", {base(), room()}),
        exactly(u"outlocation", {base(), room()}),
        exactly(u"givetime", {fixed(u"me")}),
        exactly(u"publicmessage", {base(), room(), text()}),
        exactly(u"privatemessage", {name(), text()}),
        exactly(u"actionmessage", {base(), room(), text()}),
        exactly(u"marker", {name(), pixel(), pixel()}),
        exactly(u"givelevel", {name()}),
        exactly(u"boom", {base()}),
        exactly(u"pluha", {base(), room()}),
        exactly(u"speencrash", {base(), room()}),
        exactly(u"kash", {base(), room()}),
        exactly(u"nalilbuhla", {base(), room()}),
        // The six values of the landed fish: shares, activity, the place code (digits run
        // together) and the species' weight bounds.
        exactly(u"poymalfish", {base(), room(), text(), grams(), int32(), int32(), int32(), text(), int32(), int32()}),
        exactly(u"level", {level()}),
        // The online tournament: the lobby's requests and the run's catches. The sender's own
        // tournament is the server's to know; a name only says which one he means.
        exactly(u"listtur", {base()}),
        exactly(u"turinfo", {tourName()}),
        exactly(u"listplayersintur", {tourName()}),
        exactly(u"createtur", {base(), tourName(), tourMoney(1), text(), text()}),
        exactly(u"entertur", {tourName(), whole(1, 2)}),
        exactly(u"turprestart", {tourName()}),
        exactly(u"turstart", {tourName()}),
        exactly(u"turcancel", {tourName()}),
        exactly(u"outtour", {tourName()}),
        exactly(u"turaddfish", {tourName(), text(), grams()}),
    }, giftsToServer());
    return r;
}

// What the server may send, in the order the client's dispatcher tests them. A field the
// client does not read is still checked: the server always sends it in this form.
const std::vector<MessageRule>& toClient() {
    static const std::vector<MessageRule> r = joined({
        exactly(u"disconnect", {text()}),
        exactly(u"telluser", {text(), text()}),
        exactly(u"servstat", {list()}),
        // The statistics may be left off: the connection then completes with an empty list.
        {u"root", {text(), list()}, 1, 0},
        {u"listplayers", {name()}, 0, kMaxPlayersListed},
        exactly(u"newplayerinloc", {name()}),
        exactly(u"outplayerinloc", {name()}),
        exactly(u"privatemessage", {text(), name()}),
        exactly(u"marker", {pixel(), pixel()}),
        exactly(u"publicmessage", {name(), text()}),
        exactly(u"sosedulov", {name(), text(), grams()}),
        {u"boom", {name()}, 0, 0},
        exactly(u"speencrash", {name()}),
        {u"time", {{Kind::Weekday}, whole(0, 23), whole(0, 59)}, 3, 0},
        exactly(u"actionmessage", {name(), text()}),
        {u"kash", {name()}, 0, 0},
        exactly(u"rename", {name()}),
        {u"pluha", {name()}, 0, 0},
        exactly(u"givelevel", {level()}),
        exactly(u"kolplayerinbase", {whole(0, kMaxHeadCount)}),
        {u"nalilbuhla", {name()}, 0, 0},
        // The online tournament: lists, information, the countdown, the start, the refund,
        // the results ("<name>$<count>$<weight>$<team>" rows, then the totals and the header,
        // four sub-fields each) and the result text kept in a file.
        exactly(u"listtur", {list()}),
        exactly(u"turinfo", {tourMoney(0), tourMoney(0), text(), text()}),
        exactly(u"listplayersintur", {rows(2)}),
        exactly(u"turprestart", {}),
        exactly(u"turstart", {whole(0, 23)}),
        exactly(u"turcancel", {tourMoney(0)}),
        exactly(u"turresult", {rows(4)}),
        exactly(u"onlocktur", {}),
        exactly(u"turstatinsite", {text()}),
    }, giftsToClient());
    return r;
}

bool isControl(char16_t c) { return c < 32 || c == 127 || (c >= 0x80 && c < 0xA0); }

bool isSeparator(char16_t c) { return c == kFieldSeparator || c == kListSeparator || c == kSubSeparator; }

bool boundedClean(QStringView t, int lo, int hi) { return t.size() >= lo && t.size() <= hi && isCleanText(t); }

bool checkField(const FieldRule& rule, QStringView f) {
    switch (rule.kind) {
    case Kind::Name: return isValidName(f);
    case Kind::Base: return isValidBase(f) && (rule.hi == 0 || f.size() <= rule.hi);
    case Kind::Room: {
        const auto r = strictWhole(f, 0, kRoomLobby);
        return r && isValidRoom(*r);
    }
    case Kind::Text: return boundedClean(f, 0, kMaxTextLength);
    case Kind::Whole: return strictWhole(f, rule.lo, rule.hi).has_value();
    case Kind::Decimal:
        return strictDecimal(f, static_cast<double>(rule.lo), static_cast<double>(rule.hi)).has_value();
    case Kind::Weekday: return isWeekday(f);
    case Kind::Fixed: return f == QStringView(rule.fixed);
    case Kind::Password: return boundedClean(f, 0, kMaxPasswordLength);
    case Kind::Rows: {
        const QStringList items = splitList(f);
        if (items.size() > kMaxListItems) return false;
        for (const QString& i : items) {
            const QStringList subs = i.split(kSubSeparator);
            if (subs.size() != rule.lo) return false;
            for (const QString& sub : subs)
                if (!boundedClean(sub, 0, kMaxTextLength)) return false;
        }
        return true;
    }
    case Kind::List: {
        // Elements may be empty (an empty statistics line), never separators.
        const QStringList items = splitList(f);
        if (items.size() > kMaxListItems) return false;
        for (const QString& i : items)
            if (!boundedClean(i, 0, kMaxTextLength)) return false;
        return true;
    }
    }
    return false;
}

const std::array<const char16_t*, 7> kWeekdays = {u"Понедельник", u"Вторник", u"Среда",  u"Четверг",
                                                   u"Пятница",     u"Суббота", u"Воскресенье"};

}  // namespace

std::int64_t Message::whole(int n) const { return field(n).toLongLong(); }

const std::vector<MessageRule>& rules(Direction d) { return d == ToServer ? toServer() : toClient(); }

const MessageRule* findRule(Direction d, QStringView keyword) {
    for (const MessageRule& r : rules(d))
        if (keyword == QStringView(r.keyword)) return &r;
    return nullptr;
}

bool isCleanText(QStringView text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (isControl(u) || isSeparator(u) || cp1251::code(c) < 0) return false;
    }
    return true;
}

bool isValidName(QStringView name) {
    return boundedClean(name, 1, kMaxNameLength) && !name.front().isSpace() && !name.back().isSpace();
}

bool isValidBase(QStringView name) {
    return boundedClean(name, 1, kMaxBaseLength) && !name.front().isSpace() && !name.back().isSpace();
}

bool isValidTourName(QStringView name) { return isValidBase(name) && name.size() <= kMaxTourNameLength; }

QList<QStringList> splitRows(QStringView field) {
    QList<QStringList> out;
    for (const QString& i : splitList(field)) out << i.split(kSubSeparator);
    return out;
}

bool isValidRoom(std::int64_t room) {
    return (room >= kRoomBase && room <= kMaxLocationRoom) || room == kRoomBar || room == kRoomLobby;
}

std::optional<std::int64_t> strictWhole(QStringView text, std::int64_t lo, std::int64_t hi) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == u'-') {
        negative = true;
        ++i;
    }
    const qsizetype digits = text.size() - i;
    if (digits < 1 || digits > 10) return std::nullopt;
    std::int64_t v = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        v = v * 10 + (c - u'0');
    }
    if (negative) v = -v;
    if (v < lo || v > hi) return std::nullopt;
    return v;
}

std::optional<double> strictDecimal(QStringView text, double lo, double hi) {
    const qsizetype dot = text.indexOf(u'.');
    const QStringView whole = dot < 0 ? text : text.left(dot);
    const QStringView fraction = dot < 0 ? QStringView() : text.mid(dot + 1);
    if (whole.isEmpty() || whole.size() > 10 || (dot >= 0 && (fraction.isEmpty() || fraction.size() > 6)))
        return std::nullopt;
    for (QStringView part : {whole, fraction})
        for (QChar c : part)
            if (c < u'0' || c > u'9') return std::nullopt;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || v < lo || v > hi) return std::nullopt;
    return v;
}

bool isWeekday(QStringView text) {
    for (const char16_t* d : kWeekdays)
        if (text == QStringView(d)) return true;
    return false;
}

QString weekdayName(int dayOfWeek) {
    if (dayOfWeek < 1 || dayOfWeek > 7) return QString();
    return QString::fromUtf16(kWeekdays[static_cast<std::size_t>(dayOfWeek - 1)]);
}

QStringList giftAsDelivered(QStringView keyword, const QString& sender, const QStringList& values) {
    QStringList fields = values;
    if (keyword == u"money") {
        fields << sender;
        return fields;
    }
    fields.prepend(sender);
    if (keyword == u"fish" && fields.size() == 14) fields.removeLast();  // the empty end
    return fields;
}

QString cleanTypedText(const QString& typed) {
    QString out = typed.left(kMaxTextLength);
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (isControl(u) || isSeparator(u))
            c = u' ';
        else if (cp1251::code(c) < 0)
            c = u'?';
    }
    return out;
}

std::optional<QString> joinList(const QStringList& items) {
    QString out;
    for (const QString& i : items) {
        if (!isCleanText(i)) return std::nullopt;
        out += i;
        out += kListSeparator;
    }
    return out;
}

QStringList splitList(QStringView field) {
    // The final "#" ends the last element; a field without one keeps its last element whole.
    if (field.endsWith(kListSeparator)) field.chop(1);
    QStringList items;
    if (field.isEmpty()) return items;
    for (QStringView piece : field.split(kListSeparator)) items << piece.toString();
    return items;
}

Parsed check(Direction d, const Message& m) {
    Parsed p;
    if (m.keyword.isEmpty()) {
        p.why = Reject::Empty;
        return p;
    }
    const MessageRule* rule = findRule(d, m.keyword);
    if (!rule) {
        p.why = Reject::UnknownKeyword;
        return p;
    }
    const int n = static_cast<int>(m.fields.size());
    const int most = rule->repeatLast > 0 ? rule->repeatLast : static_cast<int>(rule->fields.size());
    if (n < rule->required || n > most) {
        p.why = Reject::FieldCount;
        return p;
    }
    for (int i = 0; i < n; ++i) {
        const std::size_t r = std::min<std::size_t>(static_cast<std::size_t>(i), rule->fields.size() - 1);
        if (!checkField(rule->fields[r], m.fields[i])) {
            p.why = Reject::BadField;
            p.badField = i + 1;
            return p;
        }
    }
    p.message = m;
    return p;
}

Parsed parse(Direction d, QByteArrayView line) {
    Parsed p;
    if (line.isEmpty()) {
        p.why = Reject::Empty;
        return p;
    }
    if (line.size() > kMaxMessageBytes) {
        p.why = Reject::TooLong;
        return p;
    }
    const QString text = cp1251::decode(line.toByteArray());
    const QStringList parts = text.split(kFieldSeparator);
    Message m{parts.front(), parts.mid(1)};
    return check(d, m);
}

std::optional<QByteArray> encode(Direction d, const Message& m) {
    if (!check(d, m).message) return std::nullopt;
    QString text = m.keyword;
    for (const QString& f : m.fields) {
        text += kFieldSeparator;
        text += f;
    }
    QByteArray bytes = cp1251::encode(text);
    if (bytes.size() > kMaxMessageBytes) return std::nullopt;
    bytes.append(kTerminator);
    return bytes;
}

void FrameReader::append(QByteArrayView chunk) {
    while (!chunk.isEmpty()) {
        const qsizetype end = chunk.indexOf(kTerminator);
        if (skipping_) {
            if (end < 0) return;
            skipping_ = false;
            chunk = chunk.sliced(end + 1);
            continue;
        }
        const qsizetype piece = end < 0 ? chunk.size() : end;
        if (open_ + piece > kMaxMessageBytes + 1) {  // + 1: a "\r" before the terminator
            // An overlong line: drop what is held of it and the rest up to its terminator.
            buffer_.chop(open_);
            open_ = 0;
            ++dropped_;
            if (end < 0) {
                skipping_ = true;
                return;
            }
            chunk = chunk.sliced(end + 1);
            continue;
        }
        if (end < 0) {
            buffer_.append(chunk);
            open_ += chunk.size();
            return;
        }
        buffer_.append(chunk.first(end + 1));
        open_ = 0;
        chunk = chunk.sliced(end + 1);
    }
}

std::optional<QByteArray> FrameReader::next() {
    const qsizetype end = buffer_.indexOf(kTerminator, start_);
    if (end < 0) {
        // Nothing whole left: give back the room of the lines handed out.
        buffer_.remove(0, start_);
        start_ = 0;
        return std::nullopt;
    }
    QByteArray line = buffer_.mid(start_, end - start_);
    start_ = end + 1;
    if (line.endsWith('\r')) line.chop(1);
    return line;
}

}  // namespace sw::proto
