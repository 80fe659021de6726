// The server protocol: which messages are read, which are dropped and why, what is built for
// sending, and how the byte stream is cut into messages whatever its chunks.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "online/Protocol.h"
#include "platform/TextCodec.h"

namespace {

using namespace sw::proto;
using namespace Qt::StringLiterals;

// Lines are written as QString and turned into cp1251 bytes before `parse`, so the parser is fed
// the same single-byte encoding a line would have on the wire.
QByteArray cp(const QString& s) { return sw::cp1251::encode(s); }

// One table row: a label printed on failure, the line to parse, the `Reject` reason expected, and
// optionally the field expected in `badField`.
struct Case {
    const char* why;
    QString line;
    Reject reject;
    // Zero means "not checked", because `expectCases` compares `badField` only when it is nonzero;
    // accepted rows and `FieldCount` rows leave it out. Fields count from 1 after the keyword, so
    // in "time@Среда@24@0" the hour is field 2.
    int badField = 0;
};

// Parses each row in direction `d` and checks the reason. It also checks that a message comes back
// exactly when the reason is `Reject::None`, so a row expecting acceptance also fails if `parse`
// returns nothing.
void expectCases(Direction d, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // The same text can be valid one way and unknown the other, so the direction decides which
        // keyword table applies.
        const Parsed p = parse(d, cp(c.line));
        EXPECT_EQ(p.why, c.reject) << c.why << ": " << c.line.toStdString();
        // Ties the presence of a message to the reason. A result carrying both a refusal and a
        // message fails here, and so does one carrying neither.
        EXPECT_EQ(p.message.has_value(), c.reject == Reject::None) << c.why;
        // Only rows that name a field check which field was blamed.
        if (c.badField) {
            EXPECT_EQ(p.badField, c.badField) << c.why;
        }
    }
}

