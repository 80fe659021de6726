/*
 * Checks the start-up readers one file at a time: config.cfg, the language text file and
 * Setbit.cfg, then the captions and start defaults applied from them, the loader's numbered steps
 * and its step-by-step run, and the number, weight, serial and web-page helpers. Each test writes
 * files into a temporary program folder and calls the readers, which fill the global config,
 * player and key state. The screen-text test keeps the start-up order: the config is read first
 * for the language name, then the language file, then ApplyLanguage, then SetStartDefaults. A bad
 * or missing file throws DataError, which carries the file, the line and the cause.
 */
#include <gtest/gtest.h>

#include "data/GameFunc.h"
#include "data/LoadResurse.h"
#include "data/SetLanguage.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "platform/Random.h"
#include "startup/Loader.h"
#include "state/ConfigState.h"
#include "state/PlayerState.h"
#include "support/TestSupport.h"

using namespace sw;

namespace {
// By default the config names the language and gives a sound interval of 20000. The Setbit file
// gives two lines in name:value form, which is what ReadSetbitFile checks.
void writeStandardFiles(const test::TempProgramFolder& f, QStringList config = {"russian", "20000"}) {
    f.write(QStringLiteral("config.cfg"), config);
    f.write(QStringLiteral("Data/Languages/russian.txt"), test::languageLines());
    f.write(QStringLiteral("Data/Setbit.cfg"), {QStringLiteral("rare:5"), QStringLiteral("mode:x")});
}
}  // namespace

TEST(ConfigFile, LinesAndTheirDefaults) {
    struct Case { QStringList lines; int interval; QString tag; QString option; } cases[] = {
        {{"russian", "20000"}, 20000, "", ""},
        {{"russian", "  12.5ms", "TAG", "new=yes", "ignored"}, 12, "TAG", "new=yes"},
        {{"russian", "none"}, 0, "", ""},
        {{"russian", "2.5"}, 2, "", ""},
        {{"russian", "65535", ""}, 65535, "", ""},
    };
    for (const auto& c : cases) {
        test::TempProgramFolder f;
        f.write(QStringLiteral("config.cfg"), c.lines);
        LoadResurse::ReadConfigFile();
        EXPECT_EQ(configState().LanguageName, QStringLiteral("russian"));
        EXPECT_EQ(configState().AmbientSoundInterval, c.interval) << c.lines.join('|').toStdString();
        EXPECT_EQ(configState().ExportTag, c.tag);
        EXPECT_EQ(configState().NewSpeciesOption, c.option);
    }
}

TEST(ConfigFile, Failures) {
    // 309 digits read as infinity, which no whole number holds.
    const QString huge(309, u'9');
    // The reader fails with no interval line, with 70000 (above the 65535 accepted earlier), with
    // a negative number, and with values too large in either sign.
    for (const QStringList& lines : {QStringList{"russian"}, QStringList{"russian", "70000"}, QStringList{"russian", "-1"},
                                     QStringList{"russian", huge}, QStringList{"russian", u'-' + huge}}) {
        test::TempProgramFolder f;
        f.write(QStringLiteral("config.cfg"), lines);
        EXPECT_THROW(LoadResurse::ReadConfigFile(), DataError) << lines.join('|').toStdString();
    }
    test::TempProgramFolder f;
    try {
        LoadResurse::ReadConfigFile();
        FAIL() << "a missing config.cfg must fail";
    } catch (const DataError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("config.cfg")));
    }
}

TEST(LanguageFile, TextsByLinePosition) {
    test::TempProgramFolder f;
    f.write(QStringLiteral("Data/Languages/test.txt"),
            {"99#first#comment", "2#", "7#Тихая заводь", "!end", "5#never read"});
    LoadResurse::ReadLanguageFile(QStringLiteral("test"));
    EXPECT_EQ(configState().TextCount, 3);
    ASSERT_EQ(configState().Texts.size(), 4);
    EXPECT_EQ(configState().Texts[0], QString());
    EXPECT_EQ(configState().Texts[1], QStringLiteral("first"));
    EXPECT_EQ(configState().Texts[2], QString());
    EXPECT_EQ(Text(3), QStringLiteral("Тихая заводь"));
    EXPECT_THROW(Text(4), DataError);
}

