#pragma once
// Configuration and the numbered texts loaded at start-up.
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace sw {

struct ConfigState {
    QString LanguageName;
    // Interval of the fishing screen's ambient-sound timer in ms; 0 means it never fires.
    std::int32_t AmbientSoundInterval = 15000;
    QString ExportTag;
    QString NewSpeciesOption;
    std::int32_t BiteRarity = 0;

    // Texts[0] is the empty text; Texts[n] is text n. TextCount is the highest number loaded.
    QStringList Texts{QString()};
    std::int32_t TextCount = 0;

    // Captions put on screens at start-up, keyed "Screen.Control" ("Screen" alone for the
    // window caption). Screens read them when they are created.
    QHash<QString, QString> ScreenTexts;
    // Elements 1..28; element 0 unused.
    QStringList DrunkPhrases;
    // Elements 1..20; element 0 unused.
    QStringList RankTitles;
};

ConfigState& configState();

// Text n of the language file; DataError when the language file does not hold it.
QString Text(int n);

}  // namespace sw
