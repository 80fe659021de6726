// The catch log and the statistics read back from it.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "CatchFixture.h"
#include "catch/FishLog.h"
#include "platform/Paths.h"
#include "state/FishState.h"
#include "state/PlayerState.h"

namespace catchtest {
namespace {

// In a process whose writes stop at a size limit: one catch is logged for the profile "Вася"
// of the program folder args[0]. Exit 0 when the append reported its failure, 1 when it
// claimed success.
int appendUnderALimit(const QStringList& args) {
    // Runs in a child process, so it sets the program folder and the profile itself rather than
    // relying on the fixture.
    sw::setProgramFolder(args.value(0));
    sw::playerState().ProfileName = QStringLiteral("Вася");
    return GameFunc::AppendFishLog(1500, QStringLiteral("Река Ока"), QStringLiteral("Щука"),
                                   QStringLiteral("Червь"), 4)
               ? 1
               : 0;
}
// Registers the function under the name that runChildTask starts it by.
SW_CHILD_TASK(QStringLiteral("fishlog-under-a-limit"), appendUnderALimit);

class FishLog : public CatchFixture {
protected:
    // Path relative to the temporary program folder.
    const QString log = QStringLiteral("Users/Вася/fishlog.txt");
    // The Russian way, whatever the machine's locale (the fixture's clock stands on 3 February 2026).
    QString today() const { return QStringLiteral("03.02.2026"); }