// Field rules seen from the rows: an empty chat text after the last "@" is accepted, but a second
// "@" inside the text gives `FieldCount`, so text fields cannot hold "@". Names of 33 characters,
// names holding "#", "$", a trailing blank or a tab, and empty names are refused as field 1. Hours
// run 0 to 23 and minutes below 60, written in plain digits with no sign, blank or fraction. Money
// is accepted from 1 to 100000000, and both 0 and 100000001 are refused.
TEST(Protocol, ServerMessagesAreReadOnlyWhenEveryFieldKeepsItsRule) {
    // 300 characters, which the "chat text too long" row expects to exceed the limit for chat
    // text.
    const QString x300(300, u'x');
    // The fish rows show that one extra empty field after the thirteenth is tolerated, while
    // anything in it is refused as field 14. The reel row refuses a word in field 8, where a
    // number is expected.
    expectCases(ToClient, {
        {"presence", u"newplayerinloc@Иван"_s, Reject::None},
        {"empty room", u"listplayers"_s, Reject::None},
        {"three names", u"listplayers@Иван@Пётр@Мария"_s, Reject::None},
        {"chat", u"publicmessage@Иван@Клюёт на червя!"_s, Reject::None},
        {"empty chat text", u"publicmessage@Иван@"_s, Reject::None},
        {"time", u"time@Среда@7@30"_s, Reject::None},
        {"statistics", u"servstat@Игроков: 5#Баз: 3#"_s, Reject::None},
        {"root with statistics", u"root@connect complete@Игроков: 5#"_s, Reject::None},
        {"root without statistics", u"root@connect complete"_s, Reject::None},
        {"marker with a fraction", u"marker@120.5@88"_s, Reject::None},
        {"catch board", u"sosedulov@Иван@Лещ@1250"_s, Reject::None},
        {"boom alone", u"boom"_s, Reject::None},
        {"boom with its sender", u"boom@Иван"_s, Reject::None},

        {"empty line", u""_s, Reject::Empty},
        {"capitalised keyword", u"Publicmessage@Иван@привет"_s, Reject::UnknownKeyword},
        {"client-only keyword", u"identification@a@b@1@1.5.8.1@"_s, Reject::UnknownKeyword},
        {"a field short", u"publicmessage@Иван"_s, Reject::FieldCount},
        {"chat cut by an at sign", u"publicmessage@Иван@a@b"_s, Reject::FieldCount},
        {"time without minute", u"time@Среда@7"_s, Reject::FieldCount},
        {"time with a spare field", u"time@Среда@7@30@0"_s, Reject::FieldCount},
        {"not a weekday", u"time@Someday@7@30"_s, Reject::BadField, 1},
        {"weekday in lower case", u"time@среда@7@30"_s, Reject::BadField, 1},
        {"hour 24", u"time@Среда@24@0"_s, Reject::BadField, 2},
        {"negative hour", u"time@Среда@-1@0"_s, Reject::BadField, 2},
        {"hour with a blank", u"time@Среда@ 7@0"_s, Reject::BadField, 2},
        {"hour with a sign", u"time@Среда@+7@0"_s, Reject::BadField, 2},
        {"hour as a fraction", u"time@Среда@7.5@0"_s, Reject::BadField, 2},
        {"minute 60", u"time@Среда@7@60"_s, Reject::BadField, 3},
        {"empty name", u"newplayerinloc@"_s, Reject::BadField, 1},
        {"name too long", u"newplayerinloc@"_s + QString(33, u'я'), Reject::BadField, 1},
        {"name with a list separator", u"newplayerinloc@Иван#2"_s, Reject::BadField, 1},
        {"name with a sub-separator", u"newplayerinloc@Иван$2"_s, Reject::BadField, 1},
        {"name with a blank at its end", u"newplayerinloc@Иван "_s, Reject::BadField, 1},
        {"name with a tab", u"newplayerinloc@Ив\tан"_s, Reject::BadField, 1},
        {"second name broken", u"listplayers@Иван@@Мария"_s, Reject::BadField, 2},
        {"chat text too long", u"publicmessage@Иван@"_s + x300, Reject::BadField, 2},
        {"weight in words", u"sosedulov@Иван@Лещ@много"_s, Reject::BadField, 3},
        {"weight beyond 32 bits", u"sosedulov@Иван@Лещ@99999999999"_s, Reject::BadField, 3},
        {"negative weight", u"sosedulov@Иван@Лещ@-5"_s, Reject::BadField, 3},
        {"marker off the picture", u"marker@20000@5"_s, Reject::BadField, 1},
        {"marker as an exponent", u"marker@1e3@5"_s, Reject::BadField, 1},
        {"marker with an empty fraction", u"marker@12.@5"_s, Reject::BadField, 1},
        {"level as text", u"givelevel@пять"_s, Reject::BadField, 1},
        {"head count negative", u"kolplayerinbase@-1"_s, Reject::BadField, 1},
        {"statistics line with a sub-separator", u"servstat@a$b#"_s, Reject::BadField, 1},

        {"money", u"money@25@Пётр"_s, Reject::None},
        {"money at the cap", u"money@100000000@Пётр"_s, Reject::None},
        {"no money", u"money@0@Пётр"_s, Reject::BadField, 1},
        {"negative money", u"money@-25@Пётр"_s, Reject::BadField, 1},
        {"money past the cap", u"money@100000001@Пётр"_s, Reject::BadField, 1},
        {"money with a fraction", u"money@2.5@Пётр"_s, Reject::BadField, 1},
        {"money without its sender", u"money@25"_s, Reject::FieldCount},
        {"a fish", u"fish@Пётр@Ока@Лещ 1 кг@Лещ@cherv@10@1000@5@7@leshch@300@1000@13000"_s, Reject::None},
        {"a fish with its empty end", u"fish@Пётр@Ока@Лещ 1 кг@Лещ@cherv@10@1000@5@7@leshch@300@1000@13000@"_s, Reject::None},
        {"a fish with something at its end", u"fish@Пётр@Ока@Лещ@Лещ@cherv@10@1000@5@7@leshch@300@1000@13000@x"_s,
         Reject::BadField, 14},
        {"a fish of no weight", u"fish@Пётр@Ока@Лещ@Лещ@cherv@10@1000@5@7@leshch@300@много@13000"_s, Reject::BadField,
         12},
        {"food", u"havka@Пётр@10@3@Хлеб@2@0@eda_hleb"_s, Reject::None},
        {"drink", u"buhlo@Пётр@5@4@Пиво@1@pit_pivo"_s, Reject::None},
        {"bait", u"profit@Пётр@profit S@Червь@12@50@@77@bio@cherv@profit"_s, Reject::None},
        {"line", u"leska@Пётр@30@100@31@6"_s, Reject::None},
        {"hooks", u"hook@Пётр@5@hook14@20@7@32"_s, Reject::None},
        {"reel", u"kat@Пётр@25@neva1000@20@1@350@33@2@1000"_s, Reject::None},
        {"reel with a word for its speed", u"kat@Пётр@25@neva1000@20@1@350@33@быстро@1000"_s, Reject::BadField, 8},
        {"a challenge", u"duelreq@Пётр"_s, Reject::None},
        {"an acceptance", u"duelaccept@Пётр"_s, Reject::None},
        {"a duel result", u"duelresult@Пётр@3@2400"_s, Reject::None},
        {"a duel outcome", u"duelitog@Пётр@3@2400"_s, Reject::None},
        {"a negative duel count", u"duelresult@Пётр@-3@2400"_s, Reject::BadField, 2},
        {"an outcome naming the addressee", u"duelitog@Иван@Пётр@3@2400"_s, Reject::FieldCount},
        {"an opponent gone", u"duelgone@Пётр"_s, Reject::None},
        {"an opponent gone without a name", u"duelgone@"_s, Reject::BadField, 1},
    });
}

