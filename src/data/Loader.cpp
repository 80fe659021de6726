#include "data/LoadResurse.h"
#include "data/SetLanguage.h"
#include "data/SpeciesLoader.h"
#include "state/GameState.h"

namespace LoadResurse {
namespace {
void run(const std::function<void()>& step) {
    if (step) step();
}
}  // namespace

void SetStartDefaults() {
    auto& g = sw::gs();
    g.GameHour = 12;
    // Rods, the base model and the groundbait bases join here with their subsystems.
    g.Money = 150.0;
    g.KeyPodsechka = 13;
    g.KeyProvodka = 71;
    g.KeyPodtyazhka = 72;
    g.KeyPodsak = 70;
    g.KeyPrikormka = 111;
    g.KeyEchoSounder = 101;
    g.WeekDayName = QStringLiteral("Воскресенье");
    g.MapFolder = QStringLiteral("home");
    g.Alcohol = 1;
    g.Satiety = 70;
    g.RankTitles = QStringList{
        QString(), QStringLiteral("Рядовой"), QStringLiteral("Ефрейтор"), QStringLiteral("Младший сержант"),
        QStringLiteral("Сержант"), QStringLiteral("Старший сержант"), QStringLiteral("Старшина"),
        QStringLiteral("Прапорщик"), QStringLiteral("Старший прапорщик"), QStringLiteral("Младший лейтенант"),
        QStringLiteral("Лейтенант"), QStringLiteral("Старший лейтенант"), QStringLiteral("Капитан"),
        QStringLiteral("Майор"), QStringLiteral("Подполковник"), QStringLiteral("Полковник"),
        QStringLiteral("Генерал-Майор"), QStringLiteral("Генерал-Лейтенант"), QStringLiteral("Генерал-Полковник"),
        QStringLiteral("Генерал армии"), QStringLiteral("Маршал")};
}

void LoadAllResources(const ScreenSteps& screens) {
    auto& g = sw::gs();
    ReadConfigFile();                    // 1
    ReadLanguageFile(g.LanguageName);    // 2
    run(screens.loadInterfacePictures);  // 3
    ReadSetbitFile();                    // 4
    run(screens.loadSpinAnimation);      // 10
    LoadFishSpecies();                   // 11
    SetLanguage::ApplyLanguage();        // 16
    run(screens.applyLanguage);
    SetStartDefaults();                  // 17
    run(screens.startClock);             // 29
}

}  // namespace LoadResurse