// An empty line, which has no "#", and a file without "!end" both fail with a positive line
// number. A language name that climbs out of the languages folder is refused.
TEST(LanguageFile, Failures) {
    struct Case { const char* why; QStringList lines; } cases[] = {
        {"line without #", {"1#a", "", "!end"}},
        {"no end marker", {"1#a", "2#b"}},
    };
    for (const auto& c : cases) {
        test::TempProgramFolder f;
        f.write(QStringLiteral("Data/Languages/x.txt"), c.lines);
        try {
            LoadResurse::ReadLanguageFile(QStringLiteral("x"));
            FAIL() << c.why;
        } catch (const DataError& e) {
            EXPECT_GT(e.line(), 0) << c.why;
        }
    }
    test::TempProgramFolder f;
    EXPECT_THROW(LoadResurse::ReadLanguageFile(QStringLiteral("../../etc")), DataError);
}

// The rarity becomes 18 whatever number the file gives. The file still needs a second line, and
// its first line must be a name, a colon and a number.
TEST(SetbitFile, RarityIsAlways18AndFormIsChecked) {
    test::TempProgramFolder f;
    f.write(QStringLiteral("Data/Setbit.cfg"), {"rarity:3", "anything"});
    LoadResurse::ReadSetbitFile();
    EXPECT_EQ(configState().BiteRarity, 18);
    for (const QStringList& bad : {QStringList{"rarity:3"}, QStringList{"rarity3", "x"}, QStringList{"rarity:abc", "x"}}) {
        f.write(QStringLiteral("Data/Setbit.cfg"), bad);
        EXPECT_THROW(LoadResurse::ReadSetbitFile(), DataError);
    }
}

// The test language file supplies placeholder texts, so each caption shows which text number fed
// it. The main-menu caption joins texts 7 and 24 with two spaces.
TEST(ScreenTexts, CaptionsDrunkPhrasesAndDefaults) {
    test::TempProgramFolder f;
    writeStandardFiles(f);
    LoadResurse::ReadConfigFile();
    LoadResurse::ReadLanguageFile(configState().LanguageName);
    SetLanguage::ApplyLanguage();
    LoadResurse::SetStartDefaults();
    EXPECT_EQ(SetLanguage::Caption("Scene", "But_Nast"), QStringLiteral("t64"));
    EXPECT_EQ(SetLanguage::Caption("Scene", "But_inv"), QStringLiteral("T46"));
    EXPECT_EQ(SetLanguage::Caption("Shop"), QStringLiteral("T14"));
    EXPECT_EQ(SetLanguage::Caption("PlayersList", "Label4"), QStringLiteral("T296"));
    EXPECT_EQ(SetLanguage::Caption("MainMenu"), QStringLiteral("T7  T24"));
    EXPECT_EQ(SetLanguage::Caption("Scene"), QStringLiteral("T7: 1.5.8"));
    EXPECT_EQ(SetLanguage::Caption("EnterClub", "Label3"), QStringLiteral("T414"));
    // The 29 drunk phrases use slots 1 to 28 and come from two runs of texts: slots 1 to 16 from
    // texts 328 to 343, and slots 17 to 28 from texts 446 to 457.
    ASSERT_EQ(configState().DrunkPhrases.size(), 29);
    EXPECT_EQ(configState().DrunkPhrases[1], QStringLiteral("T328"));
    EXPECT_EQ(configState().DrunkPhrases[16], QStringLiteral("T343"));
    EXPECT_EQ(configState().DrunkPhrases[17], QStringLiteral("T446"));
    EXPECT_EQ(configState().DrunkPhrases[28], QStringLiteral("T457"));

    EXPECT_EQ(playerState().Money, 150.0);
    EXPECT_EQ(playerState().GameHour, 12);
    EXPECT_EQ(playerState().WeekDayName, QStringLiteral("Воскресенье"));
    EXPECT_EQ(playerState().MapFolder, QStringLiteral("home"));
    EXPECT_EQ(keyState().KeyProvodka, 71);
    EXPECT_EQ(playerState().Alcohol, 1);
    EXPECT_EQ(playerState().Satiety, 70);
    // There are 21 rank titles, filling slots 1 to 20. ApplyCaption replaces "10#" with text 10
    // and leaves text without "#" unchanged.
    ASSERT_EQ(configState().RankTitles.size(), 21);
    EXPECT_EQ(configState().RankTitles[1], QStringLiteral("Рядовой"));
    EXPECT_EQ(configState().RankTitles[20], QStringLiteral("Маршал"));
    EXPECT_EQ(SetLanguage::ApplyCaption(QStringLiteral("10#")), QStringLiteral("T10"));
    EXPECT_EQ(SetLanguage::ApplyCaption(QStringLiteral("ok")), QStringLiteral("ok"));
}