// `ToServer` uses its own keyword set under the same field checks. `duelitog` takes four fields in
// this direction but three from the server, and `duelgone` is unknown here. Room numbers 0, 3 and
// 555 are accepted while 100, 556 and -1 are refused, so the room field is not one plain range.
// `identification` needs its password field even when it is empty, and a 65-character password is
// refused as field 5.
TEST(Protocol, ClientMessagesAreCheckedByTheSameRules) {
    expectCases(ToServer, {
        {"identification", u"identification@Иван@Озеро@3@1.5.8.1@секрет"_s, Reject::None},
        {"identification without password", u"identification@Иван@Озеро@3@1.5.8.1@"_s, Reject::None},
        {"a location", u"location@Озеро@3"_s, Reject::None},
        {"the base", u"location@Озеро@0"_s, Reject::None},
        {"the bar", u"location@Озеро@555"_s, Reject::None},
        {"the lobby", u"outlocation@Озеро@777"_s, Reject::None},
        {"servstat", u"servstat@me"_s, Reject::None},
        {"a catch", u"poymalfish@Озеро@2@Лещ@1250@10@80@1@3@100@4000"_s, Reject::None},
        {"money", u"money@Пётр@25"_s, Reject::None},
        {"money naming a sender", u"money@Пётр@25@Ольга"_s, Reject::FieldCount},
        {"money as typed with a letter", u"money@Пётр@25р"_s, Reject::BadField, 2},
        {"a fish ending with @", u"fish@Пётр@Ока@Лещ 1 кг@Лещ@cherv@10@1000@5@7@leshch@300@1000@13000@"_s, Reject::None},
        {"food", u"havka@Пётр@10@3@Хлеб@2@0@eda_hleb"_s, Reject::None},
        {"drink", u"buhlo@Пётр@5@4@Пиво@1@pit_pivo"_s, Reject::None},
        {"bait", u"profit@Пётр@profit S@Червь@12@50@@77@bio@cherv@profit"_s, Reject::None},
        {"line", u"leska@Пётр@30@100@31@6"_s, Reject::None},
        {"hooks", u"hook@Пётр@5@hook14@20@7@32"_s, Reject::None},
        {"reel", u"kat@Пётр@25@neva1000@20@1@350@33@2@1000"_s, Reject::None},
        {"food to nobody", u"havka@@10@3@Хлеб@2@0@eda_hleb"_s, Reject::BadField, 1},
        {"a challenge", u"duelreq@Пётр"_s, Reject::None},
        {"an acceptance", u"duelaccept@Пётр"_s, Reject::None},
        {"a duel result", u"duelresult@Пётр@3@2400"_s, Reject::None},
        {"a duel outcome", u"duelitog@Пётр@Иван@3@2400"_s, Reject::None},
        {"an outcome without a winner", u"duelitog@Пётр@3@2400"_s, Reject::FieldCount},
        {"no client tells the server of a duel gone", u"duelgone@Пётр"_s, Reject::UnknownKeyword},

        {"room 556", u"location@Озеро@556"_s, Reject::BadField, 2},
        {"room 100", u"location@Озеро@100"_s, Reject::BadField, 2},
        {"negative room", u"location@Озеро@-1"_s, Reject::BadField, 2},
        {"servstat asks for another", u"servstat@you"_s, Reject::BadField, 1},
        {"identification without password field", u"identification@Иван@Озеро@3@1.5.8.1"_s, Reject::FieldCount},
        {"password too long", u"identification@Иван@Озеро@3@1.5.8.1@"_s + QString(65, u'p'), Reject::BadField, 5},
        {"server-only keyword", u"listplayers@Иван"_s, Reject::UnknownKeyword},
    });
}

