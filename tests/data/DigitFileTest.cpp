/*
 * Tests the digit container format used for game data files. Text becomes three-digit character
 * codes, each digit gets a random filler digit (0 to 8) in front of it in two passes, and the
 * result is stored as a little-endian int32 count followed by one int32 per digit. Two spelled-out
 * helpers restate the reader and writer step by step, so shipped files and seeded writes can be
 * compared exactly with Security's own versions. The remaining tests pin the layout, round trips,
 * rewrites, missing and damaged files, the text/digit codec and the padded-code export format.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QtEndian>

#include "data/GameFunc.h"
#include "data/Security.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/TextCodec.h"
#include "platform/Random.h"
#include "support/TestSupport.h"

using namespace sw;

namespace {

// Splits a file into little-endian int32 records. A tail shorter than four bytes is dropped, so a
// two-byte file yields no records. A file that cannot be opened fails the test and yields an empty
// list.
std::vector<std::int32_t> records(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    std::vector<std::int32_t> r;
    for (qsizetype i = 0; i + 4 <= b.size(); i += 4)
        r.push_back(qFromLittleEndian<std::int32_t>(reinterpret_cast<const uchar*>(b.constData()) + i));
    return r;
}

// Builds the raw bytes of a container from record values, four little-endian bytes each; for
// example {1} gives 01 00 00 00.
QByteArray recordBytes(std::initializer_list<std::int32_t> values) {
    QByteArray out;
    for (auto v : values) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    }
    return out;
}

// The container reader spelled out step by step, as plainly as it can be said: every record
// as decimal text, the even positions kept twice, then groups of three digits as codes.
QString spelledOutRead(const QString& path) {
    const auto r = records(path);
    if (r.empty()) return {};
    QString digits;
    digits.reserve(r[0]);
    // Record 0 is the digit count. Only records 1..count are read and anything after them is
    // ignored. A value 0..9 becomes one character and any other value becomes its decimal text.
    for (std::int32_t k = 1; k <= r[0]; ++k) {
        const std::int32_t v = r[static_cast<std::size_t>(k)];
        if (v >= 0 && v <= 9)
            digits += QChar(u'0' + v);
        else
            digits += QString::number(v);
    }
    // Keeps the characters at 0-based odd indices, that is the 2nd, 4th and so on. Applied twice
    // it keeps every 4th character, which undoes the two filler passes: for 24 digits it keeps
    // positions 4, 8, ..., 24.
    auto evenPositions = [](const QString& in) {
        QString out;
        for (qsizetype i = 1; i < in.size(); i += 2) out += in[i];
        return out;
    };
    digits = evenPositions(evenPositions(digits));
    QString text;
    // The last group may be shorter than three digits; mid returns what is left and toInt reads,
    // for example, "65" as 65.
    for (qsizetype i = 0; i < digits.size(); i += 3) text += cp1251::character(digits.mid(i, 3).toInt());
    return text;
}

// The writer spelled out the same way: codes, two filler passes, then the records.
QByteArray spelledOutWrite(const QString& text) {
    Randomize();
    QString digits = GameFunc::TextToDigits(text);
    for (int pass = 0; pass < 2; ++pass) {
        QString out;
        // Int(Rnd()*9) puts a filler 0 to 8 in front of each digit and doubles the length, so "Ab"
        // grows from 6 to 12 to 24 digits.
        for (QChar d : digits) out += QString::number(static_cast<int>(Int(Rnd() * 9))) + d;
        digits = out;
    }
    // The count record holds the digit total after both passes, and one record per digit follows
    // it.
    QByteArray bytes = recordBytes({static_cast<std::int32_t>(digits.size())});
    for (QChar d : digits) bytes += recordBytes({d.digitValue()});
    return bytes;
}

}  // namespace

TEST(DigitFile, EveryShippedContainerReadsAsTheSpelledOutReaderReadsIt) {
    const QString game = QStringLiteral(SW_GAME_DIR);
    QStringList containers;
    QDirIterator it(game + QStringLiteral("/Data"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString lower = f.toLower();
        if ((lower.contains(u"/dev/") && lower.endsWith(u".cfg")) || lower.contains(u".fsh") ||
            lower.contains(u".rgn") || lower.endsWith(u"/map.cfg") || lower.endsWith(u"/loc.cfg"))
            containers << f;
    }
    // Skips instead of failing when the built program folder holds fewer than ten matching
    // containers.
    if (containers.size() < 10) GTEST_SKIP() << "the program folder has not been built (target gamedata)";
    for (const QString& f : containers) {
        // Every matching container must read as non-empty text that equals what the spelled-out
        // reader produces from the same bytes.
        const QString text = Security::ReadDigitFile(f);
        EXPECT_FALSE(text.isEmpty()) << f.toStdString();
        EXPECT_EQ(text, spelledOutRead(f)) << f.toStdString();
    }
}

TEST(DigitFile, WriterDrawsItsFillersAsTheSpelledOutWriterDoes) {
    test::TempProgramFolder folder;
    // The clock is fixed, and the previous clock and generator are kept so they can be put back at
    // the end.
    auto previousClock = setClock(std::make_unique<FixedClock>(QDateTime(QDate(2026, 5, 1), QTime(6, 30))));
    auto previousRandom = setRandomSource(std::make_unique<SeededRandom>(7));
    for (const QString& text : {QStringLiteral("Ab"), QStringLiteral("!<fish\r\nЩука:pike:1500\r\n"), QString()}) {
        // Reseeding with 7 before the real write and again before the spelled-out write gives both
        // the same filler draws. next records where the real writer leaves the generator.
        setRandomSource(std::make_unique<SeededRandom>(7));
        Security::WriteDigitFile(text, QStringLiteral("\\w.cfg"));
        const double next = Rnd();
        QFile written(folder.abs(QStringLiteral("w.cfg")));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        setRandomSource(std::make_unique<SeededRandom>(7));
        EXPECT_EQ(written.readAll(), spelledOutWrite(text)) << text.toStdString();
        // The generator is left where the spelled-out writer leaves it.
        EXPECT_EQ(Rnd(), next);
    }
    setClock(std::move(previousClock));
    setRandomSource(std::move(previousRandom));
}

TEST(DigitFile, LayoutOfAShortText) {
    test::TempProgramFolder folder;
    Security::WriteDigitFile(QStringLiteral("Ab"), QStringLiteral("\\ab.cfg"));
    const auto r = records(folder.abs(QStringLiteral("ab.cfg")));
    // "Ab" is codes 065 and 098, six digits, which become 24 after the two passes: 25 records with
    // the count first. The real digits 0,6,5,0,9,8 sit at every fourth position and every other
    // record is a filler 0..8.
    ASSERT_EQ(r.size(), 25u);
    EXPECT_EQ(r[0], 24);
    const int expected[] = {0, 6, 5, 0, 9, 8};
    for (int i = 1; i <= 24; ++i) {
        if (i % 4 == 0)
            EXPECT_EQ(r[i], expected[i / 4 - 1]) << "position " << i;
        else
            EXPECT_TRUE(r[i] >= 0 && r[i] <= 8) << "filler at " << i << " is " << r[i];
    }
    // Reading back through the name \AB.cfg must find the file that was written as \ab.cfg.
    EXPECT_EQ(Security::ReadDigitFile(QStringLiteral("\\AB.cfg")), QStringLiteral("Ab"));
}

TEST(DigitFile, RoundTripsCyrillicTextAndEmptyText) {
    test::TempProgramFolder folder;
    const QString text = QStringLiteral("!<fish\r\nЩука:pike:1500\r\n!fish>\r\n");
    Security::WriteDigitFile(text, QStringLiteral("\\Data\\Fish\\pike.fsh"));
    // Backslash paths are matched regardless of case. The Cyrillic letters survive because each
    // character is stored as one three-digit code.
    EXPECT_EQ(Security::ReadDigitFile(QStringLiteral("\\data\\fish\\PIKE.FSH")), text);

    Security::WriteDigitFile(QString(), QStringLiteral("\\empty.cfg"));
    // Empty text is stored as a lone count record of 0 and reads back empty.
    EXPECT_EQ(records(folder.abs(QStringLiteral("empty.cfg"))), std::vector<std::int32_t>{0});
    EXPECT_EQ(Security::ReadDigitFile(QStringLiteral("\\empty.cfg")), QString());
}

TEST(DigitFile, ShorterRewriteReplacesTheWholeFile) {
    test::TempProgramFolder folder;
    Security::WriteDigitFile(QStringLiteral("a much longer text than the next one"), QStringLiteral("\\x.cfg"));
    Security::WriteDigitFile(QStringLiteral("short"), QStringLiteral("\\x.cfg"));
    EXPECT_EQ(Security::ReadDigitFile(QStringLiteral("\\x.cfg")), QStringLiteral("short"));
    // "short" is 5 codes and 15 digits, 60 after the filler passes, plus the count: 61 records, so
    // nothing of the longer first file remains.
    EXPECT_EQ(records(folder.abs(QStringLiteral("x.cfg"))).size(), 1u + 12 * 5);
}

TEST(DigitFile, MissingFileReadsEmptyWithoutCreatingIt) {
    test::TempProgramFolder folder;
    // A missing file reads as empty and is not created; the Required variant raises DataError
    // instead.
    EXPECT_EQ(Security::ReadDigitFile(QStringLiteral("\\nothing.sav")), QString());
    EXPECT_FALSE(QFile::exists(folder.abs(QStringLiteral("nothing.sav"))));
    EXPECT_THROW(Security::ReadDigitFileRequired(QStringLiteral("\\nothing.sav")), DataError);
}

TEST(DigitFile, RefusesDamagedContainers) {
    test::TempProgramFolder folder;
    // Each case must raise DataError: a count below zero, a count past the records present, a
    // record outside 0..9, a code over 255 (digits 9, 9, 9 at positions 4, 8, 12 make 999), and a
    // two-byte file with no whole record.
    struct Case { const char* name; QByteArray bytes; } cases[] = {
        {"negative count", recordBytes({-4})},
        {"count past the end", recordBytes({8, 1, 2, 3, 4})},
        {"record not a digit", recordBytes({4, 1, 2, 3, 12})},
        {"negative digit", recordBytes({4, 1, 2, -1, 4})},
        {"code above 255", recordBytes({12, 0, 0, 0, 9, 0, 0, 0, 9, 0, 0, 0, 9})},
        {"truncated count", QByteArray("\x01\x00", 2)},
    };
    for (const auto& c : cases) {
        folder.writeBytes(QStringLiteral("bad.cfg"), c.bytes);
        EXPECT_THROW(Security::ReadDigitFile(QStringLiteral("\\bad.cfg")), DataError) << c.name;
    }
    // A count that leaves a last group of one or two digits: they read as the number they make.
    folder.writeBytes(QStringLiteral("short.cfg"), recordBytes({8, 0, 0, 0, 6, 0, 0, 0, 5}));
    EXPECT_EQ(Security::ReadDigitFile(QStringLiteral("\\short.cfg")), QStringLiteral("A"));
    // Count 5 keeps only position 4 after both halvings (00094 becomes 09, then 9), which gives
    // character 9.
    folder.writeBytes(QStringLiteral("one.cfg"), recordBytes({5, 0, 0, 0, 9, 4}));
    EXPECT_EQ(Security::ReadDigitFile(QStringLiteral("\\one.cfg")), QString(QChar(9)));
    // Records after the count are ignored.
    folder.writeBytes(QStringLiteral("tail.cfg"), recordBytes({12, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 5, 7, 7}));
    EXPECT_EQ(Security::ReadDigitFile(QStringLiteral("\\tail.cfg")), QStringLiteral("A"));
}

TEST(DigitCodec, TextToDigitsAndBack) {
    // Each character becomes its three-digit code, zero-padded, so A followed by character 7 gives
    // 065007.
    EXPECT_EQ(GameFunc::TextToDigits(QStringLiteral("Я")), QStringLiteral("223"));
    EXPECT_EQ(GameFunc::TextToDigits(QStringLiteral("A\x07")), QStringLiteral("065007"));
    EXPECT_EQ(GameFunc::DigitsToText(QStringLiteral("065")), QStringLiteral("A"));
    // Decoding stops at the first group that is not a code 0..255. Both 0x7 and 999 end the text
    // after A, so the following 066 is dropped.
    EXPECT_EQ(GameFunc::DigitsToText(QStringLiteral("0650x7066")), QStringLiteral("A"));
    EXPECT_EQ(GameFunc::DigitsToText(QStringLiteral("065999066")), QStringLiteral("A"));
    const QString t = QStringLiteral("Окунь 250 г");
    EXPECT_EQ(GameFunc::DigitsToText(GameFunc::TextToDigits(t)), t);
    EXPECT_EQ(GameFunc::ReverseText(QString()), QString());
    // ReverseText reverses the character order and returns empty for empty input.
    EXPECT_EQ(GameFunc::ReverseText(QStringLiteral("абв")), QStringLiteral("вба"));
}

TEST(PaddedCode, RecordsDecodeBackAndFileSizeFollowsDecoys) {
    test::TempProgramFolder folder;
    for (int v : {0, 14, 29, 65, 223, 255, 256, 271}) {
        // After kPaddedOffset is taken off, each padded record holds a multiplier m in its
        // hundred-millions place, and its low four digits divided by (10 − m) give v + 1. The loop
        // checks this for values up to 271.
        const std::int32_t r = Security::MakePaddedCode(static_cast<std::int16_t>(v), 3);
        ASSERT_GE(r, 0);
        const std::int64_t body = static_cast<std::int64_t>(r) - Security::kPaddedOffset;
        const int m = static_cast<int>(body / 100000000);
        ASSERT_GE(m, Security::kPaddedMinMultiplier);
        ASSERT_LE(m, Security::kPaddedMaxMultiplier);
        EXPECT_EQ((body % 10000) / (10 - m) - 1, v);
    }
    Security::WritePaddedCodeFile(QString(), QStringLiteral("\\Export\\empty.trf"));
    // An empty text still writes one record of four bytes: the trailer.
    EXPECT_EQ(QFile(folder.abs(QStringLiteral("Export/empty.trf"))).size(), 4);

    const QString text = QStringLiteral("Лещ");
    Security::WritePaddedCodeFile(text, QStringLiteral("\\Export\\t.trf"));
    const auto r = records(folder.abs(QStringLiteral("Export/t.trf")));
    // Three characters plus the trailer give at least 4 records; the upper bound allows up to 6
    // decoys.
    ASSERT_GE(r.size(), 4u);
    ASSERT_LE(r.size(), 4u + 6);
    // Decode: decoys are 14..29, characters 0..255 outside that band here, the trailer 256..271.
    QString decoded;
    // The last record must be a trailer value 256..271. Decoy values 14..29 are skipped, and the
    // three character codes expected here are mapped back to letters by hand.
    for (std::size_t i = 0; i < r.size(); ++i) {
        const std::int64_t body = static_cast<std::int64_t>(r[i]) - Security::kPaddedOffset;
        const int m = static_cast<int>(body / 100000000);
        const int v = static_cast<int>((body % 10000) / (10 - m) - 1);
        if (i + 1 == r.size()) {
            EXPECT_GE(v, 256);
            EXPECT_LE(v, 271);
        } else if (v > 29) {
            decoded += QChar(v == 203 ? u'Л' : v == 229 ? u'е' : v == 249 ? u'щ' : u'?');
        }
    }
    EXPECT_EQ(decoded, text);
    // CodeToChars reads the four bytes from the lowest up, so 0x41424344 gives D, C, B, A.
    EXPECT_EQ(Security::CodeToChars(0x41424344), QStringLiteral("DCBA"));
}
