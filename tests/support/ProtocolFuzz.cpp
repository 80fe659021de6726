/*
 * Supplies the fuzz tests of the online readers with material: two fixed lists of valid lines, one
 * per direction, a routine that damages one of them, and the loop that chooses the seeds. Each
 * list is built once, on first use, from UTF-16 literals encoded to CP1251 bytes. damaged draws
 * every choice from the generator it is handed, so a generator seeded with the same number yields
 * the same lines again. forEachSeed runs the body with the seeds 1 to 12, or with random seeds
 * while SW_FUZZ_SECONDS lasts, and stops early once a fatal failure has been recorded.
 */
#include "support/ProtocolFuzz.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QString>
#include <cstdio>

#include "platform/TextCodec.h"

namespace sw::test::fuzz {

using namespace Qt::StringLiterals;

// Valid messages of both directions: the material the damage starts from.
const QList<QByteArray>& seedsToServer() {
    // A function-local static set by a lambda: the list is built and encoded on the first call
    // only, and every later call returns a reference to that same list.
    static const QList<QByteArray> s = [] {
        QList<QByteArray> l;
        // Some seeds end in '@' or hold '@@', so empty fields are among the valid inputs. Each
        // text goes through sw::cp1251::encode, so a seed holds bytes in that encoding, not
        // UTF-16.
        for (const QString& t : {
                 u"identification@Иван@Озеро@3@1.5.8.1@секрет"_s, u"servstat@me"_s, u"kolplayerinbase@Озеро"_s,
                 u"location@Озеро@3"_s, u"location@Озеро@555"_s, u"outlocation@Озеро@3"_s, u"givetime@me"_s,
                 u"publicmessage@Озеро@3@Клюёт!"_s, u"privatemessage@Пётр@привет"_s, u"actionmessage@Озеро@3@бах"_s,
                 u"marker@Пётр@12.5@40"_s, u"givelevel@Пётр"_s, u"boom@Озеро"_s, u"pluha@Озеро@3"_s,
                 u"speencrash@Озеро@3"_s, u"kash@Озеро@3"_s, u"nalilbuhla@Озеро@555"_s,
                 u"poymalfish@Озеро@3@Лещ@1250@10@80@1@3@100@4000"_s, u"turaddfish@Кубок@Лещ@1250"_s, u"level@9"_s,
                 // Gifts and duels.
                 u"money@Пётр@25"_s, u"fish@Пётр@Ока@Лещ 1,2 кг@Лещ@cherv@10@1000@5@7@leshch@300@1200@15600@"_s,
                 u"havka@Пётр@10@3@Буханка хлеба@2@0@eda_hleb"_s, u"buhlo@Пётр@5@4@Пиво@1@pit_pivo"_s,
                 u"profit@Пётр@profit S@Червь@12@50@@77@bio@cherv@profit"_s, u"leska@Пётр@30@100@31@6"_s,
                 u"hook@Пётр@5@hook14@20@7@32"_s, u"kat@Пётр@25@neva1000@20@1@350@33@2@1000"_s, u"duelreq@Пётр"_s,
                 u"duelaccept@Пётр"_s, u"duelresult@Пётр@3@2400"_s, u"duelitog@Пётр@Иван@3@2400"_s})
            l << sw::cp1251::encode(t);
        // The online tournament's.
        for (const QString& t : {u"listtur@Озеро"_s, u"turinfo@Кубок"_s, u"listplayersintur@Кубок"_s,
                                 u"createtur@Озеро@Кубок@100@Общий вес@"_s, u"createtur@Озеро@Чаша@5@Конкретный вид@Лещ"_s,
                                 u"entertur@Кубок@2"_s, u"turprestart@Кубок"_s, u"turstart@Кубок"_s,
                                 u"turcancel@Кубок"_s, u"outtour@Кубок"_s, u"outtour@true"_s})
            l << sw::cp1251::encode(t);
        return l;
    }();
    return s;
}

// Built the same way as seedsToServer. Several lines here carry '#' and '$' inside a field
// (listtur, listplayersintur, turresult), so damage to those characters reaches the nested lists
// too.
const QList<QByteArray>& seedsToClient() {
    static const QList<QByteArray> s = [] {
        QList<QByteArray> l;
        for (const QString& t : {u"disconnect@ban"_s, u"telluser@Текст@Заголовок"_s, u"servstat@a#b#"_s,
                                 u"root@connect complete@a#"_s, u"listplayers@Иван@Пётр"_s, u"newplayerinloc@Иван"_s,
                                 u"outplayerinloc@Иван"_s, u"privatemessage@привет@Иван"_s, u"marker@1.5@2"_s,
                                 u"publicmessage@Иван@привет"_s, u"sosedulov@Иван@Лещ@1000"_s, u"boom"_s,
                                 u"speencrash@Иван"_s, u"time@Среда@7@30"_s, u"actionmessage@Иван@бах"_s, u"kash"_s,
                                 u"rename@Иван2"_s, u"pluha"_s, u"givelevel@5"_s, u"kolplayerinbase@3"_s,
                                 u"nalilbuhla"_s,
                                 // Gifts and duels.
                                 u"money@25@Пётр"_s,
                                 u"fish@Пётр@Ока@Лещ 1,2 кг@Лещ@cherv@10@1000@5@7@leshch@300@1200@15600"_s,
                                 u"havka@Пётр@10@3@Буханка хлеба@2@0@eda_hleb"_s, u"buhlo@Пётр@5@4@Пиво@1@pit_pivo"_s,
                                 u"profit@Пётр@profit S@Червь@12@50@@77@bio@cherv@profit"_s,
                                 u"leska@Пётр@30@100@31@6"_s, u"hook@Пётр@5@hook14@20@7@32"_s,
                                 u"kat@Пётр@25@neva1000@20@1@350@33@2@1000"_s, u"duelreq@Пётр"_s,
                                 u"duelaccept@Пётр"_s, u"duelresult@Пётр@3@2400"_s, u"duelitog@Пётр@3@2400"_s})
            l << sw::cp1251::encode(t);
        // The online tournament's.
        for (const QString& t : {u"listtur@Кубок#Чаша#"_s, u"turinfo@300@100@Общий вес@"_s,
                                 u"listplayersintur@Иван$1#Пётр$2#"_s, u"turprestart"_s, u"turstart@17"_s,
                                 u"turcancel@100"_s,
                                 u"turresult@Иван$2$1500$1#Пётр$1$1400$2#1500$2$1400$1#$Общий вес$1$200"_s,
                                 u"onlocktur"_s, u"turstatinsite@Турнир окончен"_s})
            l << sw::cp1251::encode(t);
        return l;
    }();
    return s;
}

// One call in ten (bounded(10) == 0) returns pure noise. The other nine copy a random seed and
// apply 1 to 4 random edits to it.
QByteArray damaged(QRandomGenerator& rng, const QList<QByteArray>& seeds) {
    // The bytes the insert edit chooses from: the separators the seeds use, CR, NUL and a few
    // others.
    static const char kSpecial[] = {'@', '#', '$', '\r', '\0', '-', '.', ' ', '9', '0', '\x98', '\xff', '\x7f'};
    if (rng.bounded(10) == 0) {
        // The length is 0 to 63, so an empty line is possible.
        QByteArray random(static_cast<qsizetype>(rng.bounded(64)), '\0');
        for (char& b : random) b = static_cast<char>(rng.bounded(256));
        // A random byte may be 0x0A, and a line end is mapped to '@' to keep the promise of one
        // line. CR (0x0D) is left in.
        random.replace('\n', '@');
        return random;
    }
    // seeds must not be empty, because the index is drawn from [0, size).
    QByteArray line = seeds[static_cast<qsizetype>(rng.bounded(seeds.size()))];
    const int edits = 1 + static_cast<int>(rng.bounded(4));
    for (int e = 0; e < edits; ++e) {
        // The position lies in [0, size - 1]. On an empty line it is 0, which the insert edits
        // still accept; the overwrite and case edits check for emptiness themselves.
        const auto at = line.isEmpty() ? 0 : static_cast<qsizetype>(rng.bounded(line.size()));
        // Drawn before the switch, so every edit consumes this draw, whichever case then uses it.
        const char special = kSpecial[rng.bounded(static_cast<quint32>(sizeof kSpecial))];
        switch (rng.bounded(7)) {
            case 0: if (!line.isEmpty()) line[at] = static_cast<char>(rng.bounded(256)); break;
            case 1: line.insert(at, special); break;
            case 2: line.remove(at, 1 + static_cast<qsizetype>(rng.bounded(4))); break;
            // With at == 0 this empties the line, and the edits that follow must cope with that.
            case 3: line.truncate(at); break;
            // Appends '@' and then the line's own tail. For "a@b" with at == 2 the result is
            // "a@b@b", so repeated edits can grow the line fast.
            case 4: line += '@' + line.mid(at); break;  // a field more, or a message's worth
            // Inserts a run of 0 to 399 'x' bytes, for fields far longer than any seed.
            case 5: line.insert(at, QByteArray(static_cast<qsizetype>(rng.bounded(400)), 'x')); break;
            // XOR with 0x20 flips the case of an ASCII letter: 'm' (0x6D) becomes 'M' (0x4D).
            // Other bytes become some other byte.
            case 6: if (!line.isEmpty()) line[0] = static_cast<char>(line[0] ^ 0x20); break;  // keyword's case
        }
    }
    // The overwrite edit can write 0x0A into the line, so line ends are mapped to '@' here as
    // well.
    line.replace('\n', '@');
    return line;
}

void forEachSeed(const std::function<void(quint32 seed)>& run) {
    // Returns 0 when the variable is unset or not a number, and that falls through to the fixed
    // seeds.
    const int seconds = qEnvironmentVariableIntValue("SW_FUZZ_SECONDS");
    if (seconds <= 0) {
        // Fixed seeds, so an ordinary run is the same every time.
        for (quint32 seed = 1; seed <= 12; ++seed) run(seed);
        return;
    }
    QElapsedTimer t;
    t.start();
    quint32 runs = 0;
    // Multiplying by 1000LL keeps the limit in 64 bits. HasFatalFailure ends the loop after an
    // ASSERT has failed in a run, so one failure is not buried under many more.
    while (t.elapsed() < seconds * 1000LL && !::testing::Test::HasFatalFailure()) {
        // Seeds from the global generator differ on every run.
        run(QRandomGenerator::global()->generate());
        ++runs;
    }
    std::printf("fuzz: %u seeds in %d s\n", runs, seconds);
}

}  // namespace sw::test::fuzz