// Tournament list fields end each element with "#" and split elements into parts with "$". A team
// element needs exactly two parts, as in "Иван$1", and one part or three are refused. A refund of
// 1000000001 or one with a fraction is refused, and a start hour of 24 fails like the time hour
// does.
TEST(Protocol, TournamentMessagesKeepTheirNamesMoneyAndRows) {
    // 41 characters, which the "name too long" row expects a tournament name to refuse.
    const QString longName(41, u'к');
    expectCases(ToClient, {
        {"list", u"listtur@Кубок#Чаша#"_s, Reject::None},
        {"empty list", u"listtur@"_s, Reject::None},
        {"information", u"turinfo@300@100@Конкретный вид@Лещ"_s, Reject::None},
        {"teams", u"listplayersintur@Иван$1#Пётр$2#"_s, Reject::None},
        {"no teams yet", u"listplayersintur@"_s, Reject::None},
        {"countdown", u"turprestart"_s, Reject::None},
        {"start", u"turstart@17"_s, Reject::None},
        {"refund", u"turcancel@100"_s, Reject::None},
        {"results", u"turresult@Иван$2$1500$1#1500$2$0$0#$Общий вес$1$200"_s, Reject::None},
        {"lock", u"onlocktur"_s, Reject::None},
        {"result file", u"turstatinsite@Итоги"_s, Reject::None},

        {"team element without its team", u"listplayersintur@Иван#"_s, Reject::BadField, 1},
        {"team element with a third part", u"listplayersintur@Иван$1$2#"_s, Reject::BadField, 1},
        {"result row short of its team", u"turresult@Иван$2$1500#1$2$0$0#$Общий вес$1$200"_s, Reject::BadField, 1},
        {"negative refund", u"turcancel@-100"_s, Reject::BadField, 1},
        {"refund as a fraction", u"turcancel@10.5"_s, Reject::BadField, 1},
        {"refund beyond the cap", u"turcancel@1000000001"_s, Reject::BadField, 1},
        {"fee in words", u"turinfo@300@сто@Общий вес@"_s, Reject::BadField, 2},
        {"start hour 24", u"turstart@24"_s, Reject::BadField, 1},
        {"countdown with a field", u"turprestart@Кубок"_s, Reject::FieldCount},
    });
    // In this direction team numbers 1 and 2 are accepted and 3 is refused. A fee of 0 or with
    // trailing letters is refused as field 3.
    expectCases(ToServer, {
        {"create", u"createtur@Озеро@Кубок@100@Общий вес@"_s, Reject::None},
        {"join", u"entertur@Кубок@2"_s, Reject::None},
        {"leave before joining", u"outtour@true"_s, Reject::None},
        {"a catch", u"turaddfish@Кубок@Лещ@1250"_s, Reject::None},

        {"name with a list separator", u"createtur@Озеро@Куб#ок@100@Общий вес@"_s, Reject::BadField, 2},
        {"name with a sub-separator", u"entertur@Куб$ок@1"_s, Reject::BadField, 1},
        {"name too long", u"turinfo@"_s + longName, Reject::BadField, 1},
        {"fee of 0", u"createtur@Озеро@Кубок@0@Общий вес@"_s, Reject::BadField, 3},
        {"fee with letters", u"createtur@Озеро@Кубок@100abc@Общий вес@"_s, Reject::BadField, 3},
        {"team 3", u"entertur@Кубок@3"_s, Reject::BadField, 2},
        {"a catch's name broken", u"turaddfish@Ку#бок@Лещ@1250"_s, Reject::BadField, 1},
    });
}

// Puts every byte value after "rename@a" and parses the line. Bytes that are control characters,
// "#" or "$" must leave no message; the other bytes are parsed with no expectation, so for them
// the loop only shows that `parse` returns for every value.
TEST(Protocol, EveryByteDecodesAndNoControlCharacterPasses) {
    // A line of any byte values decodes; those that are control characters are refused.
    for (int b = 0; b < 256; ++b) {
        // A line feed would end the line and "@" would add a field, so neither would test the
        // character as part of a name.
        if (b == '\n' || b == '@') continue;
        QByteArray line = "rename@a";
        line.append(static_cast<char>(b));
        const Parsed p = parse(ToClient, line);
        // Control means below 32 or the DEL byte 127, which includes tab (9), matching the "name
        // with a tab" row.
        const bool control = b < 32 || b == 127;
        if (control || b == '#' || b == '$') {
            EXPECT_FALSE(p.message) << b;
        }
    }
}

