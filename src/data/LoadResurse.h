#pragma once
// The start-up loader and the readers of the configuration and language files. The readers
// of catalogues, species, regions and bases declare their LoadResurse procedures in their
// own headers; LoadAllResources runs every step in its fixed order.
#include <QString>
#include <functional>

namespace LoadResurse {

void ReadConfigFile();
void ReadLanguageFile(const QString& language);
void ReadSetbitFile();
void SetStartDefaults();

// What the loader needs of the screens: the steps that put pictures and texts on them and
// start the game clock. The start form supplies them; tests may leave any of them empty.
struct ScreenSteps {
    std::function<void()> loadInterfacePictures;  // step 3
    std::function<void()> loadSpinAnimation;      // step 10
    std::function<void()> applyLanguage;          // step 16 (after SetLanguage::ApplyLanguage)
    std::function<void()> startClock;             // step 29
};

// Runs every loader step in order. A reader's sw::DataError ends the loading there.
void LoadAllResources(const ScreenSteps& screens = {});

}  // namespace LoadResurse
