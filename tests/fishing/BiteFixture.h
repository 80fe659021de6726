#pragma once
// A small fishing world for the bite tests: one location of a few sections with one species,
// one rod standing in slot 1 with a natural bait, and a scripted random source.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Random.h"
#include "state/GameState.h"
#include "support/TestSupport.h"

namespace bites {

class BiteFixture : public ::testing::Test {
protected:
    void SetUp() override {
        sw::resetGameState();
        auto& config = sw::configState();
        auto& player = sw::playerState();
        auto& map = sw::mapState();
        sw::test::useNumberedTexts(200);
        config.BiteRarity = 18;
        player.GameHour = 12;
        player.BaseName = QStringLiteral("Домашний пруд");
        map.LocationKey = QStringLiteral("home:loc1");
        makeGrid(5, 5, 200);
        addSpecies();
        addRod();
    }

    void TearDown() override {
        sw::setRandomSource(std::make_unique<sw::SeededRandom>(7));
        sw::resetGameState();
    }

    // Replays exactly these draws; returns the source so a test can count what was used.
    sw::ScriptedRandom* script(std::vector<double> draws) {
        auto s = std::make_unique<sw::ScriptedRandom>(std::move(draws));
        auto* raw = s.get();
        sw::setRandomSource(std::move(s));
        return raw;
    }

    // A location of rows x cols sections, every one `depth` cm deep.
    static void makeGrid(int rows, int cols, int depth) {
        auto& g = sw::mapState();
        g.CurrentMap.LocDimensionY = rows;
        g.CurrentMap.LocDimensionX = cols;
        g.DepthGrid.reset(rows, cols);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c) g.DepthGrid.at(r, c).Depth = depth;
    }

    // Species 1 both as master entry and as location copy, filling the whole lottery.
    static void addSpecies() {
        auto& fishState = sw::fishState();
        auto& map = sw::mapState();
        auto& config = sw::configState();
        ClassFish f;
        f.SysName = QStringLiteral("testfish");
        f.FishName = QStringLiteral("Тестовая рыба");
        f.FishMaxVes = 1000;
        f.FishMinVes = 100;
        f.FishMaxGlubina = 500;
        f.FishMinGlubina = 10;
        f.FishFavGlubinaTop = 100;
        f.FishFavGlubinaCen = 100;
        f.FishFavGlubinaBot = 100;
        f.FishFilter = 1;
        f.FishExperience = 7;
        f.FishExpRate = 50;
        f.FishStatus = 2;
        f.FishVinoslivost = 40;
        f.FishAccuratnost = 10;
        f.FishDayActive = 100;
        f.FishNightActive = 100;
        f.FishCena = 30;
        f.FishStavka = 100;
        f.FishProcOcenka = 300;
        f.FishPower = 5;

        SpeciesPrefs prefs;
        prefs.NasadkaList.push_back({QStringLiteral("червь"), 100, QStringLiteral("bio")});
        prefs.NasadkaList.push_back({QStringLiteral("blesna m"), 60, QStringLiteral("kolebalka")});
        prefs.NasadkaListCount = 2;
        prefs.PatternList << QStringLiteral("kival");
        prefs.PatternListCount = 1;
        prefs.OsnovaList << QStringLiteral("гречка");
        prefs.OsnovaListCount = 1;
        prefs.AromatList << QStringLiteral("анис");
        prefs.AromatListCount = 1;

        fishState.FishSpecies = {ClassFish{}, f};
        fishState.SpeciesTables = {SpeciesPrefs{}, prefs};
        fishState.FishSpeciesCount = 1;
        fishState.SpeciesLookup.insert(QStringLiteral("testfish"), 1);

        ClassFish copy = f;
        copy.FishPercent = 100;
        map.LocationFish = {ClassFish{}, copy};
        map.LocationTables = {SpeciesPrefs{}, prefs};
        map.LocationFishCount = 1;
        map.FishLottery.fill(1);
        map.FishLottery[0] = 0;
        // The test species is not in the shipped check table.
        config.NewSpeciesOption = QStringLiteral("new=yes");
    }

    // Rod 1 in slot 1 on a float rig with a worm, cast into section (3, 3).
    static void addRod() {
        auto& tackle = sw::tackleState();
        auto& scene = sw::sceneModel();
        ClassProfit worm;
        worm.ProfitImya = QStringLiteral("червь");
        worm.ProfitSysName = QStringLiteral("cherv");
        worm.ProfitKolvo = 10;
        worm.ProfitType = QStringLiteral("profit");
        worm.ProfitSN = 11;
        worm.ProfitFishName = QStringLiteral("profit S");
        worm.ProfitSubType = QStringLiteral("bio");
        tackle.Profits = {ClassProfit{}, worm};
        tackle.ProfitCount = 1;

        ClassSpin rod;
        rod.SpName = QStringLiteral("Удочка");
        rod.SpProfit = 11;
        rod.IndexProfit = 1;
        rod.Gruzilo = QStringLiteral("poplavok");
        rod.SpPoplEnabled = true;
        rod.SpPoplWeight = 190;
        rod.GlubinaNasadki = 200;
        rod.SpCurSecX = 3;
        rod.SpCurSecY = 3;
        rod.SpPoplX = 300;
        rod.SpPoplY = 200;
        rod.SpPoplHeight = 13;
        rod.SpScenePicIndex = 1;
        rod.SpInWater = true;
        rod.SpeenReset = true;
        tackle.Spins.resize(2);
        tackle.Spins[1] = rod;
        tackle.SpinCount = 1;
        tackle.CurSpin = 1;
        scene.SpeenPic[1].Tag = 1;
    }

    static ClassSpin& rod() { return sw::tackleState().Spins[1]; }
    static ClassFish& fish() { return sw::mapState().LocationFish[1]; }
    static SpeciesPrefs& prefs() { return sw::mapState().LocationTables[1]; }

    sw::test::ScopedRecordingUi ui;
};

}  // namespace bites
