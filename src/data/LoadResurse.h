#pragma once
// The readers of the configuration and language files. The readers of catalogues, species,
// regions and bases declare their LoadResurse procedures in their own headers; the loader
// (startup/Loader.h) runs every step in its fixed order.
#include <QString>

namespace LoadResurse {

void ReadConfigFile();
void ReadLanguageFile(const QString& language);
void ReadSetbitFile();

}  // namespace LoadResurse
