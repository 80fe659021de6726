#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/GameEvents.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "state/GameState.h"

namespace sw::test {

RecordingUi::RecordingUi() {
    statusLine_ = QObject::connect(&events(), &GameEvents::statusLine, [this](const QString& text) { statusLines << text; });
    consoleLine_ = QObject::connect(&events(), &GameEvents::consoleLine, [this](const QString& line, const QString& colour) {
        // Each console line is kept as "colour|text", so a test can compare colour and text with
        // one string.
        consoleLines << colour + u'|' + line;
    });
}

RecordingUi::~RecordingUi() {
    QObject::disconnect(statusLine_);
    QObject::disconnect(consoleLine_);
}

ScopedRecordingUi::ScopedRecordingUi() {
    auto ui = std::make_unique<RecordingUi>();
    ui_ = ui.get();
    // `setUiPort` takes ownership and returns the previous port, which the destructor puts back;
    // `ui_` stays a non-owning pointer to the recorder.
    previous_ = setUiPort(std::move(ui));
}

ScopedRecordingUi::~ScopedRecordingUi() { setUiPort(std::move(previous_)); }

TempProgramFolder::TempProgramFolder() {
    setProgramFolder(dir_.path());
    // The game state is reset on entry and again on exit, so no state leaks between this folder
    // and the tests around it.
    resetGameState();
}

TempProgramFolder::~TempProgramFolder() { resetGameState(); }

void TempProgramFolder::write(const QString& relative, const QStringList& lines) const {
    // Every line, the last one included, ends with CRLF and the text is encoded as cp1251: for
    // example, {"a","b"} becomes "a\r\nb\r\n".
    writeBytes(relative, cp1251::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

void TempProgramFolder::writeBytes(const QString& relative, const QByteArray& bytes) const {
    const QString p = abs(relative);
    // Missing parent directories are created; a file that cannot be opened ends the whole program
    // through qFatal.
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(p));
    f.write(bytes);
}

void TempProgramFolder::mkdir(const QString& relative) const { QDir().mkpath(abs(relative)); }

QMap<QString, QString> folderSnapshot(const QString& root) {
    QMap<QString, QString> out;
    const auto note = [&out, &root](const QString& path) {
        struct stat st {};
        // Keys are relative to `root`, so the root itself is stored under the empty key.
        const QString name = path.mid(root.size());
        // lstat does not follow symbolic links, so a link is recorded by its target and never by
        // the file it points to; an entry that cannot be read is recorded as "gone".
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
            out.insert(name, QStringLiteral("gone"));
        } else if (S_ISLNK(st.st_mode)) {
            out.insert(name, QStringLiteral("link ") + QFile::symLinkTarget(path));
        } else {
            // Mode in octal, size, inode and modification time down to nanoseconds: rewriting a
            // file, replacing it or touching it changes this text.
            out.insert(name, QStringLiteral("%1 %2 %3 %4.%5")
                                 .arg(st.st_mode, 0, 8)
                                 .arg(st.st_size)
                                 .arg(st.st_ino)
                                 .arg(st.st_mtim.tv_sec)
                                 .arg(st.st_mtim.tv_nsec));
        }
    };
    note(root);
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) note(it.next());
    return out;
}

QStringList snapshotChanges(const QMap<QString, QString>& before, const QMap<QString, QString>& after) {
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (before.value(it.key()) != it.value()) changed << (it.key().isEmpty() ? QStringLiteral("/") : it.key());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key())) changed << it.key();
    return changed;
}

namespace {

// Copies or links every entry below `from` into `to`: `link` decides per file.
bool fillTree(const QString& from, const QString& to, const std::function<bool(const QFileInfo&)>& link,
              const QStringList& skip) {
    if (!QDir().mkpath(to)) return false;
    const QDir source(from);
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = source.relativeFilePath(path);
        // Only the first path component is compared with `skip`, so skipping a name skips that
        // entry and everything below it.
        if (skip.contains(relative.section(u'/', 0, 0))) continue;
        const QString target = to + u'/' + relative;
        // A symbolic link to a directory is not descended into as a directory; it is handed to
        // `link` or copied like a file.
        if (info.isDir() && !info.isSymLink()) {
            if (!QDir().mkpath(target)) return false;
        } else if (link(info)) {
            if (!QFile::link(path, target)) return false;
        } else {
            if (!QFile::copy(path, target)) return false;
            // The copy gets owner write permission, so a test can edit a copy of a read-only file.
            QFile::setPermissions(target, info.permissions() | QFile::WriteOwner);
        }
    }
    // The first failure returns false and leaves a partly filled tree behind.
    return true;
}

}  // namespace

