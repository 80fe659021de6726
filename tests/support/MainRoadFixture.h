#pragma once
// A fresh game state with the language texts the main road uses (the weekday names 214..220
// spelt as the game compares them, every other text "T<n>"), a recording UI port, a recorder
// of the clock's effects and a recorded program end.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/Random.h"
#include "profiles/ProgramEnd.h"
#include "profiles/SecretStore.h"
#include "state/ConfigState.h"
#include "state/PlayerState.h"
#include "support/TestSupport.h"
#include "world/GameClock.h"

namespace mainroad {

// Every effect of a clock step as one line "kind|argument", in the order of the step.
class RecordingEffects final : public sw::ClockEffects {
public:
    // One line per effect call, appended in call order, including calls that then throw.
    QStringList log;
    // Kinds whose effect throws after being logged (a failing label, picture or send).
    QStringList failing;

    // Each override only passes its kind and argument to note; dialog and clockTexts join their
    // two arguments with '/'.
    void needsBars() override { note(QStringLiteral("bars"), {}); }
    void dialog(const QString& title, const QString& text) override { note(QStringLiteral("dialog"), title + u'/' + text); }
    void feedPost(const QString& text) override { note(QStringLiteral("feed"), text); }
    void statusLine(const QString& text) override { note(QStringLiteral("status"), text); }
    void onlineSend(const QString& message) override { note(QStringLiteral("send"), message); }
    void stayExpired() override { note(QStringLiteral("stay"), {}); }
    void inspectorVisit() override { note(QStringLiteral("inspector"), {}); }
    void finishTournament() override { note(QStringLiteral("results"), {}); }
    void weekdayLabel(const QString& weekday) override { note(QStringLiteral("weekday"), weekday); }
    void announceTournament() override { note(QStringLiteral("announce"), {}); }
    void makeTripOffer() override { note(QStringLiteral("offer"), {}); }
    void locationPicture(const QString& file) override { note(QStringLiteral("picture"), file); }
    void clockTexts(const QString& time, const QString& weekdayTime) override {
        note(QStringLiteral("clock"), time + u'/' + weekdayTime);
    }

    // The entries of one kind, arguments only.
    QStringList of(const QString& kind) const {
        QStringList out;
        for (const QString& l : log)
            if (l.section(u'|', 0, 0) == kind) out << l.section(u'|', 1);
        return out;
    }
    int count(const QString& kind) const { return static_cast<int>(of(kind).size()); }

private:
    void note(const QString& kind, const QString& arg) {
        log << kind + u'|' + arg;
        // The line is logged before the throw, so a failing effect still shows in log and count.
        if (failing.contains(kind)) throw sw::DataError(kind, 0, QStringLiteral("failed"));
    }
};

class MainRoadTest : public ::testing::Test {
protected:
    // The texts list starts with an empty entry so Texts[n] is "T<n>" for n from 1 to 458; the
    // seven indexes 214..220 are then replaced by weekday names.
    MainRoadTest() {
        auto& config = sw::configState();
        auto& player = sw::playerState();
        config.Texts = QStringList{QString()};
        for (int n = 1; n <= 458; ++n) config.Texts << QStringLiteral("T%1").arg(n);
        const char* const days[] = {"Понедельник", "Вторник", "Среда", "Четверг", "Пятница", "Суббота", "Воскресенье"};
        for (int i = 0; i < 7; ++i) config.Texts[214 + i] = QString::fromUtf8(days[i]);
        config.TextCount = 458;
        // Index 0 is empty here as well, so DrunkPhrases[k] is "phrase k" for k from 1 to 28.
        config.DrunkPhrases = QStringList{QString()};
        for (int k = 1; k <= 28; ++k) config.DrunkPhrases << QStringLiteral("phrase %1").arg(k);
        // The clock starts at 12:00 on the day stored in Texts[220].
        player.GameHour = 12;
        player.GameMinute = 0;
        player.WeekDayName = QStringLiteral("Воскресенье");
        player.Satiety = 70;
        player.Alcohol = 1;
        player.MapFolder = QStringLiteral("home");
        auto fx = std::make_unique<RecordingEffects>();
        // The raw pointer is taken before ownership moves into the clock, and stays valid until
        // the destructor installs the previous effects again.
        fx_ = fx.get();
        previousEffects_ = sw::setClockEffects(std::move(fx));
        previousRandom_ = sw::setRandomSource(std::make_unique<sw::SeededRandom>(7));
        // Program-end requests are recorded in ends instead of ending the test process.
        previousEnd_ = sw::SetProgramEndHandler([this](int code) { ends.push_back(code); });
        previousStore_ = sw::setSecretStore(std::make_unique<sw::MemorySecretStore>());
        // Clearing here and in the destructor stops a request raised in one test from being seen
        // by the next.
        sw::ClearProgramEndRequest();
    }
    ~MainRoadTest() override {
        sw::setClockEffects(std::move(previousEffects_));
        sw::setRandomSource(std::move(previousRandom_));
        sw::SetProgramEndHandler(std::move(previousEnd_));
        sw::setSecretStore(std::move(previousStore_));
        sw::ClearProgramEndRequest();
    }

    RecordingEffects& fx() { return *fx_; }
    void ticks(int n) {
        // Each step is a full GameFunc::ClockTick, so n ticks log their effects in order into
        // fx().log.
        for (int i = 0; i < n; ++i) GameFunc::ClockTick();
    }

    sw::test::TempProgramFolder folder;
    sw::test::ScopedRecordingUi ui;
    std::vector<int> ends;

private:
    RecordingEffects* fx_ = nullptr;
    std::unique_ptr<sw::ClockEffects> previousEffects_;
    std::unique_ptr<sw::RandomSource> previousRandom_;
    sw::ProgramEndHandler previousEnd_;
    std::unique_ptr<sw::SecretStore> previousStore_;
};

}  // namespace mainroad
