// A file the game replaces is, after a power cut at any moment of the write, the file it
// was or the new one, whole: never empty, never cut.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "platform/FileWrite.h"
#include "support/PowerCut.h"

namespace {

// For each starting case, records the file calls that writeWholeFile makes, then replays them one
// at a time on a simulated disk and checks every state a power cut could leave after each prefix
// of those calls.
TEST(FileWritePowerCut, AReplacedFileIsTheOldOrTheNewOneWholeAfterACutAtEveryCall) {
    const QByteArray written = "2;Лещ;1850\n3;Щука;4200\n";
    struct Case {
        const char* name;
        // Empty when no file exists before the write.
        std::optional<QByteArray> before;
    };
    for (const Case& c : {Case{"over an older file", QByteArray("1;Окунь;350\n")}, Case{"a new file", std::nullopt}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/records.txt");
        if (c.before) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(*c.before);
        }
        sw::test::SimulatedDisk disk(dir.path());
        std::vector<sw::test::FileCall> calls;
        {
            sw::test::ScopedFileRecording recording;
            // The inner block closes the recording before the replay, so calls holds only this
            // write's own calls.
            ASSERT_TRUE(sw::writeWholeFile(path, written));
            calls = recording.calls();
        }

        // k runs up to calls.size() inclusive: k = 0 is a cut before any call and the last k a cut
        // after every call, so three recorded calls give four prefixes to check.
        for (std::size_t k = 0; k <= calls.size(); ++k) {
            if (k > 0) disk.apply(calls[k - 1]);
            for (const auto& state : disk.afterPowerCut()) {
                const auto file = state.tree.find(QStringLiteral("records.txt"));
                // A missing file counts as whole only when none existed before; a present one must
                // hold exactly the new bytes or, if there was an older file, exactly its bytes.
                const bool whole = file == state.tree.end() ? !c.before
                                                            : file->second.bytes == written ||
                                                                  (c.before && file->second.bytes == *c.before);
                EXPECT_TRUE(whole) << "cut after call " << k << (k ? " (" + calls[k - 1].text().toStdString() + ")" : "")
                                   << ", " << state.how.toStdString() << ": records.txt holds "
                                   << (file == state.tree.end() ? "nothing" : "«" + file->second.bytes.toStdString() + "»");
            }
        }
        EXPECT_TRUE(disk.outside().isEmpty()) << disk.outside().join(u' ').toStdString();
        // The model followed the calls to what the disk holds.
        EXPECT_EQ(disk.now(), sw::test::readTree(dir.path()));
    }
}

}  // namespace
