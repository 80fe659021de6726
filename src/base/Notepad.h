#pragma once
// The player's notepad (a free text kept in the profile folder as "notepad.txt", Windows-1251,
// line breaks CR LF) and the mailbox (the HTML letters of the profile's mail folder).
#include <QString>
#include <QStringList>
#include <vector>

namespace NotepadLogic {

// "\Users\<profile>\notepad.txt"; empty when the profile name cannot be part of a path.
QString FilePath();

// Reads the note for the window (line breaks as "\n"); a missing file is created empty. A
// file that exists but cannot be read gives an empty text and marks the note unreadable, so
// that nothing is saved over it.
QString Load();
// Saves the window's text whole (written to a temporary file and renamed over the note).
// False when nothing was written: the note could not be read when it was opened, or the
// write failed. The player is told.
bool Save(const QString& text);

}  // namespace NotepadLogic

namespace GameFunc {
// The fishing screen's notepad key: the note is read (gs().NotepadText) and the notepad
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
// The letters of the folder ("*.html*" files), in name order.
std::vector<Letter> List();
// The absolute path of a letter of the folder; empty for a name that is not a plain file name
// of that folder.
QString LetterPath(const QString& fileName);
// The letter's HTML, decoded by its declared character set (Windows-1251 unless it declares
// UTF-8); empty when it cannot be read.
QString LetterHtml(const QString& fileName);

}  // namespace MailLogic
