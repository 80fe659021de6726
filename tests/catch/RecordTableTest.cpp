// The records table: updates after a catch and the window's rows.
#include <QDir>
#include <QFileInfo>

#include "CatchFixture.h"
#include "catch/RecordTable.h"
#include "catch/Records.h"
#include "platform/Paths.h"
#include "state/PlayerState.h"

namespace catchtest {
namespace {

// In a process whose writes stop at a size limit: a catch beats every line of the table in
// the program folder args[0]. Exit 0 when the update reported its failure, 1 when it claimed
// success.
int updateUnderALimit(const QStringList& args) {
    // This runs in a child process. It points the program at the folder given as args[0], and its
    // 100000 g catch beats every line, the heaviest of which is 299.
    sw::setProgramFolder(args.value(0));
    sw::playerState().ProfileName = QStringLiteral("Вася");
    return GameFunc::UpdateRecordTable(100000, QStringLiteral("Лещ")) ? 1 : 0;
}
// Registers the child task under the name that runChildTask starts below.
SW_CHILD_TASK(QStringLiteral("records-under-a-limit"), updateUnderALimit);

class RecordTable : public CatchFixture {
protected:
    // The table path is relative to the temporary program folder.
    const QString table = QStringLiteral("Data/TabRecords.cfg");
    void writeTable(const QStringList& lines) { folder.write(table, lines); }
    QString read() { return fileText(table); }
};

// An equal weight replaces the holder, while a lighter one changes nothing. Species match
// regardless of letter case, and the line is rewritten with the caller's spelling and CRLF
// endings.
TEST_F(RecordTable, TiesGoToTheNewerCatchAndLighterCatchesLeaveTheFileUntouched) {
    writeTable({QStringLiteral("Окунь:0:none"), QStringLiteral("щука:2500:Петя")});
    // The modification time is set to a fixed past moment, so an unchanged time shows the file was
    // not rewritten.
    const QDateTime stamp = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
    QFile f(folder.abs(table));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    f.close();

    EXPECT_FALSE(GameFunc::UpdateRecordTable(2499, QStringLiteral("Щука")));
    EXPECT_EQ(QFileInfo(folder.abs(table)).lastModified(), stamp);  // not rewritten

    EXPECT_TRUE(GameFunc::UpdateRecordTable(2500, QStringLiteral("Щука")));
    EXPECT_EQ(read(), QStringLiteral("Окунь:0:none\r\nЩука:2500:Вася\r\n"));

    EXPECT_TRUE(GameFunc::UpdateRecordTable(150, QStringLiteral("Окунь")));
    EXPECT_EQ(read(), QStringLiteral("Окунь:150:Вася\r\nЩука:2500:Вася\r\n"));
}

// Every matching line lighter than 1000 is replaced, while the 1200 line stays. The line without
// fields and the empty line are kept as written.
TEST_F(RecordTable, EveryLineTheCatchBeatsIsReplacedAndBadLinesAreKeptAsTheyAre) {
    writeTable({QStringLiteral("Лещ:800:А"), QStringLiteral("без поля"), QStringLiteral("Лещ:1200:Б"),
                QString(), QStringLiteral("Лещ:700:В")});
    EXPECT_TRUE(GameFunc::UpdateRecordTable(1000, QStringLiteral("Лещ")));
    EXPECT_EQ(read(), QStringLiteral("Лещ:1000:Вася\r\nбез поля\r\nЛещ:1200:Б\r\n\r\nЛещ:1000:Вася\r\n"));
}

// A species with no line, or a missing table, returns false. A missing table also yields no window
// rows.
TEST_F(RecordTable, ASpeciesWithoutALineOrAMissingTableGainsNothing) {
    writeTable({QStringLiteral("Окунь:0:none")});
    EXPECT_FALSE(GameFunc::UpdateRecordTable(500, QStringLiteral("Язь")));
    EXPECT_EQ(read(), QStringLiteral("Окунь:0:none\r\n"));

    QFile::remove(folder.abs(table));
    EXPECT_FALSE(GameFunc::UpdateRecordTable(500, QStringLiteral("Язь")));
    EXPECT_TRUE(GameFunc::RecordTableRows().isEmpty());
    // The start-up line creates the table.
    GameFunc::EnsureRecordLine(QStringLiteral("Язь"));
    // The line created by EnsureRecordLine reads 0, so the 500 g catch beats it.
    EXPECT_TRUE(GameFunc::UpdateRecordTable(500, QStringLiteral("Язь")));
    EXPECT_EQ(read(), QStringLiteral("Язь:500:Вася\r\n"));
}

// Grams are shown as stored. Kilograms use the shortest form: 1250 → 1.25 and 20000 → 20.
// Malformed lines produce no row.
TEST_F(RecordTable, WindowRowsShowGramsAsStoredAndKilogramsShortest) {
    writeTable({QStringLiteral("Окунь:0:none"), QStringLiteral("Щука:1250:Вася"), QStringLiteral("плохая строка"),
                QStringLiteral("Сом:20000:Петя")});
    EXPECT_EQ(GameFunc::RecordTableRows(),
              (QStringList{QStringLiteral("Окунь :: 0\u00a0Г :: none"),
                           QStringLiteral("Щука :: ") + dec(QStringLiteral("1.25")) + QStringLiteral("\u00a0кг :: Вася"),
                           QStringLiteral("Сом :: 20\u00a0кг :: Петя")}));
}

TEST_F(RecordTable, AFullDiskLeavesTheTableAsItWas) {
    QStringList lines;
    for (int i = 0; i < 300; ++i) lines << QStringLiteral("Лещ:%1:Рыбак номер %1").arg(i);
    writeTable(lines);
    const QString before = read();
    // At each write limit in bytes, the child must report failure. The table must stay byte for
    // byte as before, with no second file left in Data.
    for (const qint64 limit : {0, 100, 4000}) {
        SCOPED_TRACE(limit);
        EXPECT_EQ(sw::test::runChildTask(QStringLiteral("records-under-a-limit"), {folder.path()}, limit), 0);
        EXPECT_EQ(read(), before);
        EXPECT_EQ(QDir(folder.abs(QStringLiteral("Data"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("TabRecords.cfg")});  // no temporary file left
    }
}

}  // namespace
}  // namespace catchtest
