// The swdata build tool on a small gamedata folder: conversion, containers, the data check's
// veto, removal of outputs whose source is gone, and folding of folders spelt in two cases.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "data/Catalogs.h"
#include "data/Security.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "state/GameState.h"

using namespace sw;

namespace {

QString tool() { return QStringLiteral(SW_GAME_DIR "/../tools/swdata/swdata"); }

void put(const QString& file, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray get(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct SwdataRun {
    int code;
    QString output;
};

SwdataRun swdata(const QStringList& args) {
    QProcess p;
    p.start(tool(), args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

// Copies the real sources into a scratch folder, so a test can break one of them.
void copySources(const QString& to) {
    const QString from = QStringLiteral(SW_SOURCE_DIR "/gamedata");
    QDir src(from);
    QStringList stack{QString()};
    while (!stack.isEmpty()) {
        const QString rel = stack.takeLast();
        for (const QFileInfo& e : QDir(from + u'/' + rel).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            const QString r = rel.isEmpty() ? e.fileName() : rel + u'/' + e.fileName();
            if (r == u"art") continue;
            if (e.isDir()) stack << r;
            else put(to + u'/' + r, get(e.absoluteFilePath()));
        }
    }
}

}  // namespace

class SwdataTool : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo(tool()).isExecutable()) GTEST_SKIP() << "swdata is not built";
        copySources(src.path());
    }
    QTemporaryDir src, out;
};

TEST_F(SwdataTool, WritesPlainFilesInWindows1251AndScrambledOnesAsContainers) {
    const SwdataRun r = swdata({src.path(), out.path()});
    ASSERT_EQ(r.code, 0) << qPrintable(r.output);

    // A plain file: Windows-1251 with CR LF line ends.
    const QByteArray names = get(out.path() + QStringLiteral("/Data/names.cfg"));
    EXPECT_TRUE(names.startsWith(cp1251::encode(QStringLiteral("Старожил\r\n"))));
    // A catalogue: a digit container that the game's reader takes.
    const QString previous = programFolder();
    setProgramFolder(out.path());
    resetGameState();
    LoadResurse::ReadRodCatalog();
    EXPECT_EQ(catalogState().RodCatalog[1].Name, u"bambuk");
    setProgramFolder(previous);
    resetGameState();
    EXPECT_NE(get(out.path() + QStringLiteral("/Data/Dev/spn.cfg")).left(5), QByteArray("bambu"));
    // One folder for "Data" and "data"; the folders the game writes into exist.
    EXPECT_FALSE(QDir(out.path() + QStringLiteral("/data")).exists());
    EXPECT_TRUE(QFileInfo::exists(out.path() + QStringLiteral("/Data/regions/rostov.rgn")));
    setProgramFolder(out.path());
    for (const char* folder : {"\\Users", "\\Export", "\\Mail\\Users"})  // in whatever case the sources spell them
        EXPECT_TRUE(QDir(resolvePath(QLatin1String(folder))).exists()) << folder;
    setProgramFolder(previous);
}

TEST_F(SwdataTool, BrokenSourceFailsWithFileAndLineAndWritesNothing) {
    put(src.path() + QStringLiteral("/Data/Dev/hks.cfg"), QByteArray("hook14:5:20:10\nhook12:cheap:30:10\n!end\n"));
    const SwdataRun r = swdata({src.path(), out.path()});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.output.contains(src.path() + QStringLiteral("/Data/Dev/hks.cfg:2: "))) << qPrintable(r.output);
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

TEST_F(SwdataTool, RemovesWhatItWroteForASourceThatIsGone) {
    put(src.path() + QStringLiteral("/Data/Fish/extra.txt"), QByteArray("x\n"));
    ASSERT_EQ(swdata({src.path(), out.path()}).code, 0);
    ASSERT_TRUE(QFileInfo::exists(out.path() + QStringLiteral("/Data/Fish/extra.txt")));
    put(out.path() + QStringLiteral("/images/kept.jpg"), QByteArray("not ours"));
    QFile::remove(src.path() + QStringLiteral("/Data/Fish/extra.txt"));
    ASSERT_EQ(swdata({src.path(), out.path()}).code, 0);
    EXPECT_FALSE(QFileInfo::exists(out.path() + QStringLiteral("/Data/Fish/extra.txt")));
    EXPECT_TRUE(QFileInfo::exists(out.path() + QStringLiteral("/images/kept.jpg")));  // another step's file
}

TEST_F(SwdataTool, FoldsFoldersThatDifferOnlyInCase) {
    put(out.path() + QStringLiteral("/Data/regions/a.rgn"), QByteArray("A"));
    put(out.path() + QStringLiteral("/data/regions/a.jpg"), QByteArray("J"));
    put(out.path() + QStringLiteral("/data/Regions/b.jpg"), QByteArray("B"));
    put(out.path() + QStringLiteral("/sound/x.wav"), QByteArray("W"));
    const SwdataRun r = swdata({QStringLiteral("--fold-case"), out.path()});
    ASSERT_EQ(r.code, 0) << qPrintable(r.output);
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList{"Data", "sound"}));
    EXPECT_EQ(QDir(out.path() + QStringLiteral("/Data")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"regions"});
    EXPECT_EQ(QDir(out.path() + QStringLiteral("/Data/regions")).entryList(QDir::Files),
              (QStringList{"a.jpg", "a.rgn", "b.jpg"}));
}

// The records table ships with a line per species, so the first start writes nothing into the
// program folder; a table that is there keeps its records when the data are built again.
TEST_F(SwdataTool, RecordsTableHasALinePerSpeciesAndKeepsItsRecords) {
    ASSERT_EQ(swdata({src.path(), out.path()}).code, 0);
    const QString table = out.path() + QStringLiteral("/Data/TabRecords.cfg");
    QStringList lines = cp1251::decode(get(table)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), QDir(src.path() + QStringLiteral("/Data/Fish")).entryList({"*.fsh*"}, QDir::Files).size());
    EXPECT_TRUE(lines.contains(QStringLiteral("Окунь:0:none"))) << qPrintable(lines.join(u'\n'));

    lines.replace(lines.indexOf(QStringLiteral("Окунь:0:none")), QStringLiteral("Окунь:1250:Петя"));
    lines.removeAll(QStringLiteral("Лещ:0:none"));
    put(table, cp1251::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    ASSERT_EQ(swdata({src.path(), out.path()}).code, 0);
    const QStringList again = cp1251::decode(get(table)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_TRUE(again.contains(QStringLiteral("Окунь:1250:Петя")));
    EXPECT_FALSE(again.contains(QStringLiteral("Окунь:0:none")));
    EXPECT_EQ(again.last(), QStringLiteral("Лещ:0:none"));
    EXPECT_EQ(again.size(), lines.size() + 1);
}
