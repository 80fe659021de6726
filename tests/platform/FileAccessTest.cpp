// The file layer never follows a symbolic link: writing, appending, reading and removing a
// name that is a link leave what it points at exactly as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include <sys/stat.h>

#include "platform/FileAccess.h"
#include "platform/FileWrite.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

using namespace sw;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A folder the game has no business in, with one file in it, and a folder of the game's
// where the links are planted.
class FileAccess : public ::testing::Test {
protected:
    FileAccess() {
        QFile f(outsideFile());
        f.open(QIODevice::WriteOnly);
        f.write("someone else's\n");
    }
    QString outsideFile() const { return outside.path() + QStringLiteral("/other.txt"); }
    QString at(const QString& name) const { return own.path() + u'/' + name; }
    // Everything below the outside folder, to compare before and after.
    QMap<QString, QString> outsideNow() const { return test::folderSnapshot(outside.path()); }

    QTemporaryDir outside, own;
};

struct Use {
    const char* name;
    // Uses the path the way one writer or reader does; gives the refusal's reason.
    std::function<QString(const QString& path)> run;
};

const Use kUses[] = {
    {"writeWholeFile", [](const QString& p) { return writeWholeFile(p, "new text").reason; }},
    {"appendToFile", [](const QString& p) { return appendToFile(p, "one more line\n").reason; }},
    {"readOwnFile",
     [](const QString& p) {
         const ReadOutcome r = readOwnFile(p, 1 << 20);
         return r.status == ReadOutcome::Refused ? r.reason : QStringLiteral("<read>");
     }},
};

