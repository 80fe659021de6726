// The start-up part of the records table: one line per species.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "catch/Records.h"
#include "platform/TextCodec.h"
#include "platform/TextFile.h"
#include "support/TestSupport.h"

using sw::test::TempProgramFolder;

namespace {

QByteArray tableBytes(const TempProgramFolder& f) {
    QFile file(f.abs(QStringLiteral("Data/TabRecords.cfg")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(RecordsTable, EnsureRecordLineAddsEachSpeciesOnce) {
    TempProgramFolder f;
    f.write(QStringLiteral("Data/TabRecords.cfg"), {"Окунь:1250:vasya", "лещ:0:none"});
    GameFunc::EnsureRecordLine(QStringLiteral("Щука"));
    GameFunc::EnsureRecordLine(QStringLiteral("ЛЕЩ"));    // letter case does not matter
    GameFunc::EnsureRecordLine(QStringLiteral("Окунь"));
    GameFunc::EnsureRecordLine(QStringLiteral("Щука"));   // a second start-up adds nothing
    EXPECT_EQ(tableBytes(f), sw::cp1251::encode(QStringLiteral("Окунь:1250:vasya\r\nлещ:0:none\r\nЩука:0:none\r\n")));
}

TEST(RecordsTable, AMissingTableIsCreated) {
    TempProgramFolder f;
    GameFunc::EnsureRecordLine(QStringLiteral("Карась"));
    EXPECT_EQ(tableBytes(f), sw::cp1251::encode(QStringLiteral("Карась:0:none\r\n")));
}

TEST(RecordsTable, MalformedLinesAreSkippedAndALastLineIsEnded) {
    TempProgramFolder f;
    // "Язь" alone has no ":" and so is no record line; the file does not end with a line break.
    f.writeBytes(QStringLiteral("Data/TabRecords.cfg"), sw::cp1251::encode(QStringLiteral("Язь\r\n\r\nЛинь:300:petya")));
    GameFunc::EnsureRecordLine(QStringLiteral("Язь"));
    GameFunc::EnsureRecordLine(QStringLiteral("Линь"));
    EXPECT_EQ(sw::splitLines(sw::readTextFile(QStringLiteral("\\Data\\TabRecords.cfg"))),
              (QStringList{"Язь", "", "Линь:300:petya", "Язь:0:none"}));
}

TEST(RecordsTable, SeveralSpeciesAtOnceGetTheSameLinesInOneWrite) {
    TempProgramFolder f;
    f.write(QStringLiteral("Data/TabRecords.cfg"), {"Окунь:1250:vasya", "лещ:0:none"});
    const QStringList names{"Щука", "ЛЕЩ", "Окунь", "щука", "Язь"};
    GameFunc::EnsureRecordLines(names);
    const QByteArray once = tableBytes(f);
    EXPECT_EQ(once, sw::cp1251::encode(QStringLiteral("Окунь:1250:vasya\r\nлещ:0:none\r\nЩука:0:none\r\nЯзь:0:none\r\n")));

    // One by one, as a single species is offered, the table comes out the same.
    TempProgramFolder g;
    g.write(QStringLiteral("Data/TabRecords.cfg"), {"Окунь:1250:vasya", "лещ:0:none"});
    for (const QString& n : names) GameFunc::EnsureRecordLine(n);
    EXPECT_EQ(tableBytes(g), once);

    // Nothing missing: the table is not written at all.
    const QDateTime before = QFileInfo(f.abs(QStringLiteral("Data/TabRecords.cfg"))).lastModified();
    QFile::setPermissions(f.abs(QStringLiteral("Data/TabRecords.cfg")), QFileDevice::ReadOwner);
    EXPECT_NO_THROW(GameFunc::EnsureRecordLines(names));
    EXPECT_EQ(QFileInfo(f.abs(QStringLiteral("Data/TabRecords.cfg"))).lastModified(), before);
}

}  // namespace
