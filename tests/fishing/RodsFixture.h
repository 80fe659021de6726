#pragma once
// A fresh game state with a small location (600 x 300 px of water, 12 x 12 sections of
// 120 cm), numbered texts "T<n>", a recording screen and a scripted random source.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fishing/ClassSpin.h"
#include "platform/Random.h"
#include "records/ClassProfit.h"
#include "records/SceneModel.h"
#include "state/GameState.h"
#include "support/Builders.h"
#include "support/TestSupport.h"
#include "tackle/OwnedTackle.h"

namespace rods_test {

class RodsTest : public ::testing::Test {
protected:
    void SetUp() override {
        sw::resetGameState();
        auto& tackle = sw::tackleState();
        auto& map = sw::mapState();
        sw::test::useNumberedTexts(400);
        tackle.Spins[0].SpName = QStringLiteral("zero");
        auto& m = map.CurrentMap;
        m.LocMinLeft = 20;
        m.LocMaxLeft = 620;
        m.LocMaxTop = 100;
        m.LocMinTop = 400;
        m.LocDimensionX = 12;
        m.LocDimensionY = 12;
        map.DepthGrid.reset(12, 12);
        for (int r = 1; r <= 12; ++r)
            for (int c = 1; c <= 12; ++c) map.DepthGrid.at(r, c).Depth = 120;
        map.BiteRollTicks = 0;  // no bite rolls unless a test asks for them
        script({});
    }
    void TearDown() override {
        sw::setRandomSource(std::make_unique<sw::SeededRandom>());
        sw::resetGameState();
    }

    // The next draws of the game's generator (reseeds are ignored).
    void script(std::vector<double> draws) {
        sw::setRandomSource(std::make_unique<sw::ScriptedRandom>(std::move(draws)));
    }

    // A rod with its own line (strength kg, 100 m), hook pack, reel and a stack of `kolvo`
    // units of `type` ("profit" or a lure kind). Returns its index.
    int addRod(const QString& type = QStringLiteral("profit"), int kolvo = 10, int strength = 50,
               int reelQuality = 100, int hookQuality = 100, int hookPieces = 5) {
        return sw::test::addRod({type, kolvo, strength, reelQuality, hookQuality, hookPieces});
    }

    // Puts rod `idx` into slot `slot` as the inventory does.
    void putInSlot(int idx, int slot) {
        auto& scene = sw::sceneModel();
        auto& tackle = sw::tackleState();
        scene.SpeenPic[static_cast<std::size_t>(slot)].Tag = idx;
        scene.SpeenPic[static_cast<std::size_t>(slot)].Visible = true;
        scene.SpeenPic[static_cast<std::size_t>(slot)].Left =
            sw::SceneModel::SlotDesignLeft[static_cast<std::size_t>(slot)];
        scene.Popl[static_cast<std::size_t>(slot)].Visible = true;
        rod(idx).SpInWater = true;
        ++tackle.SpinsInWater;
        GameFunc::RebindSceneRods();
        rod(idx).SpeenBroken = false;
    }

    // Rod `idx` hooked a fish of `weight` g on its slot, floating at (x, y).
    void hookFish(int idx, int weight, int x = 300, int y = 200, double endurance = 1000.0) {
        auto& bite = sw::biteState();
        auto& scene = sw::sceneModel();
        ClassSpin& r = rod(idx);
        r.FishInHOOK = true;
        r.SpeenReset = true;
        r.SpPoplX = x;
        r.SpPoplY = y;
        auto& f = bite.HookedFishSlots[static_cast<std::size_t>(r.SpScenePicIndex)];
        f.Weight = weight;
        f.Vinoslivost = endurance;
        f.Accuratnost = 50;
        scene.Popl[static_cast<std::size_t>(r.SpScenePicIndex)].Left = x;
        scene.Popl[static_cast<std::size_t>(r.SpScenePicIndex)].Top = y;
    }

    int played(const QString& name) { return sw::test::played(*ui, name); }

    static ClassSpin& rod(int i) { return sw::tackleState().Spins[static_cast<std::size_t>(i)]; }

    sw::test::ScopedRecordingUi ui;
};

}  // namespace rods_test
