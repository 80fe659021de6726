#pragma once
// A fresh game state over the program folder the build made (so bases load as in the game),
// every language text "T<n>", a recording UI port, a scripted random source and two regions:
// rostov (home, veshenskaya at 1640 km, glubokaya) and moskva (pahra).
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QString>
#include <memory>

#include "platform/Paths.h"
#include "platform/Random.h"
#include "state/GameState.h"
#include "support/TestSupport.h"

namespace travel {

class TravelTest : public ::testing::Test {
protected:
    TravelTest() {
        previousFolder_ = sw::programFolder();
        sw::resetGameState();
        sw::test::useNumberedTexts(458);
        auto& world = sw::worldState();
        auto& player = sw::playerState();
        world.Regions = std::vector<sw::RegionEntry>(1);
        sw::RegionEntry rostov;
        rostov.SysName = QStringLiteral("rostov");
        rostov.Name = QStringLiteral("Ростовская область");
        rostov.Maps.push_back({QStringLiteral("Домашний пруд"), QStringLiteral("home"), 20, 4800, 3900,
                               QStringLiteral("Пруд за домом"), 5});
        rostov.Maps.push_back({QStringLiteral("Станица Вёшенская"), QStringLiteral("veshenskaya"), 1234, 2400, 1500,
                               QStringLiteral("Тихий Дон"), 1640});
        rostov.Maps.push_back({QStringLiteral("Река Глубокая"), QStringLiteral("glubokaya"), 70, 6600, 2100,
                               QStringLiteral("Ямы"), 400});
        rostov.MapCount = 3;
        sw::RegionEntry moskva;
        moskva.SysName = QStringLiteral("moskva");
        moskva.Name = QStringLiteral("Московская область");
        moskva.Maps.push_back({QStringLiteral("Река Пахра"), QStringLiteral("pahra"), 75, 3000, 3000,
                               QStringLiteral("Пахра"), 100});
        moskva.MapCount = 1;
        world.Regions.push_back(rostov);
        world.Regions.push_back(moskva);
        world.RegionCount = 2;
        player.MapFolder = QStringLiteral("home");
        player.PlayerName = QStringLiteral("Рыбак");
        previousRandom_ = sw::setRandomSource(std::make_unique<sw::SeededRandom>(3));
    }
    ~TravelTest() override {
        sw::setRandomSource(std::move(previousRandom_));
        sw::setProgramFolder(previousFolder_);
        sw::resetGameState();
    }

    // Bases load from the built program folder; without it the test is skipped.
    bool useBuiltGame() {
        const QString game = QStringLiteral(SW_GAME_DIR);
        if (!QFileInfo::exists(game + QStringLiteral("/Data/Maps/veshenskaya/map.cfg"))) return false;
        sw::setProgramFolder(game);
        return true;
    }
    // The next draws of the random source.
    void script(std::vector<double> draws) { sw::setRandomSource(std::make_unique<sw::ScriptedRandom>(std::move(draws))); }
    // Chooses base `map` of region `region` as the region window does.
    void choose(int region, int map) {
        sw::regionState().TripRegionIndex = region;
        sw::regionState().TripMapIndex = map;
    }
    QString lastDialog() { return ui_->dialogs.empty() ? QString() : ui_->dialogs.back().text; }

    sw::test::ScopedRecordingUi ui_;

private:
    QString previousFolder_;
    std::unique_ptr<sw::RandomSource> previousRandom_;
};

#define SW_NEEDS_BUILT_GAME() \
    if (!useBuiltGame()) GTEST_SKIP() << "the program folder has not been built (target gamedata)"

}  // namespace travel