// `kMaxMessageBytes` bytes of name alone already pass the bound, so the line is refused as
// `TooLong` before any field rule is reached.
TEST(Protocol, OverlongLineIsRefusedWhole) {
    const QByteArray line = "telluser@" + QByteArray(kMaxMessageBytes, 'a') + "@b";
    EXPECT_EQ(parse(ToClient, line).why, Reject::TooLong);
}

// Round trip: `encode` gives cp1251 bytes ending in "\n", `FrameReader` strips the line end, and
// `parse` in the same direction must give back an equal keyword and field list.
TEST(Protocol, BuiltMessagesAreFramedAndReadBackEqual) {
    const Message m{u"publicmessage"_s, {u"Озеро"_s, u"555"_s, u"Всем привет"_s}};
    const auto bytes = encode(ToServer, m);
    // `encode` returns an empty optional when the message breaks a rule, so the test stops here
    // rather than dereference it.
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, cp(u"publicmessage@Озеро@555@Всем привет\n"_s));
    FrameReader r;
    r.append(*bytes);
    const auto line = r.next();
    ASSERT_TRUE(line);
    EXPECT_EQ(parse(ToServer, *line).message, m);
}

// `encode` gives nothing when a field holds "@", a line feed, "#" or "$", or a character cp1251
// lacks. It also gives nothing for an unknown keyword or a wrong field count.
TEST(Protocol, NothingIsBuiltFromAFieldThatBreaksItsRule) {
    struct Bad { const char* why; Message m; };
    const Bad bad[] = {
        {"chat with an at sign", {u"publicmessage"_s, {u"Озеро"_s, u"3"_s, u"a@b"_s}}},
        {"chat with a line feed", {u"publicmessage"_s, {u"Озеро"_s, u"3"_s, u"a\nb"_s}}},
        {"name with a list separator", {u"givelevel"_s, {u"Иван#"_s}}},
        {"password with a separator", {u"identification"_s, {u"Иван"_s, u"Озеро"_s, u"1"_s, u"1.5.8.1"_s, u"a$b"_s}}},
        {"character outside the code page", {u"privatemessage"_s, {u"Иван"_s, u"日本"_s}}},
        {"unknown keyword", {u"hello"_s, {}}},
        {"a field too many", {u"level"_s, {u"1"_s, u"2"_s}}},
    };
    // Each case is sent `ToServer`, so the keyword and field count are judged by the
    // client-to-server table.
    for (const Bad& b : bad) EXPECT_FALSE(encode(ToServer, b.m)) << b.why;
}

// `cleanTypedText` turns typed input into a valid text field. Separators and line feeds each
// become one blank, so the length is kept; characters outside the code page become "?", and the
// result is cut to `kMaxTextLength`.
TEST(Protocol, TypedTextIsMadeFitForAField) {
    // In "#1" the "#" becomes a blank next to the one already before it, giving two blanks, and
    // the trailing "$" becomes a trailing blank.
    EXPECT_EQ(cleanTypedText(u"пиши на a@b.ru #1 за 5$"_s), u"пиши на a b.ru  1 за 5 "_s);
    EXPECT_EQ(cleanTypedText(u"строка\nвторая"_s), u"строка вторая"_s);
    EXPECT_EQ(cleanTypedText(u"日本"_s), u"??"_s);
    EXPECT_EQ(cleanTypedText(QString(400, u'ж')).size(), kMaxTextLength);
    // Tab and DEL must be dealt with too, since the result has to pass `isCleanText`.
    EXPECT_TRUE(isCleanText(cleanTypedText(u"a@b#c$d\te\x7f"_s)));
}

