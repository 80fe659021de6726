// The shipped Russian language file and the two small configuration files, read through the
// game's own readers exactly as start-up reads them from the program folder.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "data/LoadResurse.h"
#include "platform/TextCodec.h"
#include "state/ConfigState.h"
#include "support/TestSupport.h"

namespace {

constexpr int kHighestText = 458;

QString sourcePath(const QString& relative) {
    return QStringLiteral(SW_SOURCE_DIR "/gamedata/") + relative;
}

// A shipped source file as UTF-8 text; the test fails when it cannot be read.
QString readSource(const QString& relative) {
    QFile f(sourcePath(relative));
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << qPrintable(f.fileName());
        return {};
    }
    return QString::fromUtf8(f.readAll());
}

// Puts a shipped source into the temporary program folder the way the build converts it.
void install(const sw::test::TempProgramFolder& folder, const QString& relative) {
    bool ok = false;
    const QByteArray bytes = sw::cp1251::encode(readSource(relative), &ok);
    ASSERT_TRUE(ok) << qPrintable(relative) << " holds characters Windows-1251 cannot hold";
    folder.writeBytes(relative, bytes);
}

class ShippedLanguageFile : public ::testing::Test {
protected:
    void SetUp() override {
        install(folder_, QStringLiteral("Data/Languages/russian.txt"));
        LoadResurse::ReadLanguageFile(QStringLiteral("russian"));
    }
    static QString text(int n) { return sw::Text(n); }

    sw::test::TempProgramFolder folder_;
};

TEST_F(ShippedLanguageFile, HoldsEveryTextTheGameUsesAndNoneIsEmpty) {
    ASSERT_EQ(sw::configState().TextCount, kHighestText);
    ASSERT_EQ(sw::configState().Texts.size(), kHighestText + 1);
    EXPECT_EQ(text(7), QStringLiteral("Тихая заводь"));
    for (int n = 1; n <= kHighestText; ++n) {
        EXPECT_FALSE(text(n).trimmed().isEmpty()) << "text " << n;
        EXPECT_TRUE(sw::cp1251::representable(text(n))) << "text " << n;
    }
}

// The reader counts lines, not the numbers written before "#", and a second "#" would cut a
// text short; the source must keep both in step so that what a reader sees is what loads.
TEST_F(ShippedLanguageFile, EveryLineCarriesItsOwnNumberAndOneWholeText) {
    const QStringList lines = readSource(QStringLiteral("Data/Languages/russian.txt"))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), kHighestText + 1);
    EXPECT_EQ(lines.last(), QStringLiteral("!end"));
    for (int n = 1; n <= kHighestText; ++n) {
        const QString& line = lines[n - 1];
        EXPECT_EQ(line.count(QLatin1Char('#')), 1) << qPrintable(line);
        EXPECT_EQ(line.section(QLatin1Char('#'), 0, 0), QString::number(n)) << qPrintable(line);
        EXPECT_EQ(text(n), line.section(QLatin1Char('#'), 1)) << "text " << n;
    }
}

TEST_F(ShippedLanguageFile, WeekdaysAreTheNamesTheClockComparesWith) {
    const QStringList days = {QStringLiteral("Понедельник"), QStringLiteral("Вторник"),
                              QStringLiteral("Среда"),       QStringLiteral("Четверг"),
                              QStringLiteral("Пятница"),     QStringLiteral("Суббота"),
                              QStringLiteral("Воскресенье")};
    for (int i = 0; i < days.size(); ++i) EXPECT_EQ(text(214 + i), days[i]);
}

// The shop lists groundbait bases as lower(text 127) + " " + name and aromas as
// lower(text 251) + ":" + name, and recognises them again by the first 9 and 6 characters
// and by the second blank-separated piece.
TEST_F(ShippedLanguageFile, ShopLinesOfBasesAndAromasAreRecognisedAgain) {
    const QString base = text(127).toLower();
    EXPECT_EQ(base.size(), 9) << qPrintable(base);
    EXPECT_FALSE(base.contains(QLatin1Char(' ')));
    for (int n = 121; n <= 126; ++n) {
        const QString line = base + u' ' + text(n);
        EXPECT_EQ(line.left(9), base);
        EXPECT_EQ(line.split(QLatin1Char(' ')).value(1), text(n)) << "text " << n;
    }
    const QString aroma = text(251).toLower();
    EXPECT_EQ(aroma.size(), 6) << qPrintable(aroma);
    EXPECT_EQ((aroma + QStringLiteral(":Ваниль")).left(6), aroma);
}

TEST_F(ShippedLanguageFile, TextsSentOrStoredInDelimitedRecordsKeepTheirDelimitersOut) {
    for (int n = 1; n <= kHighestText; ++n)
        EXPECT_FALSE(text(n).contains(QLatin1Char('@'))) << "text " << n << " would split an online message";
    // The results treat these names as "no tournament".
    EXPECT_NE(text(255), QStringLiteral("Нет"));
    EXPECT_NE(text(255), QStringLiteral("none"));
}

// Digging adds every catalogue bait named text 323; a name the catalogue lacks finds nothing.
TEST_F(ShippedLanguageFile, DugBaitIsACatalogueBait) {
    const QStringList rows = readSource(QStringLiteral("Data/Dev/nsd.cfg")).split(QLatin1Char('\n'));
    bool found = false;
    for (const QString& row : rows) found = found || row.section(QLatin1Char(':'), 0, 0) == text(323);
    EXPECT_TRUE(found) << qPrintable(text(323)) << " is not in nsd.cfg";
}

TEST(ConfigFiles, ShippedConfigurationChoosesTheShippedLanguage) {
    sw::test::TempProgramFolder folder;
    install(folder, QStringLiteral("config.cfg"));
    LoadResurse::ReadConfigFile();
    const auto& g = sw::configState();
    EXPECT_EQ(g.LanguageName, QStringLiteral("russian"));
    EXPECT_EQ(g.AmbientSoundInterval, 20000);
    // The tag is one field of the ":"-joined trophy export line.
    EXPECT_FALSE(g.ExportTag.contains(QLatin1Char(':')));
    EXPECT_TRUE(g.NewSpeciesOption.isEmpty());
    EXPECT_TRUE(QFile::exists(sourcePath(QStringLiteral("Data/Languages/%1.txt").arg(g.LanguageName))));
}

TEST(ConfigFiles, ShippedSetbitFileIsReadAndTheRarityIsTheFixedOne) {
    sw::test::TempProgramFolder folder;
    install(folder, QStringLiteral("Data/Setbit.cfg"));
    EXPECT_NO_THROW(LoadResurse::ReadSetbitFile());
    EXPECT_EQ(sw::configState().BiteRarity, 18);
}

TEST(MailBlank, WelcomeLetterDeclaresTheCodePageItIsShippedIn) {
    const QString letter = readSource(QStringLiteral("mail/blanks/от разработчика.html"));
    ASSERT_FALSE(letter.isEmpty());
    EXPECT_TRUE(sw::cp1251::representable(letter));
    EXPECT_TRUE(letter.contains(QRegularExpression(QStringLiteral("charset=windows-1251"),
                                                   QRegularExpression::CaseInsensitiveOption)));
}

}  // namespace
