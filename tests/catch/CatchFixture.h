/*
 * Builds a shared world for the catch tests and puts the global services back afterwards. SetUp
 * fills the numbered texts and rank titles, names the player and the base, creates an empty catch
 * log in the profile folder, fixes the clock and routes program-end requests into endCodes.
 * TearDown restores the previous end handler, the system clock and a seeded random source. Tests
 * install their random values through script, build rod and keepnet fish with hook and keep, and
 * read files back with fileText.
 */
#pragma once
// A small world for the catch tests: a temporary program folder with a profile folder and a
// records table, numbered texts (with the units the rows use), a fixed clock, a recording
// screen and a recorder for the end of the program.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/TextCodec.h"
#include "profiles/ProgramEnd.h"
#include "records/HookedFish.h"
#include "state/ConfigState.h"
#include "state/KeepnetState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "support/Builders.h"
#include "support/TestSupport.h"

namespace catchtest {

class CatchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto& config = sw::configState();
        auto& player = sw::playerState();
        auto& map = sw::mapState();
        sw::test::useNumberedTexts(458);
        // A few texts get real words because expected rows compare them literally, such as the
        // weight units in the log statistics.
        config.Texts[32] = QStringLiteral("кг");
        config.Texts[95] = QStringLiteral("Г");
        config.Texts[243] = QStringLiteral("гр");
        config.Texts[323] = QStringLiteral("Червь");
        // Rank titles start with an empty entry, so R1 to R20 sit at indices 1 to 20.
        config.RankTitles = QStringList{QString()};
        for (int i = 1; i <= 20; ++i) config.RankTitles << QStringLiteral("R%1").arg(i);
        player.ProfileName = QStringLiteral("Вася");
        player.PlayerName = QStringLiteral("Вася");
        player.BaseName = QStringLiteral("Домашний пруд");
        map.LocationKey = QStringLiteral("home:loc3");
        map.LocationIndex = 3;
        player.ExperienceCheck = QStringLiteral("0");
        folder.mkdir(QStringLiteral("Users/Вася"));
        // The log starts out empty rather than missing; tests that need it missing remove it.
        folder.writeBytes(QStringLiteral("Users/Вася/fishlog.txt"), {});

        sw::setClock(std::make_unique<sw::FixedClock>(
            QDateTime(QDate(2026, 2, 3), QTime(9, 3, 7))));
        // Program-end requests are recorded in endCodes instead of reaching the previous handler,
        // which is kept for TearDown.
        previousEnd = sw::SetProgramEndHandler([this](int code) { endCodes.push_back(code); });
        sw::ClearProgramEndRequest();
    }

    void TearDown() override {
        sw::SetProgramEndHandler(previousEnd);
        sw::ClearProgramEndRequest();
        sw::setClock(std::make_unique<sw::SystemClock>());
        sw::setRandomSource(std::make_unique<sw::SeededRandom>(7));
    }

    // The returned pointer is owned by the installed random source and stays valid only until the
    // next setRandomSource, including the one in TearDown.
    sw::ScriptedRandom* script(std::vector<double> draws) {
        auto s = std::make_unique<sw::ScriptedRandom>(std::move(draws));
        auto* raw = s.get();
        sw::setRandomSource(std::move(s));
        return raw;
    }

    // A fish on rod slot `slot` as the bite leaves it, with consistent check values.
    static HookedFish& hook(int slot, const QString& name, const QString& sys, std::int32_t weight) {
        // Every field set here is the same for every fish, so only the name, species and weight
        // vary between tests.
        HookedFish& f = sw::test::hookFish(slot, name, sys, weight);
        f.Serial = 12345678;
        f.Status = 2;
        f.ExpPoints = 7;
        f.ExpRate = 50;
        f.Accuratnost = 10;
        f.Power = 5;
        f.Vinoslivost = 40;
        f.BaitKey = QStringLiteral("Червь_bio");
        f.Activity = 100090;
        f.PlaceCode = QStringLiteral("901256");
        return f;
    }

    // A keepnet entry as registration leaves it.
    static HookedFish& keep(const QString& caption, const QString& sys, std::int32_t weight) {
        auto& player = sw::playerState();
        auto& keepnet = sw::keepnetState();
        // A copy is taken from slot 0, so the keepnet entry does not change with the rod slot.
        // SpeciesName becomes the caption's first word, for example Щука from "Щука 1999 г".
        HookedFish f = hook(0, caption, sys, weight);
        f.SpeciesName = caption.section(u' ', 0, 0);
        f.Fresh = true;
        f.CatchDate = QStringLiteral("03.02.2026");
        f.CatchTime = QStringLiteral("070903");
        f.Location = QStringLiteral("home:loc3");
        f.Profile = player.ProfileName;
        // UlovCount stays one below UlovFish.size() because index 0 is a placeholder; the returned
        // reference can be invalidated by the next push.
        keepnet.UlovFish.push_back(f);
        ++keepnet.UlovCount;
        return keepnet.UlovFish.back();
    }

    // A decimal number as the system writes it ("1.25" or "1,25").
    static QString dec(const QString& plain) {
        // Always gives the comma form: 1.5 becomes 1,5.
        return QString(plain).replace(u'.', u',');
    }

    QString fileText(const QString& relative) const {
        QFile f(folder.abs(relative));
        // A file that cannot be opened reads as <missing>, so a comparison with expected text
        // fails rather than matching an empty file.
        if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing>");
        // Files are decoded as Windows-1251.
        return sw::cp1251::decode(f.readAll());
    }

    sw::test::TempProgramFolder folder;
    sw::test::ScopedRecordingUi ui;
    std::vector<int> endCodes;
    sw::ProgramEndHandler previousEnd;
};

}  // namespace catchtest
