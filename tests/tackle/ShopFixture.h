/*
 * Sets up a fresh game state with numbered texts, a local market and location, a recording screen
 * and a scripted random source for the shop, resale and rod set-up tests. SetUp resets the shared
 * state before each test, and TearDown puts back a seeded random source and resets the state
 * again. The static helpers write straight into the shared catalogue and tackle state through
 * OwnedTackle, so a test can call them in any order after SetUp. Owned items land from slot 1 up,
 * and the helpers return that slot for use with rod().
 */
#pragma once
// A fresh game state with numbered texts "T<n>", a base at market and equipment quality 100 %,
// a location of 12 sections between x 50 and 600, a recording screen and a scripted random
// source; helpers that add catalogue rows and owned tackle.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Random.h"
#include "records/ClassProfit.h"
#include "state/GameState.h"
#include "support/TestSupport.h"
#include "tackle/OwnedTackle.h"

namespace shop_test {

class ShopTest : public ::testing::Test {
public:
    // Resetting first means no state from an earlier test reaches this one; the fixed numbers
    // below are what the tests' expected totals are worked out from.
    void SetUp() override {
        sw::resetGameState();
        auto& tackle = sw::tackleState();
        auto& map = sw::mapState();
        auto& catalog = sw::catalogState();
        sw::test::useNumberedTexts(460);
        // Slot 0 gets a name of its own; owned rods are appended from slot 1 up, so it never shows
        // in a listing.
        tackle.Spins[0].SpName = QStringLiteral("zero");
        // The 150 starting money is the base of the expected balances, for example 150 + 62 = 212
        // after the rod sale.
        sw::setMoney(150.0);
        map.CurrentMap.MapMarketPrice = 100;
        map.CurrentMap.MapEQuality = 100;
        map.CurrentMap.LocMinLeft = 50;
        map.CurrentMap.LocMaxLeft = 600;
        map.CurrentMap.LocDimensionX = 12;
        // Slot 0 is left empty and slots 1 to 6 get bases priced at 8. They are listed under
        // "prof" after the baits, for example as "t127 Base1".
        catalog.PrikormkaCatalog.assign(7, sw::CatalogPrikormka{});
        const char* const bases[] = {"grechka", "oves", "manka", "zhmyh", "psheno", "otrubi"};
        for (int k = 1; k <= 6; ++k)
            catalog.PrikormkaCatalog[k] = {QStringLiteral("Base%1").arg(k), QString::fromLatin1(bases[k - 1]),
                                           8};
        // A serial per draw: 10000000 + Int(draw x 99999999).
        std::vector<double> draws;
        // The first draw, 0.001, gives 10000000 + Int(99999.999) = 10099999, and each later draw
        // gives a larger serial.
        for (int i = 1; i <= 200; ++i) draws.push_back(i / 1000.0);
        sw::setRandomSource(std::make_unique<sw::ScriptedRandom>(draws));
    }
    void TearDown() override {
        // The scripted source is replaced so that a later test does not go on using these draws.
        sw::setRandomSource(std::make_unique<sw::SeededRandom>());
        sw::resetGameState();
    }

    static void addRodRow(const QString& name, int price, int load) {
        auto& g = sw::catalogState();
        // Each add*Row helper appends to a catalogue array through OwnedTackle::Append, which also
        // advances the matching count.
        OwnedTackle::Append(g.RodCatalog, g.RodCatalogCount, sw::CatalogRod{name, price, load});
    }
    static void addLineRow(int strength, int price, int length) {
        auto& g = sw::catalogState();
        OwnedTackle::Append(g.LineCatalog, g.LineCatalogCount, sw::CatalogLine{strength, price, length});
    }
    static void addHookRow(const QString& name, int price, int quality, int pieces) {
        auto& g = sw::catalogState();
        OwnedTackle::Append(g.HookCatalog, g.HookCatalogCount, sw::CatalogHook{name, price, quality, pieces});
    }
    static void addReelRow(const QString& name, int price, int quality, int shown, int resource) {
        auto& g = sw::catalogState();
        // The fourth reel field is always 7 here; the tests vary only the name, price, quality,
        // shown value and resource.
        OwnedTackle::Append(g.ReelCatalog, g.ReelCatalogCount,
                            sw::CatalogReel{name, price, quality, 7, shown, resource});
    }
    static void addProfitRow(const QString& name, const QString& sys, const QString& type, int price) {
        auto& g = sw::catalogState();
        ClassProfit p;
        p.ProfitImya = name;
        p.ProfitSysName = sys;
        // Every profit row has a quantity of 20 and a quality of 50. A bought bait is expected to
        // keep the 20.
        p.ProfitKolvo = 20;
        p.ProfitCena = price;
        p.ProfitQuality = 50;
        p.ProfitType = type;
        p.ProfitSubType = QStringLiteral("bio");
        OwnedTackle::Append(g.ProfitCatalog, g.ProfitCatalogCount, p);
    }
    static void addAromatRow(const QString& name, int price) {
        auto& g = sw::catalogState();
        OwnedTackle::Append(g.AromatCatalog, g.AromatCatalogCount, sw::CatalogAromat{name, QStringLiteral("ar"), price, 5});
    }

    // Owned tackle with chosen serials.
    static int ownRod(const QString& name = QStringLiteral("rod")) {
        auto& g = sw::tackleState();
        ClassSpin r;
        r.SpName = name;
        r.SpWeight = 1500;
        // The serial is 900 plus the count before appending, so the first rod gets 900 and the
        // second 901.
        r.SpSN = 900 + g.SpinCount;
        // The slot that Append returns is what tests hand to rod() and assign to CurSpin.
        return OwnedTackle::Append(g.Spins, g.SpinCount, r);
    }
    static int ownLine(int serial, int length = 100) {
        return OwnedTackle::AppendLine(sw::OwnedLine{3, 10, length, serial});
    }
    static int ownHook(int serial, const QString& name = QStringLiteral("hook12")) {
        return OwnedTackle::AppendHook(sw::OwnedHook{name, 4, 30, 10, serial});
    }
    static int ownReel(int serial, const QString& name = QStringLiteral("neva")) {
        return OwnedTackle::AppendReel(sw::OwnedReel{name, 25, 20, 7, 1, serial, 0, 300});
    }
    static int ownProfit(int serial, const QString& type = QStringLiteral("profit"),
                         const QString& name = QStringLiteral("Червь"), const QString& sys = QStringLiteral("cherv"),
                         const QString& size = QStringLiteral("S")) {
        ClassProfit scratch;
        // AddProfit is called on a scratch object, yet the result is read from the tackle state's
        // ProfitCount and taken as the new bait's slot.
        scratch.AddProfit(name, sys, 20, 5, 50, type, serial, size, QStringLiteral("bio"));
        return sw::tackleState().ProfitCount;
    }
    // This returns a reference into the shared tackle state, so a write through it changes what
    // the code under test reads.
    static ClassSpin& rod(int k) { return sw::tackleState().Spins[static_cast<std::size_t>(k)]; }

    // This records dialogs and sounds in place of showing them, and the tests count and read them
    // through ui->.
    sw::test::ScopedRecordingUi ui;
};

}  // namespace shop_test