// With a shorter language file, ApplyLanguage stops and its cause names text 439, the missing
// text.
TEST(ScreenTexts, AMissingTextStopsTheStartUp) {
    test::TempProgramFolder f;
    writeStandardFiles(f);
    f.write(QStringLiteral("Data/Languages/russian.txt"), test::languageLines(300));
    LoadResurse::ReadLanguageFile(QStringLiteral("russian"));
    try {
        SetLanguage::ApplyLanguage();
        FAIL();
    } catch (const DataError& e) {
        EXPECT_TRUE(e.cause().contains(QStringLiteral("текста 439"))) << e.cause().toStdString();
    }
}

// The config is read before the language file: when config.cfg is missing, no texts are loaded and
// no language name is set.
TEST(Loader, AMissingConfigurationStopsTheFirstStepBeforeAnyTable) {
    test::TempProgramFolder f;
    f.write(QStringLiteral("Data/Languages/russian.txt"), test::languageLines());
    try {
        LoadResurse::LoadAllResources();
        FAIL();
    } catch (const DataError& e) {
        EXPECT_TRUE(e.file().contains(QStringLiteral("config.cfg")));
    }
    EXPECT_EQ(configState().TextCount, 0);
    EXPECT_TRUE(configState().LanguageName.isEmpty());
}

// Step numbers run from 1 to 29 and never go down. Screen steps may share a number with the
// start-up steps around them.
TEST(Loader, StepByStepRunKeepsTheOrderAndHoldsAFaultForTheEnd) {
    // The steps keep the start-up's numbering and order; the screens' steps sit among them.
    LoadResurse::ScreenSteps screens;
    std::vector<QString> calls;
    screens.loadInterfacePictures = [&] { calls.push_back(QStringLiteral("pictures")); };
    screens.startClock = [&] { calls.push_back(QStringLiteral("clock")); };
    const auto steps = LoadResurse::LoaderSteps(screens);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front().number, 1);
    EXPECT_EQ(steps.back().number, 29);
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i - 1].number, steps[i].number) << steps[i].name;

    // A fault in step 1: running on does not throw, no later step runs, the end reports it.
    test::TempProgramFolder f;
    f.write(QStringLiteral("Data/Languages/russian.txt"), test::languageLines());
    // When step 1 fails, runNext swallows the error and marks the run finished, a further runNext
    // does nothing, and finish rethrows the held error. The screen callbacks never run.
    LoadResurse::LoaderRun run(screens);
    EXPECT_FALSE(run.finished());
    EXPECT_NO_THROW(run.runNext());
    EXPECT_TRUE(run.finished());
    EXPECT_NO_THROW(run.runNext());
    try {
        run.finish();
        FAIL();
    } catch (const DataError& e) {
        EXPECT_TRUE(e.file().contains(QStringLiteral("config.cfg")));
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(configState().TextCount, 0);
}