    static void addSpecies(const QStringList& names) {
        auto& g = sw::fishState();
        // Entry 0 of FishSpecies stays a placeholder, so the count is the number of names given.
        g.FishSpecies.resize(1);
        for (const QString& n : names) {
            ClassFish f;
            f.FishName = n;
            g.FishSpecies.push_back(f);
        }
        g.FishSpeciesCount = static_cast<std::int32_t>(names.size());
    }
};

TEST_F(FishLog, AppendWritesOneLineAndCreatesAMissingLog) {
    // Removing the log first shows that the first append creates it.
    QFile::remove(folder.abs(log));
    ASSERT_TRUE(GameFunc::AppendFishLog(1500, QStringLiteral("Река Ока"), QStringLiteral("Щука"),
                                        QStringLiteral("dynamite"), 4));
    ASSERT_TRUE(GameFunc::AppendFishLog(90, QStringLiteral("Река Ока"), QStringLiteral("Ерш"),
                                        QStringLiteral("Червь"), 0));
    // The arguments weight, base, name, bait and location are written as
    // name:base:date:weight:bait:location, one line each with CRLF.
    EXPECT_EQ(fileText(log), QStringLiteral("Щука:Река Ока:%1:1500:dynamite:4\r\nЕрш:Река Ока:%1:90:Червь:0\r\n")
                                 .arg(today()));
}

TEST_F(FishLog, AppendRefusesAProfileThatIsNoPlainName) {
    // A profile name with a path step is refused, and so is a name with no profile folder; neither
    // creates a folder.
    sw::playerState().ProfileName = QStringLiteral("../Вася");
    EXPECT_FALSE(GameFunc::AppendFishLog(100, QStringLiteral("b"), QStringLiteral("s"), QStringLiteral("x"), 1));
    sw::playerState().ProfileName = QStringLiteral("Нет такого");
    EXPECT_FALSE(GameFunc::AppendFishLog(100, QStringLiteral("b"), QStringLiteral("s"), QStringLiteral("x"), 1));
    EXPECT_FALSE(QFileInfo::exists(folder.abs(QStringLiteral("Users/Нет такого"))));
}

TEST_F(FishLog, StatisticsListEveryLineAndCountSpeciesWithoutRegardToCase) {
    // Two species differ only by case, so counting ignores case on both sides: Щука matches Щука
    // and ЩУКА for 2, Окунь matches окунь for 1, Язь gets none, and Карась, in no species, is
    // counted nowhere.
    addSpecies({QStringLiteral("Щука"), QStringLiteral("Окунь"), QStringLiteral("Язь"), QStringLiteral("щука")});
    folder.write(log, {QStringLiteral("Щука:Река Ока:03.02.2026:1500:Червь:4"),
                       QStringLiteral("окунь:Река Ока:03.02.2026:999:Мотыль:2"),
                       QStringLiteral("Карась:Река Ока:03.02.2026:1000:Хлеб:1"),
                       QStringLiteral("ЩУКА:Рыбхоз:04.02.2026:2000:dynamite:0")});

    // Species and Weight start with a header text and the other columns line up by index, so entry
    // 4 is the fourth log line.
    const sw::FishStatistics s = sw::ReadFishStatistics();
    EXPECT_EQ(s.Species, (QStringList{QStringLiteral("T238"), QStringLiteral("Щука"), QStringLiteral("окунь"),
                                      QStringLiteral("Карась"), QStringLiteral("ЩУКА")}));
    // Weights of 1000 g or more are shown in kilograms with a comma decimal and smaller ones in
    // grams: 1500 gives 1,5 kg, 999 stays 999 gr, 1000 gives 1 kg.
    EXPECT_EQ(s.Weight, (QStringList{QStringLiteral("T239"), dec(QStringLiteral("1.5")) + QStringLiteral("\u00a0кг"),
                                     QStringLiteral("999\u00a0гр"), QStringLiteral("1\u00a0кг"), QStringLiteral("2\u00a0кг")}));
    EXPECT_EQ(s.Bait[4], QStringLiteral("dynamite"));
    EXPECT_EQ(s.Base[4], QStringLiteral("Рыбхоз"));
    EXPECT_EQ(s.Date[4], QStringLiteral("04.02.2026"));
    // Location lists each line's last field after its header.
    EXPECT_EQ(s.Location, (QStringList{QStringLiteral("Лок"), QStringLiteral("4"), QStringLiteral("2"),
                                       QStringLiteral("1"), QStringLiteral("0")}));
    // A name found in two species files counts for both; an unknown species for none.
    EXPECT_EQ(s.Counts, (QStringList{QStringLiteral("Щука t244: 2\u00a0t42"), QStringLiteral("Окунь t244: 1\u00a0t42"),
                                     QStringLiteral("Язь t244: 0\u00a0t42"), QStringLiteral("щука t244: 2\u00a0t42")}));
}

TEST_F(FishLog, MissingOrMalformedLogStillGivesTheStatistics) {
    addSpecies({QStringLiteral("Щука")});
    QFile::remove(folder.abs(log));
    // With no log only the headers remain and every species counts 0.
    sw::FishStatistics s = sw::ReadFishStatistics();
    EXPECT_EQ(s.Species.size(), 1);
    EXPECT_EQ(s.Counts, QStringList{QStringLiteral("Щука t244: 0\u00a0t42")});

    // The line with too few fields, the line with a non-numeric weight and the empty line are all
    // skipped; only the 700 g line is read.
    folder.write(log, {QStringLiteral("Щука:коротко"), QStringLiteral("Щука:Ока:03.02.2026:много:Червь:1"),
                       QString(), QStringLiteral("Щука:Ока:03.02.2026:700:Червь:1")});
    s = sw::ReadFishStatistics();
    EXPECT_EQ(s.Species, (QStringList{QStringLiteral("T238"), QStringLiteral("Щука")}));
    // 700 g is under 1000, so it is shown in grams.
    EXPECT_EQ(s.Weight, (QStringList{QStringLiteral("T239"), QStringLiteral("700\u00a0гр")}));
    EXPECT_EQ(s.Counts, QStringList{QStringLiteral("Щука t244: 1\u00a0t42")});
}

TEST_F(FishLog, ALogThatIsALinkIsNeitherWrittenNorRead) {
    addSpecies({QStringLiteral("Щука")});
    // The link target lies outside the program folder and already holds a valid log line.
    QTemporaryDir outside;
    const QString target = outside.path() + QStringLiteral("/passwd");
    const QByteArray theirs("Щука:Река Ока:03.02.2026:1500:Червь:4\r\n");
    QFile t(target);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write(theirs);
    t.close();
    QFile::remove(folder.abs(log));
    ASSERT_TRUE(QFile::link(target, folder.abs(log)));

    // The append refuses the linked log, and the target's bytes stay unchanged.
    EXPECT_FALSE(GameFunc::AppendFishLog(1500, QStringLiteral("Река Ока"), QStringLiteral("Щука"),
                                         QStringLiteral("Червь"), 4));
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    EXPECT_EQ(t.readAll(), theirs);
    // What the link points at is not shown as the player's catches.
    EXPECT_EQ(sw::ReadFishStatistics().Species.size(), 1);

    // The same when the whole profile folder is a link.
    QFile::remove(folder.abs(log));
    // Moving the real profile folder away lets a link take its name, pointing at a folder with its
    // own fishlog.txt.
    ASSERT_TRUE(QDir(folder.abs(QStringLiteral("Users"))).rename(QStringLiteral("Вася"), QStringLiteral("moved")));
    ASSERT_TRUE(QFile::copy(target, outside.path() + QStringLiteral("/fishlog.txt")));
    ASSERT_TRUE(QFile::link(outside.path(), folder.abs(QStringLiteral("Users/Вася"))));
    EXPECT_FALSE(GameFunc::AppendFishLog(1500, QStringLiteral("Река Ока"), QStringLiteral("Щука"),
                                         QStringLiteral("Червь"), 4));
    // The outside log keeps its size, so nothing was appended through the linked folder.
    EXPECT_EQ(QFileInfo(outside.path() + QStringLiteral("/fishlog.txt")).size(), theirs.size());
    EXPECT_EQ(sw::ReadFishStatistics().Species.size(), 1);
}

TEST_F(FishLog, AFullDiskLeavesNoHalfLineInTheLog) {
    // Twenty identical valid lines give a known starting size.
    const QByteArray old = QByteArray("Ерш:Река Ока:03.02.2026:90:Червь:0\r\n").repeated(20);
    folder.writeBytes(log, old);
    // The limit cuts the new line in its middle, or takes none of it.
    for (const qint64 limit : {old.size() + 10, old.size()}) {
        SCOPED_TRACE(limit);
        // The child writes under the byte limit; exit 0 means the append reported its failure, and
        // the log must still equal the old bytes exactly.
        EXPECT_EQ(sw::test::runChildTask(QStringLiteral("fishlog-under-a-limit"), {folder.path()}, limit), 0);
        QFile f(folder.abs(log));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), old);
    }
}

}  // namespace
}  // namespace catchtest