bool copyTree(const QString& from, const QString& to) {
    return fillTree(from, to, [](const QFileInfo&) { return false; }, {});
}

bool mirrorProgramFolder(const QString& from, const QString& to, const QStringList& skip) {
    static const QStringList readOnly{QStringLiteral("jpg"), QStringLiteral("gif"), QStringLiteral("png"),
                                      QStringLiteral("wav"), QStringLiteral("so")};
    return fillTree(from, to, [](const QFileInfo& f) {
        // Executables and pictures, sounds and shared libraries (suffix compared
        // case-insensitively) are linked; every other file is copied, so writes to it never reach
        // the source folder.
        return f.isExecutable() || readOnly.contains(f.suffix().toLower());
    }, skip);
}

QStringList languageLines(int count) {
    QStringList lines;
    // For a count of 2 this gives "1#T1", "2#T2" and then "!end".
    for (int i = 1; i <= count; ++i) lines << QStringLiteral("%1#T%1").arg(i);
    lines << QStringLiteral("!end");
    return lines;
}

void useNumberedTexts(int count) {
    auto& g = sw::configState();
    // Index 0 is left empty, so text number i is "Ti", matching what `languageLines` writes.
    g.Texts = QStringList{QString()};
    for (int i = 1; i <= count; ++i) g.Texts << QStringLiteral("T%1").arg(i);
    g.TextCount = count;
}

namespace {
LogCapture* activeCapture = nullptr;
}  // namespace

// Remembers both the previous Qt message handler and the enclosing capture, so the destructor can
// restore them.
LogCapture::LogCapture() : previous_(qInstallMessageHandler(&LogCapture::record)), outer_(activeCapture) {
    activeCapture = this;
}

LogCapture::~LogCapture() {
    activeCapture = outer_;
    qInstallMessageHandler(previous_);
}

void LogCapture::record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Only the innermost capture records, and messages are not passed on to the previous handler
    // while any capture is active.
    if (activeCapture)
        activeCapture->lines_.push_back(
            {QString::fromUtf8(context.category ? context.category : ""), type, text});
}

QStringList LogCapture::texts(const QString& category) const {
    QStringList out;
    for (const Line& l : lines_)
        if (l.category == category) out << l.text;
    return out;
}

namespace {

const char* const kChildTaskOption = "--sw-child-task";

std::map<QString, ChildTask>& childTasks() {
    // A function-local static is built on first use, so `registerChildTask` works even from static
    // initializers in other files.
    static std::map<QString, ChildTask> tasks;
    return tasks;
}

}  // namespace

bool registerChildTask(const QString& name, ChildTask task) {
    // Registering a name again replaces the earlier task.
    childTasks()[name] = std::move(task);
    return true;
}

void startChildTask(QProcess& process, const QString& name, const QStringList& args) {
    // The child is this same test executable, and its output goes straight to the parent's
    // streams.
    process.setProgram(QCoreApplication::applicationFilePath());
    process.setArguments(QStringList{QString::fromLatin1(kChildTaskOption), name} + args);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
}

int runChildTask(const QString& name, const QStringList& args, qint64 fileSizeLimit) {
    QProcess p;
    p.setChildProcessModifier([fileSizeLimit] {
        // A negative limit means no file size limit. Otherwise SIGXFSZ is ignored, so writing past
        // the limit makes the write fail instead of killing the child.
        if (fileSizeLimit < 0) return;
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    startChildTask(p, name, args);
    // A child still running after 60 s is killed; that, like a crash, is reported as -1.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

std::optional<int> runChildTaskFromCommandLine(int argc, char** argv) {
    if (argc < 3 || std::strcmp(argv[1], kChildTaskOption) != 0) return std::nullopt;
    const auto task = childTasks().find(QString::fromLocal8Bit(argv[2]));
    // Exit code 125 means an unknown task name and 124 means an exception escaped the task;
    // otherwise the task's own return value is the exit code.
    if (task == childTasks().end()) return 125;
    QStringList args;
    for (int i = 3; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    try {
        return task->second(args);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "child task %s: %s\n", argv[2], e.what());
        return 124;
    }
}

}  // namespace sw::test
