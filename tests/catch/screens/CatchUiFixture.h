#pragma once
// The catch windows on a small world: a temporary program folder with a profile folder,
// numbered texts "T<n>" (with the units the rows use) and the captions made from them, a fixed
// clock, a recording screen for the game's messages, and every catch window hidden again
// after each test, with nothing of its showing left to arrive in the next.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "catch/Keepnet.h"
#include "catch/screens/CatchWidgets.h"
#include "catch/screens/FishOcenka.h"
#include "catch/screens/MyInfo.h"
#include "catch/screens/MyStatus.h"
#include "catch/screens/Otpravka.h"
#include "catch/screens/Statistica.h"
#include "catch/screens/TabRecord.h"
#include "catch/screens/TransOnOf.h"
#include "catch/screens/Ulov.h"
#include "catch/screens/frmSellAllFish.h"
#include "data/SetLanguage.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "records/HookedFish.h"
#include "state/CatchState.h"
#include "state/ConfigState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "support/Builders.h"
#include "support/TestSupport.h"

namespace catchui {

class CatchUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& config = sw::configState();
        auto& player = sw::playerState();
        auto& map = sw::mapState();
        sw::test::useNumberedTexts(460);
        config.Texts[32] = QStringLiteral("кг");
        config.Texts[95] = QStringLiteral("Г");
        config.Texts[243] = QStringLiteral("гр");
        config.RankTitles = QStringList{QString()};
        for (int i = 1; i <= 20; ++i) config.RankTitles << QStringLiteral("R%1").arg(i);
        SetLanguage::ApplyLanguage();
        player.ProfileName = QStringLiteral("Вася");
        player.PlayerName = player.ProfileName;
        player.BaseName = QStringLiteral("Домашний пруд");
        map.LocationKey = QStringLiteral("home:loc3");
        player.ExperienceCheck = QStringLiteral("0");
        folder.mkdir(QStringLiteral("Users/Вася"));
        folder.mkdir(QStringLiteral("Data"));
        folder.writeBytes(QStringLiteral("Data/TabRecords.cfg"), {});
        sw::setClock(std::make_unique<sw::FixedClock>(QDateTime(QDate(2026, 2, 3), QTime(9, 3, 7))));
        sw::setRandomSource(std::make_unique<sw::SeededRandom>(11));
    }

    void TearDown() override {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 &Ulov::instance(), &Otpravka::instance(), &TransOnOf::instance(), &FishOcenka::instance(),
                 &frmSellAllFish::instance(), &TabRecord::instance(), &Statistica::instance(),
                 &MyInfo::instance(), &MyStatus::instance()})
            w->hide();
        // The offscreen platform tells a window it is active only once the events run: a
        // window this test showed and never let them run for would otherwise be made active,
        // hidden as it is, in the middle of the next test, and take the keyboard from the
        // window that test opened (which then steps aside).
        QApplication::processEvents();
        sw::catchState().UlovWindow = {};
        sw::setClock(std::make_unique<sw::SystemClock>());
        sw::setRandomSource(std::make_unique<sw::SeededRandom>(7));
    }

    // A fish on rod slot `slot` as the bite leaves it, with consistent check values.
    static HookedFish& hook(int slot, const QString& name, const QString& sys, std::int32_t weight) {
        HookedFish& f = sw::test::hookFish(slot, name, sys, weight);
        f.ExpPoints = 1;
        f.ExpRate = 1000;
        return f;
    }

    // Lands the fish of slot 1 through the registration; true when it went into the keepnet.
    static bool land(const QString& name, const QString& sys, std::int32_t weight) {
        hook(1, name, sys, weight);
        return GameFunc::RegisterCatch(1);
    }

    static QStringList rows(const QListWidget* list) {
        QStringList r;
        for (int i = 0; i < list->count(); ++i) r << list->item(i)->text();
        return r;
    }

    // The pointer moving over `w` (sent straight to it: where the pointer is on the test
    // screen depends on the windows the other tests left).
    static void hoverOver(QWidget* w, QPoint at = QPoint(-1, -1)) {
        if (at.x() < 0) at = w->rect().center();
        QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    static void clickRow(QListWidget* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    static void doubleClickRow(QListWidget* list, int row) {
        const QPoint p = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, p);
    }

    sw::test::TempProgramFolder folder;
    sw::test::ScopedRecordingUi ui;
};

}  // namespace catchui
