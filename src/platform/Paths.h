#pragma once
// Paths in the game are written the Windows way ("\Data\Maps\home\map.cfg") in any letter
// case. They all live under the program folder; this resolver maps them onto real files
// without regard to case.
#include <QString>

namespace sw {

// The program folder: the executable's folder unless set (tests point it at a temp folder).
QString programFolder();
void setProgramFolder(const QString& folder);

// Absolute path of a program-relative path. Existing components are matched without regard
// to case; missing ones keep the spelling given (so the path can be created). A path with a
// "." or ".." component, or an empty component inside, resolves to the empty string: it
// could leave the program folder.
QString resolvePath(const QString& relative);

// True for a single file or folder name that is safe to put into a path: not empty, not
// "." or "..", no separator, no control character, no character Windows forbids.
bool isPlainName(const QString& name);

}  // namespace sw
