/*
 * Checks the platform layer the game runs on: the Windows-1251 codec, the number rules (flooring,
 * rounding half to even, lenient and strict parsing), the swappable random source and clock,
 * case-blind resolution of backslash program paths, and reading and writing text files line by
 * line. The random test swaps in a scripted or seeded source and a fixed clock through setters
 * that return the object they replace, and puts both back before it ends. The path and file tests
 * write into a test::TempProgramFolder, and resolvePath lands inside it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/TextCodec.h"
#include "platform/TextFile.h"
#include "platform/Errors.h"
#include "support/TestSupport.h"

using namespace sw;

TEST(Codec, Windows1251IsAvailableAndRoundTrips) {
    // The later checks need the code page, so ASSERT stops the test here instead of failing each
    // of them.
    ASSERT_TRUE(cp1251::available());
    EXPECT_EQ(cp1251::code(QChar(u'Я')), 223);
    EXPECT_EQ(cp1251::code(QChar(u'ё')), 184);
    EXPECT_EQ(cp1251::code(QChar(u'€')), 136);
    // A character the code page lacks gives -1 instead of a code.
    EXPECT_EQ(cp1251::code(QChar(u'一')), -1);
    const QString text = QStringLiteral("Тихая заводь: 1.5 кг!");
    EXPECT_EQ(cp1251::decode(cp1251::encode(text)), text);
    bool ok = true;
    // Encoding reports through ok whether every character had a code, and a single CJK character
    // is enough to clear it.
    cp1251::encode(QStringLiteral("a一"), &ok);
    EXPECT_FALSE(ok);
}

TEST(Numbers, RulesOfTheGame) {
    EXPECT_EQ(Int(2.7), 2);
    // Int floors toward minus infinity, so -2.2 goes down to -3, not toward zero to -2.
    EXPECT_EQ(Int(-2.2), -3);
    // Ties go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both give 2, and -1.5 gives -2.
    // Anything off the half rounds to the nearest whole number.
    struct { double in; std::int64_t out; } rounding[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.6, 3}};
    for (const auto& c : rounding) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;

    // Val skips leading spaces, reads the number at the start and ignores what follows. It gives 0
    // when no number starts the text.
    struct { const char* in; double out; } lenient[] = {
        {"20000", 20000}, {"  12.5abc", 12.5}, {"abc", 0}, {"", 0}, {"-3", -3}, {".5", 0.5}, {"7.", 7}};
    for (const auto& c : lenient) EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.in)), c.out) << c.in;

    // ToNumber is strict: surrounding spaces are allowed, but any other extra character, or an
    // empty text, gives no value.
    EXPECT_EQ(ToNumber(QStringLiteral(" 42 ")), 42.0);
    EXPECT_FALSE(ToNumber(QStringLiteral("4x")));
    EXPECT_FALSE(ToNumber(QString()));
    EXPECT_EQ(ToWhole(QStringLiteral("2.5")), 2);
    EXPECT_FALSE(ToWhole(QStringLiteral("3000000000")));
}

TEST(Random, ScriptedDrawsAndReseedsThatNeverReplay) {
    // The scripted draws come out in the listed order even after Randomize.
    auto old = setRandomSource(std::make_unique<ScriptedRandom>(std::vector<double>{0.25, 0.75}));
    Randomize();
    EXPECT_EQ(Rnd(), 0.25);
    EXPECT_EQ(Rnd(), 0.75);

    setRandomSource(std::make_unique<SeededRandom>(7));
    auto fixed = setClock(std::make_unique<FixedClock>(QDateTime(QDate(2026, 1, 1), QTime(10, 0))));
    // With the clock fixed, two reseeds fall in the same second, and the test still requires the
    // second draw to differ from the first.
    Randomize();
    const double a = Rnd();
    Randomize();  // same clock second: must not replay the same draw
    const double b = Rnd();
    EXPECT_NE(a, b);
    for (int i = 0; i < 1000; ++i) {
        const double r = Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    setClock(std::move(fixed));
    setRandomSource(std::move(old));
}

TEST(Paths, ResolvesWithoutRegardToCaseAndRefusesEscapes) {
    test::TempProgramFolder folder;
    folder.mkdir(QStringLiteral("Data/Maps/Home"));
    folder.write(QStringLiteral("Data/Maps/Home/map.cfg"), {QStringLiteral("x")});
    // Each component is matched against what exists without regard to case, and the result takes
    // the spelling on disk.
    EXPECT_EQ(resolvePath(QStringLiteral("\\data\\maps\\HOME\\MAP.cfg")),
              folder.abs(QStringLiteral("Data/Maps/Home/map.cfg")));
    // A missing tail keeps its spelling, under the matched folders.
    EXPECT_EQ(resolvePath(QStringLiteral("\\DATA\\new\\file.txt")),
              folder.abs(QStringLiteral("Data/new/file.txt")));
    // A .. that would climb out of the program folder gives an empty path, and so does an empty
    // component from a doubled backslash.
    EXPECT_TRUE(resolvePath(QStringLiteral("\\Data\\..\\..\\etc\\passwd")).isEmpty());
    EXPECT_TRUE(resolvePath(QStringLiteral("\\Data\\\\x")).isEmpty());

    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "a:b", "tab\there"})
        EXPECT_FALSE(isPlainName(QString::fromUtf8(bad))) << bad;
    EXPECT_TRUE(isPlainName(QStringLiteral("Рыбак_1")));
}

TEST(TextFile, LinesAndErrorsCarryFileAndLine) {
    test::TempProgramFolder folder;
    folder.writeBytes(QStringLiteral("a.txt"), QByteArray("one\r\ntwo\nthree\r\n"));
    // The file was written as a.txt, and the upper-case path still finds it.
    LineReader in = LineReader::openFile(QStringLiteral("\\A.TXT"));
    EXPECT_EQ(in.next(), QStringLiteral("one"));
    EXPECT_EQ(in.next(), QStringLiteral("two"));
    EXPECT_EQ(in.next(), QStringLiteral("three"));
    EXPECT_TRUE(in.atEnd());
    try {
        in.next();
        FAIL();
    } catch (const DataError& e) {
        EXPECT_EQ(e.line(), 4);
        EXPECT_EQ(e.file(), QStringLiteral("\\A.TXT"));
    }
    EXPECT_THROW(LineReader::openFile(QStringLiteral("\\missing.txt")), DataError);

    // The out folder does not exist yet, and the write creates it under the program folder.
    ASSERT_TRUE(writeTextFile(QStringLiteral("\\out\\b.txt"), QStringLiteral("Щука\r\n")));
    QFile f(folder.abs(QStringLiteral("out/b.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Four characters become four single bytes, and the CRLF stays as written.
    EXPECT_EQ(f.readAll(), QByteArray("\xd9\xf3\xea\xe0\r\n"));
}
