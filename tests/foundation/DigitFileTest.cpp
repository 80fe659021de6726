/*
 * Tests the digit-file container and the text codecs beside it. WriteDigitFile turns each
 * character into three decimal digits. It stores each digit as a group of four little-endian
 * 32-bit records, three filler values from 0 to 8 with the digit last, all after a leading record
 * that holds the count. ReadDigitFile checks that layout and turns it back into text. The
 * padded-code file instead hides character codes inside large numbers mixed with decoys. The
 * helpers below read a file back as records and build damaged files value by value.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include "data/GameFunc.h"
#include "data/Security.h"
#include "platform/Errors.h"
#include "platform/Random.h"
#include "support/TestSupport.h"

using namespace sw;

namespace {

// Reads the whole file and splits it into little-endian int32 records. A tail shorter than four
// bytes is dropped, and a file that will not open gives an empty list after the failed
// expectation.
std::vector<std::int32_t> records(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    std::vector<std::int32_t> r;
    for (qsizetype i = 0; i + 4 <= b.size(); i += 4)
        r.push_back(qFromLittleEndian<std::int32_t>(reinterpret_cast<const uchar*>(b.constData()) + i));
    return r;
}

// Packs each value as four little-endian bytes, giving the damaged containers written below.
QByteArray recordBytes(std::initializer_list<std::int32_t> values) {
    QByteArray out;
    for (auto v : values) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    }
    return out;
}

}  // namespace

TEST(DigitFile, LayoutOfAShortText) {
    test::TempProgramFolder folder;
    Security::WriteDigitFile(QStringLiteral("Ab"), QStringLiteral("\\ab.cfg"));
    const auto r = records(folder.abs(QStringLiteral("ab.cfg")));
    // "Ab" is two characters and six digits, so 6 × 4 = 24 records follow the count.
    ASSERT_EQ(r.size(), 25u);
    EXPECT_EQ(r[0], 24);
    // The digit records at positions 4, 8 … 24 spell 065 and 098, the codes of A and b.
    const int expected[] = {0, 6, 5, 0, 9, 8};
    for (int i = 1; i <= 24; ++i) {
        if (i % 4 == 0)
            EXPECT_EQ(r[i], expected[i / 4 - 1]) << "position " << i;
        else
            EXPECT_TRUE(r[i] >= 0 && r[i] <= 8) << "filler at " << i << " is " << r[i];
    }
    // The read finds the file whatever the letter case: it was written as ab.cfg and is read as
    // AB.cfg.
    EXPECT_EQ(Security::ReadDigitFile(QStringLiteral("\\AB.cfg")), QStringLiteral("Ab"));
}

TEST(DigitFile, RoundTripsCyrillicTextAndEmptyText) {
    test::TempProgramFolder folder;
    const QString text = QStringLiteral("!<fish\r\nЩука:pike:1500\r\n!fish>\r\n");
    Security::WriteDigitFile(text, QStringLiteral("\\Data\\Fish\\pike.fsh"));
    EXPECT_EQ(Security::ReadDigitFile(QStringLiteral("\\data\\fish\\PIKE.FSH")), text);

    Security::WriteDigitFile(QString(), QStringLiteral("\\empty.cfg"));
    // Empty text leaves only the count record, 0.
    EXPECT_EQ(records(folder.abs(QStringLiteral("empty.cfg"))), std::vector<std::int32_t>{0});
    EXPECT_EQ(Security::ReadDigitFile(QStringLiteral("\\empty.cfg")), QString());
}

TEST(DigitFile, ShorterRewriteReplacesTheWholeFile) {
    test::TempProgramFolder folder;
    Security::WriteDigitFile(QStringLiteral("a much longer text than the next one"), QStringLiteral("\\x.cfg"));
    Security::WriteDigitFile(QStringLiteral("short"), QStringLiteral("\\x.cfg"));
    EXPECT_EQ(Security::ReadDigitFile(QStringLiteral("\\x.cfg")), QStringLiteral("short"));
    // "short" is five characters, 15 digits and 60 records, plus the count: 1 + 12 × 5 = 61. So
    // nothing of the longer text is left.
    EXPECT_EQ(records(folder.abs(QStringLiteral("x.cfg"))).size(), 1u + 12 * 5);
}

TEST(DigitFile, MissingFileReadsEmptyWithoutCreatingIt) {
    test::TempProgramFolder folder;
    EXPECT_EQ(Security::ReadDigitFile(QStringLiteral("\\nothing.sav")), QString());
    EXPECT_FALSE(QFile::exists(folder.abs(QStringLiteral("nothing.sav"))));
    // Only the Required variant treats a missing file as an error.
    EXPECT_THROW(Security::ReadDigitFileRequired(QStringLiteral("\\nothing.sav")), DataError);
}

TEST(DigitFile, RefusesDamagedContainers) {
    test::TempProgramFolder folder;
    // Each case breaks one rule: a negative count, a count beyond the records, a digit record
    // above 9, a negative record even in a filler slot, digits 9, 9, 9 making 999 (above 255), or
    // fewer than four bytes for the count.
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
    // Records after the count are ignored.
    folder.writeBytes(QStringLiteral("tail.cfg"), recordBytes({12, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 5, 7, 7}));
    // The twelve counted records hold the digits 0, 6 and 5, so the text is 065, which is A; the
    // two trailing 7s are never read.
    EXPECT_EQ(Security::ReadDigitFile(QStringLiteral("\\tail.cfg")), QStringLiteral("A"));
}

TEST(DigitCodec, TextToDigitsAndBack) {
    // Each character becomes its Windows-1251 code in three digits: Я is 223, and a control
    // character 0x07 becomes 007.
    EXPECT_EQ(GameFunc::TextToDigits(QStringLiteral("Я")), QStringLiteral("223"));
    EXPECT_EQ(GameFunc::TextToDigits(QStringLiteral("A\x07")), QStringLiteral("065007"));
    EXPECT_EQ(GameFunc::DigitsToText(QStringLiteral("065")), QStringLiteral("A"));
    // Decoding stops at the first group that is not three digits or is above 255, and keeps what
    // came before rather than failing.
    EXPECT_EQ(GameFunc::DigitsToText(QStringLiteral("0650x7066")), QStringLiteral("A"));
    EXPECT_EQ(GameFunc::DigitsToText(QStringLiteral("065999066")), QStringLiteral("A"));
    const QString t = QStringLiteral("Окунь 250 г");
    EXPECT_EQ(GameFunc::DigitsToText(GameFunc::TextToDigits(t)), t);
    EXPECT_EQ(GameFunc::ReverseText(QString()), QString());
    EXPECT_EQ(GameFunc::ReverseText(QStringLiteral("абв")), QStringLiteral("вба"));
}

TEST(PaddedCode, RecordsDecodeBackAndFileSizeFollowsDecoys) {
    test::TempProgramFolder folder;
    for (int v : {0, 14, 29, 65, 223, 255, 256, 271}) {
        // The record minus kPaddedOffset splits into a multiplier m above the hundred-millions and
        // a low four-digit part. That part, divided by 10 − m and less one, gives back v.
        const std::int32_t r = Security::MakePaddedCode(static_cast<std::int16_t>(v), 3);
        ASSERT_GE(r, 0);
        const std::int64_t body = static_cast<std::int64_t>(r) - Security::kPaddedOffset;
        const int m = static_cast<int>(body / 100000000);
        ASSERT_GE(m, Security::kPaddedMinMultiplier);
        ASSERT_LE(m, Security::kPaddedMaxMultiplier);
        EXPECT_EQ((body % 10000) / (10 - m) - 1, v);
    }
    Security::WritePaddedCodeFile(QString(), QStringLiteral("\\Export\\empty.trf"));
    // Empty text still writes one four-byte record, the trailer.
    EXPECT_EQ(QFile(folder.abs(QStringLiteral("Export/empty.trf"))).size(), 4);

    const QString text = QStringLiteral("Лещ");
    Security::WritePaddedCodeFile(text, QStringLiteral("\\Export\\t.trf"));
    const auto r = records(folder.abs(QStringLiteral("Export/t.trf")));
    ASSERT_GE(r.size(), 4u);
    // Three characters and the trailer make four records, plus up to six decoys.
    ASSERT_LE(r.size(), 4u + 6);
    // Decode: decoys are 14..29, characters 0..255 outside that band here, the trailer 256..271.
    QString decoded;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const std::int64_t body = static_cast<std::int64_t>(r[i]) - Security::kPaddedOffset;
        const int m = static_cast<int>(body / 100000000);
        const int v = static_cast<int>((body % 10000) / (10 - m) - 1);
        if (i + 1 == r.size()) {
            EXPECT_GE(v, 256);
            EXPECT_LE(v, 271);
        } else if (v > 29) {
            // Л, е and щ are 203, 229 and 249 in Windows-1251; any other code above 29 becomes '?'
            // and fails the comparison.
            decoded += QChar(v == 203 ? u'Л' : v == 229 ? u'е' : v == 249 ? u'щ' : u'?');
        }
    }
    EXPECT_EQ(decoded, text);
    // The four bytes are taken lowest first, 0x44, 0x43, 0x42, 0x41, which read as D, C, B, A.
    EXPECT_EQ(Security::CodeToChars(0x41424344), QStringLiteral("DCBA"));
}
