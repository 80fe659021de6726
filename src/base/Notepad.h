#pragma once
// The player's notepad (a free text kept in the profile folder as "notepad.txt", Windows-1251,
// line breaks CR LF) and the mailbox (the HTML letters of the profile's mail folder).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace NotepadLogic {

// "\Users\<profile>\notepad.txt"; empty when the profile name cannot be part of a path.
QString FilePath();

// Reads the note for the window (line breaks as "\n"); a missing file is created empty. A
// file that exists but cannot be read (a link among them: the profile folder or the note
// itself is never followed) gives an empty text and marks the note unreadable, so that
// nothing is saved over it.
QString Load();
// Saves the window's text whole (written to a temporary file and renamed over the note).
// False when nothing was written: the note could not be read when it was opened, or the
// write failed. The player is told why.
bool Save(const QString& text);

}  // namespace NotepadLogic

namespace GameFunc {
// The fishing screen's notepad key: the note is read (sw::baseLifeState().NotepadText) and the notepad
// shown (sw::events().notepadOpened()).
void OpenNotepad();
}  // namespace GameFunc

namespace MailLogic {

struct Letter {
    QString Title;     // the file name up to its first "."
    QString FileName;  // the whole name, which the letter is opened by
};

// "\Mail\Users\<profile>\Messages"; empty when the profile name cannot be part of a path.
QString Folder();
// The letters of the folder ("*.html*" files), in name order. The mail folders and the letters
// are the player's own: a link among them is never listed nor followed.
std::vector<Letter> List();
// The absolute path of a letter of the folder; empty for a name that is not a plain file name
// of that folder, and for a link.
QString LetterPath(const QString& fileName);
// A file beside the letters (a letter, its picture) read whole, never through a link; empty
// when it cannot be read.
QByteArray ReadBesideLetter(const QString& path);
// The letter's HTML, decoded by its declared character set (Windows-1251 unless it declares
// UTF-8); empty when it cannot be read.
QString LetterHtml(const QString& fileName);

}  // namespace MailLogic
