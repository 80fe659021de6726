// A server message whose handler fails ends there, as every handler of the game does, and
// leaves one line in the online category naming the message's keyword and the fault; the
// messages after it are handled as ever.
#include <functional>
#include <memory>
#include <stdexcept>

#include "online/MdTCP.h"
#include "online/OnlinePlayer.h"
#include "platform/UiPort.h"
#include "state/ConfigState.h"
#include "state/OnlineTourState.h"
#include "state/PlayerState.h"
#include "support/MainRoadFixture.h"

namespace {

using namespace Qt::StringLiterals;

// A screen whose sound cannot play.
class SilentUi final : public sw::UiPort {
public:
    void showDialog(const QString&, const QString&, bool) override {}
    void playWave(const QString&) override { throw std::runtime_error("no sound device"); }
    sw::MsgAnswer messageBox(const QString&, const QString&, sw::MsgButtons) override {
        return sw::MsgAnswer::Ok;
    }
    bool openUrl(const QString&) override { return false; }
};

class DispatchFaults : public mainroad::MainRoadTest {
protected:
    // The setup marks the player as at a location and saves the text table, so that mend can put
    // it back after a case shrinks it.
    DispatchFaults() {
        online_test::setUpPlayer();
        sw::playerState().AtLocation = true;
        texts_ = sw::configState().Texts;
    }
    // Calling mend here too puts things back when an ASSERT ends a case midway; mend run twice is
    // harmless, since kept_ is empty after its first move.
    ~DispatchFaults() override { mend(); }

    // kept_ holds the port that setUiPort hands back, and mend reinstalls it.
    void muteSound() { kept_ = sw::setUiPort(std::make_unique<SilentUi>()); }
    // Puts back what a case broke.
    void mend() {
        sw::configState().Texts = texts_;
        // kept_ is empty unless muteSound ran, so cases that never swapped the screen leave the
        // port alone.
        if (kept_) sw::setUiPort(std::move(kept_));
    }

private:
    QStringList texts_;
    std::unique_ptr<sw::UiPort> kept_;
};

TEST_F(DispatchFaults, AFailingHandlerLeavesItsKeywordAndCauseAndTheNextMessageIsHandled) {
    // keyword is the word the log line must name, cause is text from the fault, and field is a
    // word the player wrote, which must not appear.
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        QString message, keyword, cause, field;
    };
    const Case cases[] = {
        {"a text missing from the language file", [] { sw::configState().Texts.resize(100); },
         u"sosedulov@Пётр@Лещ@999"_s, u"sosedulov"_s, u"нет текста 166"_s, u"Пётр"_s},
        {"a sound that cannot play", [this] { muteSound(); }, u"publicmessage@Пётр@клюёт!"_s,
         u"publicmessage"_s, u"no sound device"_s, u"клюёт"_s},
        {"a results file whose place a folder takes",
         [this] {
             // A folder is made at the path where the results file goes, and the due flag makes
             // the handler try to write it, so the write fails.
             folder.mkdir(u"Export/LastTour.sav"_s);
             sw::onlineTourState().OnlineResultFileDue = true;
         },
         u"turstatinsite@Итоги турнира"_s, u"turstatinsite"_s, u"LastTour.sav"_s, u"Итоги"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fault is set up before the capture starts, so only lines from the two messages below
        // are counted.
        c.breakIt();
        sw::test::LogCapture log;
        MdTCP::HandleMessage(c.message);
        // The fault is undone before the next message, so the time message runs on sound state.
        mend();
        auto& g = sw::playerState();
        // The weekday starts as Вторник, so Среда can only come from the time message.
        g.WeekDayName = u"Вторник"_s;
        MdTCP::HandleMessage(u"time@Среда@7@30"_s);

        const QStringList lines = log.texts(u"stillwater.online"_s);
        // Exactly one line is expected: the failed handler's, and none from the time message.
        ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
        EXPECT_TRUE(lines[0].startsWith(u"the server's message \""_s + c.keyword + u"\": "_s))
            << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(c.cause)) << lines[0].toStdString();
        EXPECT_FALSE(lines[0].contains(c.field)) << "the fields, which players wrote, stay out of the log";
        EXPECT_EQ(g.WeekDayName, u"Среда"_s) << "the next message is handled";
    }
}

}  // namespace
