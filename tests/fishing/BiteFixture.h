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
        auto& g = sw::gs();
        sw::test::useNumberedTexts(200);
        g.BiteRarity = 18;
        g.GameHour = 12;
        g.BaseName = QStringLiteral("Домашний пруд");
        g.LocationKey = QStringLiteral("home:loc1");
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
        auto& g = sw::gs();
        g.CurrentMap.LocDimensionY = rows;
        g.CurrentMap.LocDimensionX = cols;
        g.DepthGrid.reset(rows, cols);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c) g.DepthGrid.at(r, c).Depth = depth;
    }

    // Species 1 both as master entry and as location copy, filling the whole lottery.
    static void addSpecies() {
        auto& g = sw::gs();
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

        g.FishSpecies = {ClassFish{}, f};
        g.SpeciesTables = {SpeciesPrefs{}, prefs};
        g.FishSpeciesCount = 1;
        g.SpeciesLookup.insert(QStringLiteral("testfish"), 1);

        ClassFish copy = f;
        copy.FishPercent = 100;
        g.LocationFish = {ClassFish{}, copy};
        g.LocationTables = {SpeciesPrefs{}, prefs};
        g.LocationFishCount = 1;
        g.FishLottery.fill(1);
        g.FishLottery[0] = 0;
        // The test species is not in the shipped check table.
        g.NewSpeciesOption = QStringLiteral("new=yes");
    }

    // Rod 1 in slot 1 on a float rig with a worm, cast into section (3, 3).
    static void addRod() {
        auto& g = sw::gs();
        ClassProfit worm;
        worm.ProfitImya = QStringLiteral("червь");
        worm.ProfitSysName = QStringLiteral("cherv");
        worm.ProfitKolvo = 10;
        worm.ProfitType = QStringLiteral("profit");
        worm.ProfitSN = 11;
        worm.ProfitFishName = QStringLiteral("profit S");
        worm.ProfitSubType = QStringLiteral("bio");
        g.Profits = {ClassProfit{}, worm};
        g.ProfitCount = 1;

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
        g.Spins.resize(2);
        g.Spins[1] = rod;
        g.SpinCount = 1;
        g.CurSpin = 1;
        g.SpeenPic[1].Tag = 1;
    }

    static ClassSpin& rod() { return sw::gs().Spins[1]; }
    static ClassFish& fish() { return sw::gs().LocationFish[1]; }
    static SpeciesPrefs& prefs() { return sw::gs().LocationTables[1]; }

    sw::test::ScopedRecordingUi ui;
};

}  // namespace bites