TEST_F(FileAccess, ALinkIsRefusedByEveryWriterAndReaderAndItsTargetStaysAsItWas) {
    // A link to a file that exists, and one to a name that does not (a write through it
    // would make the file out there).
    const QString missing = outside.path() + QStringLiteral("/made.txt");
    for (const QString& target : {outsideFile(), missing}) {
        for (const Use& use : kUses) {
            SCOPED_TRACE(use.name + (u' ' + target).toStdString());
            const QString link = at(QStringLiteral("fishlog.txt"));
            QFile::remove(link);
            ASSERT_TRUE(QFile::link(target, link));
            const auto before = outsideNow();

            const QString reason = use.run(link);
            EXPECT_TRUE(reason.contains(QStringLiteral("«fishlog.txt» — ссылка"))) << reason.toStdString();
            EXPECT_TRUE(test::snapshotChanges(before, outsideNow()).isEmpty());
            EXPECT_EQ(bytesOf(outsideFile()), QByteArray("someone else's\n"));
            EXPECT_EQ(entryKind(link), EntryKind::Link);
            // Nothing else was left in the game's folder (no temporary file).
            EXPECT_EQ(QDir(own.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                      QStringList{QStringLiteral("fishlog.txt")});
        }
    }
}

TEST_F(FileAccess, WhatIsNoPlainFileIsRefusedWithoutWaiting) {
    // A pipe would hold a plain open until someone writes into it; a folder is no file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(at(QStringLiteral("pipe"))).constData(), 0600), 0);
    ASSERT_TRUE(QDir(own.path()).mkdir(QStringLiteral("folder")));
    for (const char* name : {"pipe", "folder"}) {
        for (const Use& use : kUses) {
            SCOPED_TRACE(std::string(use.name) + ' ' + name);
            EXPECT_FALSE(use.run(at(QString::fromLatin1(name))).isEmpty());
        }
    }
    EXPECT_EQ(entryKind(at(QStringLiteral("pipe"))), EntryKind::Other);
    EXPECT_EQ(entryKind(at(QStringLiteral("folder"))), EntryKind::Folder);
}

TEST_F(FileAccess, PlainFilesAreWrittenAppendedAndReadAsBefore) {
    const QString file = at(QStringLiteral("notepad.txt"));
    EXPECT_EQ(readOwnFile(file, 100).status, ReadOutcome::Missing);
    ASSERT_TRUE(writeWholeFile(file, "first"));
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    ASSERT_TRUE(writeWholeFile(file, "second"));
    ASSERT_TRUE(appendToFile(file, " and more"));
    const ReadOutcome r = readOwnFile(file, 100);
    EXPECT_EQ(r.status, ReadOutcome::Read);
    EXPECT_EQ(r.bytes, QByteArray("second and more"));
    // The replaced file keeps the permissions it was given.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(QDir(own.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("notepad.txt")});
    // A file above the limit is not read into memory.
    EXPECT_EQ(readOwnFile(file, 5).status, ReadOutcome::Refused);
}

TEST_F(FileAccess, RemovingATreeRemovesLinksInsideAsLinksAndRefusesALinkedRoot) {
    const QString staging = at(QStringLiteral(".save-new"));
    ASSERT_TRUE(QDir().mkpath(staging + QStringLiteral("/deep")));
    ASSERT_TRUE(QFile::link(outsideFile(), staging + QStringLiteral("/var.sav")));
    ASSERT_TRUE(QFile::link(outside.path(), staging + QStringLiteral("/deep/all")));
    ASSERT_TRUE(writeWholeFile(staging + QStringLiteral("/deep/ours"), "x"));
    const auto before = outsideNow();
    EXPECT_TRUE(removeTree(staging));
    EXPECT_EQ(entryKind(staging), EntryKind::Missing);
    EXPECT_TRUE(test::snapshotChanges(before, outsideNow()).isEmpty());

    // The staging folder itself a link to another folder: nothing of that folder goes.
    ASSERT_TRUE(QFile::link(outside.path(), staging));
    EXPECT_FALSE(removeTree(staging));
    EXPECT_EQ(entryKind(staging), EntryKind::Link);
    EXPECT_TRUE(test::snapshotChanges(before, outsideNow()).isEmpty());

    EXPECT_TRUE(removeTree(at(QStringLiteral("never-made"))));
}

TEST_F(FileAccess, AnOwnPathWithALinkOnTheWayIsRefusedBelowTheTrustedFolders) {
    test::TempProgramFolder folder;
    folder.mkdir(QStringLiteral("Users/Рыбак"));
    folder.mkdir(QStringLiteral("Mail/Users"));
    ASSERT_TRUE(QFile::link(outside.path(), folder.abs(QStringLiteral("Mail/Users/Рыбак"))));
    ASSERT_TRUE(QFile::link(outsideFile(), folder.abs(QStringLiteral("Users/Рыбак/notepad.txt"))));

    QString why;
    EXPECT_EQ(resolveOwnPath(QStringLiteral("\\users\\рыбак\\fishlog.txt"), 1, &why),
              folder.abs(QStringLiteral("Users/Рыбак/fishlog.txt")));
    EXPECT_TRUE(why.isEmpty());
    EXPECT_TRUE(resolveOwnPath(QStringLiteral("\\Users\\Рыбак\\notepad.txt"), 1, &why).isEmpty());
    EXPECT_TRUE(why.contains(QStringLiteral("«notepad.txt» — ссылка"))) << why.toStdString();
    EXPECT_TRUE(resolveOwnPath(QStringLiteral("\\Mail\\Users\\Рыбак\\Messages\\a.html"), 2, &why).isEmpty());
    EXPECT_TRUE(why.contains(QStringLiteral("«Рыбак» — ссылка"))) << why.toStdString();

    // The installation's own folders may be links (a game set up with its mail elsewhere).
    EXPECT_EQ(resolveOwnPath(QStringLiteral("\\Mail\\Users\\Рыбак"), 3, &why),
              folder.abs(QStringLiteral("Mail/Users/Рыбак")));
    // A path that could leave the program folder is no path, and no link was met.
    EXPECT_TRUE(resolveOwnPath(QStringLiteral("\\Users\\..\\x"), 1, &why).isEmpty());
    EXPECT_TRUE(why.isEmpty());
}

}  // namespace
