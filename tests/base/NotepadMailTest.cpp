// The notepad file (Windows-1251, CR LF) and the mailbox's letters.
#include "support/MainRoadFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "base/Notepad.h"
#include "platform/TextCodec.h"
#include "state/PlayerState.h"

namespace {

// Fixture that gives each test a profile named Рыбак with its Users folder already made, plus
// helpers that locate the profile's notepad file and read it back.
class NotepadMailTest : public mainroad::MainRoadTest {
protected:
    NotepadMailTest() {
        // NotepadLogic and MailLogic take their folder from this profile name, so it is set before
        // any of their calls; later tests change it only to steer those paths.
        sw::playerState().ProfileName = QStringLiteral("Рыбак");
        // Only the profile folder is made; notepad.txt is left absent so that the first Load is
        // what creates it.
        QDir().mkpath(folder.abs(QStringLiteral("Users/Рыбак")));
    }
    QString notePath() { return folder.abs(QStringLiteral("Users/Рыбак/notepad.txt")); }
    QByteArray noteBytes() {
        QFile f(notePath());
        // An unopenable note reads as the marker "<missing>", so an absent or unreadable file
        // never compares equal to an empty one (QByteArray()).
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

// Load on a missing note gives empty text and leaves a zero-byte file; saving an empty QString
// then succeeds and keeps the file at zero bytes.
TEST_F(NotepadMailTest, FirstOpeningCreatesAnEmptyNote) {
    EXPECT_TRUE(NotepadLogic::Load().isEmpty());
    ASSERT_TRUE(QFileInfo::exists(notePath()));
    EXPECT_EQ(QFileInfo(notePath()).size(), 0);
    EXPECT_TRUE(NotepadLogic::Save(QString()));
    EXPECT_EQ(QFileInfo(notePath()).size(), 0);
}

// Each LF becomes CR LF on disk and the whole is encoded in cp1251; Load turns the bytes back into
// the same LF text, and no dialog is shown.
TEST_F(NotepadMailTest, RoundTripInWindows1251) {
    const QString text = QStringLiteral("Ока: лещ на 2,5 кг\nЁрш — 50 г\n\nконец");
    // Load runs before Save, as it does when the notepad opens.
    NotepadLogic::Load();
    ASSERT_TRUE(NotepadLogic::Save(text));
    // Example: "кг\n" is stored as the cp1251 bytes of "кг" followed by 0x0D 0x0A.
    const QByteArray expected = sw::cp1251::encode(QStringLiteral("Ока: лещ на 2,5 кг\r\nЁрш — 50 г\r\n\r\nконец"));
    EXPECT_EQ(noteBytes(), expected);
    EXPECT_EQ(NotepadLogic::Load(), text);
    EXPECT_TRUE(ui->dialogs.empty());
}

TEST_F(NotepadMailTest, ANoteThatCannotBeReadIsNeverOverwritten) {
    // A folder where the note should be: nothing readable, and nothing may replace it.
    QDir().mkpath(notePath());
    QFile inside(notePath() + QStringLiteral("/keep"));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.close();
    // Load on a directory yields empty text instead of failing.
    EXPECT_TRUE(NotepadLogic::Load().isEmpty());
    // Save reports failure; the directory and the file inside it must survive, with exactly one
    // dialog titled "T75".
    EXPECT_FALSE(NotepadLogic::Save(QStringLiteral("новый текст")));
    EXPECT_TRUE(QFileInfo(notePath()).isDir());
    EXPECT_TRUE(QFileInfo::exists(notePath() + QStringLiteral("/keep")));
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(ui->dialogs[0].title, QStringLiteral("T75"));
}

// Load runs under the proper name, then the name is changed to step out of Users with "../"; Save
// must return false, show one dialog, and leave the real note as Load made it.
TEST_F(NotepadMailTest, AFailedSaveIsReported) {
    NotepadLogic::Load();
    sw::playerState().ProfileName = QStringLiteral("../Рыбак");
    EXPECT_FALSE(NotepadLogic::Save(QStringLiteral("текст")));
    EXPECT_EQ(ui->dialogs.size(), 1u);
    // Equal to QByteArray() only if the note exists and is empty; "<missing>" would mean Load
    // never created it.
    EXPECT_EQ(noteBytes(), QByteArray());
}

// The note is a symbolic link to a file outside the profile: Load gives empty text, Save fails
// with a dialog naming notepad.txt, the target keeps its bytes and the link itself stays.
TEST_F(NotepadMailTest, ANoteThatIsALinkIsNeitherShownNorSavedOver) {
    QTemporaryDir outside;
    const QString target = outside.path() + QStringLiteral("/.bashrc");
    QFile t(target);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("someone else's\n");
    t.close();
    ASSERT_TRUE(QFile::link(target, notePath()));

    EXPECT_TRUE(NotepadLogic::Load().isEmpty());
    EXPECT_FALSE(NotepadLogic::Save(QStringLiteral("мой текст")));
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_TRUE(ui->dialogs[0].text.startsWith(QStringLiteral("Не удалось сохранить блокнот: «notepad.txt» — ссылка")))
        << ui->dialogs[0].text.toStdString();
    // t was closed after writing, so it is reopened to compare the target's content.
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    EXPECT_EQ(t.readAll(), QByteArray("someone else's\n"));
    EXPECT_TRUE(QFileInfo(notePath()).isSymLink());

    // A link that leads nowhere yet: opening the notepad makes nothing out there.
    QFile::remove(notePath());
    // A dangling link: opening for writing through it would create its target, so the absence of
    // "made" shows neither Load nor Save wrote through it.
    ASSERT_TRUE(QFile::link(outside.path() + QStringLiteral("/made"), notePath()));
    EXPECT_TRUE(NotepadLogic::Load().isEmpty());
    EXPECT_FALSE(NotepadLogic::Save(QStringLiteral("мой текст")));
    EXPECT_FALSE(QFileInfo::exists(outside.path() + QStringLiteral("/made")));
}

// Letters come from Mail/Users/<profile>/Messages; a linked letter is skipped by List and refused
// by LetterPath, LetterHtml and ReadBesideLetter, and a linked Messages folder lists nothing.
TEST_F(NotepadMailTest, LettersAndMailFoldersThatAreLinksAreNeverListedNorRead) {
    QTemporaryDir outside;
    QFile secret(outside.path() + QStringLiteral("/passwd.html"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("root:x:0:0");
    secret.close();
    const QString dir = QStringLiteral("Mail/Users/Рыбак/Messages");
    folder.mkdir(dir);
    folder.writeBytes(dir + QStringLiteral("/от разработчика.html"), QByteArray("<html>hi</html>"));
    // link.html points at passwd.html outside the mail folder; only the plain letter may be
    // listed.
    ASSERT_TRUE(QFile::link(secret.fileName(), folder.abs(dir + QStringLiteral("/link.html"))));

    const auto letters = MailLogic::List();
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters[0].FileName, QStringLiteral("от разработчика.html"));
    EXPECT_TRUE(MailLogic::LetterPath(QStringLiteral("link.html")).isEmpty());
    EXPECT_TRUE(MailLogic::LetterHtml(QStringLiteral("link.html")).isEmpty());
    // A picture beside the letter that is a link is not read either.
    EXPECT_TRUE(MailLogic::ReadBesideLetter(folder.abs(dir + QStringLiteral("/link.html"))).isEmpty());

    // The message folder itself a link to another folder of letters: nothing is listed.
    ASSERT_TRUE(QDir(folder.abs(QStringLiteral("Mail/Users/Рыбак"))).rename(QStringLiteral("Messages"),
                                                                          QStringLiteral("old")));
    // With the real folder renamed away, Messages is a link to the outside folder, where
    // passwd.html could be found by name if the link were followed.
    ASSERT_TRUE(QFile::link(outside.path(), folder.abs(dir)));
    EXPECT_TRUE(MailLogic::List().empty());
    EXPECT_TRUE(MailLogic::LetterHtml(QStringLiteral("passwd.html")).isEmpty());
}

// Only .html files are listed, ordered by file name; a title keeps the name up to its first dot,
// so two letters can share a title and are told apart only by FileName.
TEST_F(NotepadMailTest, MailboxListsEveryLetterByItsWholeName) {
    const QString dir = QStringLiteral("Mail/Users/Рыбак/Messages");
    folder.mkdir(dir);
    folder.writeBytes(dir + QStringLiteral("/от разработчика.html"),
                      sw::cp1251::encode(QStringLiteral("<html><head><meta charset=windows-1251></head><body>Привет</body></html>")));
    folder.writeBytes(dir + QStringLiteral("/итоги.лето.html"), QByteArray("<html>1</html>"));
    folder.writeBytes(dir + QStringLiteral("/итоги.осень.html"), QByteArray("<html>2</html>"));
    folder.writeBytes(dir + QStringLiteral("/fon1.jpg"), QByteArray("jpg"));
    // UTF-8 bytes under a utf-8 meta; the decoded HTML must end with "Ёж".
    folder.writeBytes(dir + QStringLiteral("/utf.html"),
                      QStringLiteral("<meta charset=\"utf-8\">Ёж").toUtf8());
    const auto letters = MailLogic::List();
    QStringList titles, files;
    for (const auto& l : letters) {
        titles << l.Title;
        files << l.FileName;
    }
    EXPECT_EQ(titles, (QStringList{QStringLiteral("utf"), QStringLiteral("итоги"), QStringLiteral("итоги"),
                                   QStringLiteral("от разработчика")}));
    EXPECT_EQ(files, (QStringList{QStringLiteral("utf.html"), QStringLiteral("итоги.лето.html"),
                                  QStringLiteral("итоги.осень.html"), QStringLiteral("от разработчика.html")}));
    // files[2] is итоги.осень.html; reading by its whole name returns its own body, not the other
    // итоги letter.
    EXPECT_EQ(MailLogic::LetterHtml(files[2]), QStringLiteral("<html>2</html>"));
    EXPECT_TRUE(MailLogic::LetterHtml(files[3]).contains(QStringLiteral("Привет")));
    EXPECT_TRUE(MailLogic::LetterHtml(files[0]).endsWith(QStringLiteral("Ёж")));

    // A name never leads out of the player's mail folder.
    folder.writeBytes(QStringLiteral("Mail/Users/secret.html"), QByteArray("secret"));
    // secret.html lies just above the player's folder; a parent step, a bare "..", an empty name,
    // a subpath and a missing file must all give an empty path.
    for (const char* bad : {"../secret.html", "..", "", "a/b.html", "missing.html"})
        EXPECT_TRUE(MailLogic::LetterPath(QString::fromUtf8(bad)).isEmpty()) << bad;
}

// Without a Messages folder List is empty; with the profile name "..", Folder is empty and List
// stays empty.
TEST_F(NotepadMailTest, NoMailFolderNoLetters) {
    EXPECT_TRUE(MailLogic::List().empty());
    sw::playerState().ProfileName = QStringLiteral("..");
    EXPECT_TRUE(MailLogic::Folder().isEmpty());
    EXPECT_TRUE(MailLogic::List().empty());
}

}  // namespace