// Decimals are written with a comma, without trailing zeros or an exponent, so 1e6 prints as
// "1000000". Reading accepts a comma or a point and returns nullopt for empty or non-numeric text.
TEST(SmallServices, DecimalsAreWrittenOneWayAndReadBack) {
    struct Case { double v; const char* text; };
    for (const Case& c : {Case{1.5, "1,5"}, Case{0.211, "0,211"}, Case{12, "12"}, Case{1e6, "1000000"},
                          Case{-2.25, "-2,25"}, Case{0, "0"}}) {
        EXPECT_EQ(DecimalText(c.v), QString::fromUtf8(c.text)) << c.text;
        EXPECT_EQ(ReadDecimalText(QString::fromUtf8(c.text)), c.v) << c.text;
    }
    EXPECT_EQ(ReadDecimalText(QStringLiteral("1.5")), 1.5);
    EXPECT_EQ(ReadDecimalText(QStringLiteral("кг")), std::nullopt);
    EXPECT_EQ(ReadDecimalText(QString()), std::nullopt);
}

// Below 1000 the weight is in grams, using text 95 in lower case. From 1000 up it is divided by
// 1000 and uses text 32 ("1500" gives "1,5 кг"). A non-breaking space separates the number and the
// unit. When text 95 is gone, the result is empty.
TEST(SmallServices, WeightSerialAndWebPage) {
    test::TempProgramFolder f;
    f.write(QStringLiteral("Data/Languages/r.txt"), test::languageLines());
    LoadResurse::ReadLanguageFile(QStringLiteral("r"));
    configState().Texts[95] = QStringLiteral("Г");
    configState().Texts[32] = QStringLiteral("кг");
    EXPECT_EQ(GameFunc::FormatWeight(999), QStringLiteral("999\u00a0г"));
    EXPECT_EQ(GameFunc::FormatWeight(1000), QStringLiteral("1\u00a0кг"));
    // The Russian decimal comma, whatever the machine's locale.
    EXPECT_EQ(GameFunc::FormatWeight(1500), QStringLiteral("1,5\u00a0кг"));
    EXPECT_EQ(GameFunc::FormatWeight(1211), QStringLiteral("1,211\u00a0кг"));
    // Large weights stay plain decimal numbers.
    EXPECT_EQ(GameFunc::FormatWeight(1000000), QStringLiteral("1000\u00a0кг"));
    EXPECT_EQ(GameFunc::FormatWeight(123000), QStringLiteral("123\u00a0кг"));
    configState().Texts.resize(50);
    EXPECT_EQ(GameFunc::FormatWeight(10), QString());

    // The serials match 10000000 plus the whole part of r × 99999999. For example, 0.5 gives
    // 49999999.5, so the offset is 49999999. setRandomSource returns the previous source, which is
    // put back afterwards.
    auto old = setRandomSource(std::make_unique<ScriptedRandom>(std::vector<double>{0.0, 0.999999999, 0.5}));
    EXPECT_EQ(GameFunc::NewSerialNumber(), 10000000.0);
    EXPECT_EQ(GameFunc::NewSerialNumber(), 10000000.0 + 99999998.0);
    EXPECT_EQ(GameFunc::NewSerialNumber(), 10000000.0 + 49999999.0);
    setRandomSource(std::move(old));

    // Only the https address is opened. The file, javascript and malformed addresses return false
    // and are never passed to the recording UI.
    test::ScopedRecordingUi ui;
    EXPECT_TRUE(GameFunc::OpenWebPage(QStringLiteral("https://example.org/a?b=1")));
    EXPECT_FALSE(GameFunc::OpenWebPage(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(GameFunc::OpenWebPage(QStringLiteral("javascript:alert(1)")));
    EXPECT_FALSE(GameFunc::OpenWebPage(QStringLiteral("not a url")));
    EXPECT_EQ(ui->openedUrls.size(), 1);
}