// `splitList` drops only the piece after the last "#": "a##" gives "a" and an empty item, and both
// "#" and "" give no items. `joinList` ends every item with "#" and gives nothing if an item holds
// "#".
TEST(Protocol, ListFieldsDropOnlyThePieceAfterTheFinalSeparator) {
    struct Row { QString field; QStringList items; };
    const Row rows[] = {
        {u"a#b#"_s, {u"a"_s, u"b"_s}},
        {u"#"_s, {}},
        {u""_s, {}},
        {u"a##"_s, {u"a"_s, u""_s}},
        {u"a#b"_s, {u"a"_s, u"b"_s}},  // no final "#": the last line keeps its last character
    };
    for (const Row& r : rows) EXPECT_EQ(splitList(r.field), r.items) << r.field.toStdString();
    EXPECT_EQ(joinList({u"a"_s, u"b"_s}), u"a#b#"_s);
    EXPECT_FALSE(joinList({u"a#b"_s}));
    // "#" splits into an empty list, so a statistics field holding only the separator is accepted.
    EXPECT_TRUE(parse(ToClient, "servstat@#").message);
    QString many;
    // Runs `kMaxListItems` + 1 times, one item past the limit, so the field is refused.
    for (int i = 0; i <= kMaxListItems; ++i) many += u"x#"_s;
    EXPECT_EQ(parse(ToClient, cp(u"servstat@"_s + many)).why, Reject::BadField);
}

// Every way of cutting a stream of three messages into two chunks gives the same messages.
TEST(FrameReader, AnyCutOfTheStreamGivesTheSameMessages) {
    // The middle line ends in "\r\n"; `want` has no "\r", so the reader strips it along with the
    // "\n".
    const QByteArray stream = cp(u"newplayerinloc@Иван\npublicmessage@Иван@привет\r\ntime@Среда@7@30\n"_s);
    const QList<QByteArray> want = {cp(u"newplayerinloc@Иван"_s), cp(u"publicmessage@Иван@привет"_s),
                                    cp(u"time@Среда@7@30"_s)};
    // Cuts run from 0 to `stream.size()`, so an empty first chunk and an empty second chunk are
    // both tried. So is a cut between "\r" and "\n". Since cp1251 is one byte per character, every
    // cut falls on a character boundary.
    for (qsizetype cut = 0; cut <= stream.size(); ++cut) {
        FrameReader r;
        QList<QByteArray> got;
        r.append(stream.first(cut));
        while (auto l = r.next()) got << *l;
        r.append(stream.sliced(cut));
        while (auto l = r.next()) got << *l;
        EXPECT_EQ(got, want) << "cut at " << cut;
        // Once every line has ended, nothing may stay buffered.
        EXPECT_EQ(r.pending(), 0);
    }
}

// Feeds one byte at a time. The unended "lev" stays as 3 pending bytes and yields nothing until
// the "\n" of the next chunk completes "level@6".
TEST(FrameReader, ByteByByteAndUnendedTail) {
    FrameReader r;
    for (char c : QByteArray("level@5\nlev")) r.append(QByteArrayView(&c, 1));
    EXPECT_EQ(r.next(), QByteArray("level@5"));
    EXPECT_FALSE(r.next());
    EXPECT_EQ(r.pending(), 3);
    r.append("el@6\n");
    EXPECT_EQ(r.next(), QByteArray("level@6"));
}

// 50 chunks of 1000 "x" with no line end. The reader keeps its buffer bounded, then drops that
// whole line once it ends and still reads the lines around it.
TEST(FrameReader, OverlongLineIsDroppedAndTheNextOneRead) {
    FrameReader r;
    r.append("level@1\n");
    // An endless line over many chunks: the reader holds no more than one line's bound.
    for (int i = 0; i < 50; ++i) {
        r.append(QByteArray(1000, 'x'));
        // The extra 8 bytes cover "level@1\n", which is still buffered because `next` has not been
        // called yet.
        EXPECT_LE(r.pending(), kMaxMessageBytes + 1 + 8);
    }
    // "yyy\n" ends the overlong line, so "yyy" goes with it. `dropped` counts that line once, not
    // once per chunk.
    r.append("yyy\nlevel@2\n");
    EXPECT_EQ(r.next(), QByteArray("level@1"));
    EXPECT_EQ(r.next(), QByteArray("level@2"));
    EXPECT_FALSE(r.next());
    EXPECT_EQ(r.dropped(), 1);

    // A whole overlong line in one chunk, between two good ones.
    FrameReader one;
    // Here the whole overlong line arrives in one chunk, with its end in sight, and it is still
    // dropped rather than returned.
    one.append("level@3\n" + QByteArray(kMaxMessageBytes + 2, 'z') + "\nlevel@4\n");
    EXPECT_EQ(one.next(), QByteArray("level@3"));
    EXPECT_EQ(one.next(), QByteArray("level@4"));
    EXPECT_EQ(one.dropped(), 1);
}

}  // namespace
