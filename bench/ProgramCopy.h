#pragma once
// A copy of the build's program folder for a program that lets the game write (the benchmarks,
// the economy measure): the build's own folder stays as it was.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

namespace bench {

// A copy of a program folder in a temporary folder, removed with the object: the game writes
// into its folder (records table, profiles, darker pictures), and a benchmark must leave the
// build's own folder as it was.
class ProgramCopy {
public:
    explicit ProgramCopy(const QString& from = QStringLiteral(SW_GAME_DIR)) {
        if (!dir_.isValid() || !copyTree(from, dir_.path())) qFatal("cannot copy the program folder %s", qPrintable(from));
    }
    QString path() const { return dir_.path(); }

private:
    static bool copyTree(const QString& from, const QString& to) {
        QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                        QDirIterator::Subdirectories);
        const QDir src(from);
        while (it.hasNext()) {
            const QString f = it.next();
            const QFileInfo info = it.fileInfo();
            const QString target = to + u'/' + src.relativeFilePath(f);
            if (info.isDir()) {
                if (!QDir().mkpath(target)) return false;
            } else {
                QDir().mkpath(QFileInfo(target).absolutePath());
                if (!QFile::copy(f, target)) return false;
                QFile::setPermissions(target, info.permissions());
            }
        }
        return true;
    }
    QTemporaryDir dir_;
};

}  // namespace bench
