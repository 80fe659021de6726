#pragma once
// The game server's text protocol, shared by the client and the server: how a message is
// built, framed, read back and checked.
//
// A message is a keyword and its fields joined by "@", in Windows-1251, ended by a line feed.
// No field may hold "@", the list separators "#" and "$", or a control character, so a field
// can never be read as two and a message never as two. Lists inside one field are elements
// each followed by "#"; sub-fields of an element are joined by "$".
//
// Every message that arrives is checked against the rule of its keyword before anything
// acts on it: the number of fields, names (bounded, no separators), strict whole numbers in
// their range, the room codes, the weekday and the time. A message that fails is dropped
// whole, so a handler only ever sees fields it can use as they are. The same rules check
// what is sent: a message that its peer would refuse is never written.
//
//     auto bytes = proto::encode(proto::ToServer, {QStringLiteral("location"), {base, QStringLiteral("555")}});
//     reader.append(socket.readAll());
//     while (auto line = reader.next())
//         if (auto m = proto::parse(proto::ToClient, *line).message) handle(*m);
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace sw::proto {

inline constexpr char16_t kFieldSeparator = u'@';
inline constexpr char16_t kListSeparator = u'#';
inline constexpr char16_t kSubSeparator = u'$';
inline constexpr char kTerminator = '\n';

// Bounds of what one message may hold.
inline constexpr int kMaxMessageBytes = 8192;
inline constexpr int kMaxNameLength = 32;      // a player's name (as long as a profile's)
inline constexpr int kMaxBaseLength = 64;      // a base's display name
inline constexpr int kMaxTextLength = 255;     // chat, notices, titles
inline constexpr int kMaxPasswordLength = 64;
inline constexpr int kMaxListItems = 200;      // elements of one list field
inline constexpr int kMaxPlayersListed = 500;  // names of one "listplayers"
inline constexpr int kMaxTourNameLength = 40;  // an online tournament's name
inline constexpr std::int64_t kMaxTourMoney = 1'000'000'000;  // a fee, a fund, a refund, a prize
// The heaviest weight a message may carry, in grams (100 t: far above any fish or catch).
inline constexpr std::int64_t kMaxGrams = 100'000'000;
// How long a duel runs, on both sides: the server passes the accepter's result on only after
// it, and the challenger decides only when his own countdown has run out.
inline constexpr int kDuelSeconds = 400;
// The game time's step, the same on both sides: ten game minutes every fifteen seconds. The
// server counts its steps on the wall clock and tells a game the time at them; a game counts
// its own from each "time" it is told, so a different length on either side parts the clocks.
inline constexpr int kClockStepSeconds = 15;
inline constexpr int kClockStepMinutes = 10;
// The most money one gift may carry: a strict positive whole number up to this.
inline constexpr std::int64_t kMaxGiftMoney = 100'000'000;

// Room codes after the base name.
inline constexpr int kRoomBase = 0;
inline constexpr int kMaxLocationRoom = 99;
inline constexpr int kRoomBar = 555;
inline constexpr int kRoomLobby = 777;

// The version text the game identifies itself with; the server refuses any other.
inline constexpr char16_t kGameVersionText[] = u"1.5.8.1";

// Who reads a message: the server reads what clients send, a client what the server sends.
enum Direction { ToServer, ToClient };

struct Message {
    QString keyword;
    QStringList fields;  // the fields after the keyword: field n of the tables is fields[n - 1]

    // Field n (1-based); empty when the message has fewer.
    QString field(int n) const { return n >= 1 && n <= fields.size() ? fields[n - 1] : QString(); }
    // Field n as a whole number; only for a field that the rules checked as one.
    std::int64_t whole(int n) const;
    bool operator==(const Message&) const = default;
};

// What a field must be.
enum class Kind {
    Name,      // a player's name: 1..kMaxNameLength clean characters, no blank at either end
    Base,      // a base's name: 1..kMaxBaseLength clean characters (1..hi when hi is set)
    Room,      // a room code: 0..kMaxLocationRoom, kRoomBar or kRoomLobby
    Text,      // free text: 0..kMaxTextLength clean characters
    Whole,     // a whole number in [lo, hi]: optional "-" and 1 to 10 digits, nothing else
    Decimal,   // a number in [lo, hi]: digits with an optional "." and fraction digits
    Weekday,   // one of the seven Russian weekday names
    Fixed,     // exactly the rule's text
    List,      // elements each followed by "#"; at most kMaxListItems clean elements
    Password,  // 0..kMaxPasswordLength clean characters
    Rows,      // elements each followed by "#" (the last one's may be left off), each of
               // exactly `lo` sub-fields joined by "$"; at most kMaxListItems clean elements
};

struct FieldRule {
    Kind kind;
    std::int64_t lo = 0;
    std::int64_t hi = 0;
    const char16_t* fixed = nullptr;
};

struct MessageRule {
    const char16_t* keyword;
    std::vector<FieldRule> fields;
    int required;      // fields that must be there; the others up to fields.size() may be left off
    int repeatLast;    // > 0: the last rule repeats, up to this many fields in all (a name list)
};

// The rule of a keyword (compared exactly), or nullptr when the keyword is not part of the
// protocol in that direction.
const MessageRule* findRule(Direction d, QStringView keyword);
// Every rule of a direction, in the order a dispatcher tests them.
const std::vector<MessageRule>& rules(Direction d);

enum class Reject {
    None,
    Empty,           // an empty line
    TooLong,         // longer than kMaxMessageBytes
    UnknownKeyword,  // no rule: ignored, as a newer peer's message would be
    FieldCount,      // too few or too many fields
    BadField,        // a field that breaks its rule (badField says which, 1-based)
};

struct Parsed {
    std::optional<Message> message;
    Reject why = Reject::None;
    int badField = 0;
};

// Reads one framed line (without its terminator) as a message of direction d and checks it.
Parsed parse(Direction d, QByteArrayView line);
// Checks a message that is already text.
Parsed check(Direction d, const Message& m);

// The bytes to write for a message: checked against the same rules, in Windows-1251, with the
// terminator. nullopt when a field breaks its rule (nothing of it is sent).
std::optional<QByteArray> encode(Direction d, const Message& m);

// Single checks, for the places that take a text from the player before it goes out.
bool isCleanText(QStringView text);   // no separator, no control character, Windows-1251 only
bool isValidName(QStringView name);   // as Kind::Name
bool isValidBase(QStringView name);   // as Kind::Base
bool isValidRoom(std::int64_t room);
bool isValidTourName(QStringView name);  // as a base's name, at most kMaxTourNameLength
// The elements of a Rows field split into their sub-fields (the rules checked their count).
QList<QStringList> splitRows(QStringView field);
// Strict whole number as Kind::Whole; nullopt when the text is anything else or out of range.
std::optional<std::int64_t> strictWhole(QStringView text, std::int64_t lo, std::int64_t hi);
// Strict decimal number as Kind::Decimal.
std::optional<double> strictDecimal(QStringView text, double lo, double hi);
bool isWeekday(QStringView text);
// The Russian name of a weekday, 1 = Monday .. 7 = Sunday (as QDate::dayOfWeek); empty otherwise.
QString weekdayName(int dayOfWeek);

// A gift as the server hands it to the player it is addressed to: the values the giver wrote
// after that player's name, with the giver's own name where the receiver reads the sender
// (after the amount for money, before the values for every other kind), a fish's empty end
// left off. A game that sends a gift knows by it how the gift looks should it come back.
QStringList giftAsDelivered(QStringView keyword, const QString& sender, const QStringList& values);

// A line the player typed made fit for a text field: separators and control characters
// become blanks, characters outside Windows-1251 become "?", and it is cut to kMaxTextLength.
QString cleanTypedText(const QString& typed);

// A list field: each element followed by "#". nullopt when an element is not clean.
std::optional<QString> joinList(const QStringList& items);
// The elements of a list field; the empty piece after a final "#" is not an element.
QStringList splitList(QStringView field);

// Cuts the byte stream of a connection into lines. Copes with any cut of the stream: two
// messages in one chunk, one message over several. A line longer than kMaxMessageBytes is
// dropped whole (up to its terminator) and the buffer never grows beyond that bound.
class FrameReader {
public:
    void append(QByteArrayView chunk);
    // The next whole line without its terminator (a "\r" before it is dropped too).
    std::optional<QByteArray> next();
    // Lines dropped for their length so far.
    int dropped() const { return dropped_; }
    // Bytes held for a line not yet ended.
    qsizetype pending() const { return buffer_.size() - start_; }

private:
    QByteArray buffer_;
    qsizetype start_ = 0;  // where the lines not yet handed out begin
    qsizetype open_ = 0;   // bytes at the end of buffer_ of a line not yet ended
    bool skipping_ = false;  // inside an overlong line: drop up to its terminator
    int dropped_ = 0;
};

}  // namespace sw::proto
