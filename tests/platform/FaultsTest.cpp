// The error trap: a fault ends the step, keeps what the step had done, and leaves one line in
// the category given, naming what was being done and the fault's own words.
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <stdexcept>

#include "platform/Errors.h"
#include "platform/Faults.h"
#include "platform/Log.h"
#include "support/TestSupport.h"
#include "world/Log.h"

namespace {

using namespace Qt::StringLiterals;

TEST(Faults, AFaultEndsTheStepKeepsWhatItDidAndLeavesOneLine) {
    struct Case {
        const char* name;
        std::function<void()> fault;
        QString words;  // in the line after the description
    } cases[] = {
        {"index", [] { std::vector<int>(2).at(5); }, u"vector::_M_range_check"_s},
        {"data file", [] { throw sw::DataError(u"\\Data\\x.cfg"_s, 7, u"нет поля"_s); },
         u"\\Data\\x.cfg, строка 7: нет поля"_s},
    };
    for (const Case& c : cases) {
        sw::test::LogCapture log;
        int done = 0;
        const bool ended = sw::guarded(sw::lcWorld, "weekly step, rod 2", [&] {
            ++done;
            c.fault();
            ++done;
        });
        EXPECT_FALSE(ended) << c.name;
        EXPECT_EQ(done, 1) << c.name;
        ASSERT_EQ(log.lines().size(), 1u) << c.name;
        EXPECT_EQ(log.lines()[0].category, u"stillwater.world"_s) << c.name;
        EXPECT_EQ(log.lines()[0].type, QtWarningMsg) << c.name;
        EXPECT_TRUE(log.lines()[0].text.startsWith(u"weekly step, rod 2: "_s))
            << log.lines()[0].text.toStdString();
        EXPECT_TRUE(log.lines()[0].text.contains(c.words)) << log.lines()[0].text.toStdString();
    }
}

TEST(Faults, AStepThatRunsThroughLogsNothingAndNeverWritesItsDescription) {
    sw::test::LogCapture log;
    int described = 0;
    auto doing = [&] {
        ++described;
        return u"a step"_s;
    };
    EXPECT_TRUE(sw::guarded(sw::lcPlatform, doing, [] {}));
    EXPECT_EQ(sw::guardedOr(sw::lcPlatform, doing, 0, [] { return 42; }), 42);
    EXPECT_EQ(described, 0);
    EXPECT_TRUE(log.lines().empty());

    // Written once the step fails.
    EXPECT_EQ(
        sw::guardedOr(sw::lcPlatform, doing, -1, []() -> int { throw std::domain_error("no size class"); }),
        -1);
    EXPECT_EQ(described, 1);
    ASSERT_EQ(log.texts(u"stillwater.platform"_s), QStringList{u"a step: no size class"_s});
}

TEST(Faults, OnlyStandardExceptionsAreTrapped) {
    // What is not a fault of the game's own kinds goes on up, as it did before the trap.
    sw::test::LogCapture log;
    EXPECT_THROW(sw::guarded(sw::lcPlatform, "a step", [] { throw 7; }), int);
    EXPECT_TRUE(log.lines().empty());
}

TEST(Faults, ALoggingRuleSilencesAFolder) {
    sw::test::LogCapture log;
    QLoggingCategory::setFilterRules(u"stillwater.world.warning=false"_s);
    sw::guarded(sw::lcWorld, "silenced", [] { throw std::runtime_error("x"); });
    sw::guarded(sw::lcPlatform, "heard", [] { throw std::runtime_error("y"); });
    QLoggingCategory::setFilterRules(QString());
    EXPECT_TRUE(log.texts(u"stillwater.world"_s).isEmpty());
    EXPECT_EQ(log.texts(u"stillwater.platform"_s), QStringList{u"heard: y"_s});
}

}  // namespace
