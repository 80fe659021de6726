#pragma once
// Fixtures shared by every test program.
#include <QMap>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtMessageHandler>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Errors.h"
#include "platform/UiPort.h"

class QProcess;

namespace sw::test {

// Records every call the game makes on the screen, and the status and console lines the game
// announces (sw::events()) while it lives, and answers message boxes from a script (default:
// the first choice, Ok or Yes).
class RecordingUi final : public UiPort {
public:
    struct Dialog { QString title, text; bool withInput; };
    struct Box { QString text, title; MsgButtons buttons; };

    std::vector<Dialog> dialogs;
    QStringList statusLines;
    QStringList sounds;
    QStringList consoleLines;
    std::vector<Box> boxes;
    QStringList openedUrls;
    std::deque<MsgAnswer> answers;
    bool urlOpens = true;
    // Runs once inside the next message box, as the event loop runs while a modal box is open.
    std::function<void()> whileBoxOpen;

    RecordingUi();
    ~RecordingUi() override;
    RecordingUi(const RecordingUi&) = delete;
    RecordingUi& operator=(const RecordingUi&) = delete;

    void showDialog(const QString& title, const QString& text, bool withInput) override {
        dialogs.push_back({title, text, withInput});
    }
    void playWave(const QString& path) override { sounds << path; }
    MsgAnswer messageBox(const QString& text, const QString& title, MsgButtons buttons) override {
        boxes.push_back({text, title, buttons});
        if (whileBoxOpen) std::exchange(whileBoxOpen, {})();
        if (!answers.empty()) {
            const MsgAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
    }
    bool openUrl(const QString& url) override {
        openedUrls << url;
        return urlOpens;
    }

private:
    QMetaObject::Connection statusLine_, consoleLine_;
};

// Installs a RecordingUi for the fixture's life and gives access to it.
class ScopedRecordingUi {
public:
    ScopedRecordingUi();
    ~ScopedRecordingUi();
    RecordingUi& operator*() { return *ui_; }
    RecordingUi* operator->() { return ui_; }

private:
    RecordingUi* ui_;
    std::unique_ptr<UiPort> previous_;
};

// Keeps what the game logs while it lives (every category and level) instead of writing it
// out, so a test sees the line a handled fault must leave.
class LogCapture {
public:
    struct Line {
        QString category;
        QtMsgType type;
        QString text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    // The texts logged in one category ("stillwater.online").
    QStringList texts(const QString& category) const;

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& text);
    std::vector<Line> lines_;
    QtMessageHandler previous_;
    LogCapture* outer_;
};

// A fresh temporary program folder, set as the program folder for the fixture's life, with
// a fresh game state. Files are written in Windows-1251.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    QString path() const { return dir_.path(); }
    // Writes a program-relative file ("Data/Setbit.cfg") from UTF-8 lines joined with CRLF.
    void write(const QString& relative, const QStringList& lines) const;
    void writeBytes(const QString& relative, const QByteArray& bytes) const;
    void mkdir(const QString& relative) const;
    QString abs(const QString& relative) const { return dir_.path() + u'/' + relative; }

private:
    QTemporaryDir dir_;
};

// Every name below `root`, the root included, with what it is, looked at without following
// links: a link's target, or a file's or folder's kind, size, inode and time of change to the
// nanosecond. Two snapshots differ wherever anything was written, made, renamed or removed.
QMap<QString, QString> folderSnapshot(const QString& root);
// The names (relative to the root) that differ between two snapshots.
QStringList snapshotChanges(const QMap<QString, QString>& before, const QMap<QString, QString>& after);

// Copies every file and folder below `from` into `to` (made when missing). False when
// something could not be copied.
bool copyTree(const QString& from, const QString& to);
// A working program folder in `to` made from the build's program folder `from`: the folders
// are made anew, the pictures, sounds and programs (only ever read) are linked, and every
// other file is copied, so a test may write whatever the game writes without reaching the
// build's own folder. Top-level names in `skip` are left out. False when something could
// not be made.
bool mirrorProgramFolder(const QString& from, const QString& to, const QStringList& skip = {});

// A minimal language file with texts 1..count ("T1".."Tcount") unless given.
QStringList languageLines(int count = 458);
// The loaded texts 1..count are "T1".."Tcount", so a test can tell which text a screen shows.
void useNumberedTexts(int count);

// Child tasks: work a test runs in a fresh process of its own test program, for what cannot
// be done to the test process itself (a limit on file sizes, the program's own start-up). A test file registers a task
// at start-up with SW_CHILD_TASK; the test runs it with runChildTask.
using ChildTask = std::function<int(const QStringList& args)>;
bool registerChildTask(const QString& name, ChildTask task);
#define SW_CHILD_TASK_CAT2(a, b) a##b
#define SW_CHILD_TASK_CAT(a, b) SW_CHILD_TASK_CAT2(a, b)
#define SW_CHILD_TASK(name, fn) \
    static const bool SW_CHILD_TASK_CAT(swChildTask_, __LINE__) = ::sw::test::registerChildTask(name, fn)

// Runs the task `name` with `args` in a fresh process that may not write any file beyond
// `fileSizeLimit` bytes: the kernel refuses such a write as a full disk refuses one (SIGXFSZ
// is ignored, so the write fails instead of the process). A negative limit sets none. Returns
// the task's exit code, or -1 when the child did not end by itself.
int runChildTask(const QString& name, const QStringList& args, qint64 fileSizeLimit = -1);

// Starts the task `name` with `args` in `process` and returns at once, for a test whose own
// event loop must go on meanwhile (the child speaks to a server the test runs). The child's
// output goes to the test's; the test waits for it to end.
void startChildTask(QProcess& process, const QString& name, const QStringList& args);

// Called by main: when the command line names a child task, runs it and gives its exit code.
std::optional<int> runChildTaskFromCommandLine(int argc, char** argv);

// Runs `read` and returns the DataError it threw (a default one with line -1 when nothing failed).
template <class F>
DataError failure(F read) {
    try {
        read();
    } catch (const DataError& e) {
        return e;
    }
    return DataError(QString(), -1, QString());
}

}  // namespace sw::test
