#pragma once
// A disk that loses what a power cut loses. The game's file calls (sw::FileSystem) are
// recorded while the game writes; the recorded calls are then replayed, one at a time, onto a
// model of the disk under one folder, and after each call the model says what the disk may
// hold if the power went at that moment, for the game's own loading to read.
//
// The model is the worst a journalling Linux file system may leave:
// - a file's data is on the disk up to its last sync; what was written after it is lost, or
//   partly there (a cut file);
// - a name made, renamed or removed in a folder is on the disk once that folder is synced
//   after it; before that each such change is lost or kept on its own, in any order (a rename
//   is one change, kept or lost whole, and on the disk once either of its folders is synced).
// Each cut offers the states where every unsynced change of names is kept, none is, all but
// one is and only one is, each with the unsynced data lost; every change kept with the
// unsynced data cut; and the state the running machine saw.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/FileSystem.h"

namespace sw::test {

// One call of the file layer as the game made it.
struct FileCall {
    enum class Kind { Open, Write, Truncate, SetMode, Sync, Close, Rename, Remove, MakeFolder };
    Kind kind = Kind::Open;
    int fd = -1;        // the descriptor used, or the one an open gave
    QString path{};     // the name opened, removed, made or renamed from (absolute)
    QString target{};   // a rename's new name (absolute)
    int flags = 0;      // of an open or a removal
    QByteArray bytes{}; // what a write wrote
    qint64 length = 0;  // a truncation's length
    bool ok = false;    // the call did what it was asked
    QString text() const;  // for a failure message
};

// Makes every call on the real disk and writes it down.
class RecordingFileSystem final : public sw::FileSystem {
public:
    int openAt(int folder, const char* name, int flags, mode_t mode) override;
    ssize_t write(int fd, const void* bytes, size_t size) override;
    int truncate(int fd, off_t length) override;
    int setMode(int fd, mode_t mode) override;
    int sync(int fd) override;
    int close(int fd) override;
    int renameAt(int fromFolder, const char* from, int toFolder, const char* to) override;
    int removeAt(int folder, const char* name, int flags) override;
    int makeFolderAt(int folder, const char* name, mode_t mode) override;

    const std::vector<FileCall>& calls() const { return calls_; }

private:
    QString pathOf(int folder, const char* name) const;
    template <class Result>
    Result recorded(FileCall&& call, Result result);

    sw::SystemFileSystem real_;
    std::map<int, QString> open_;
    std::vector<FileCall> calls_;
};

// Installs a RecordingFileSystem for its scope.
class ScopedFileRecording {
public:
    ScopedFileRecording();
    ~ScopedFileRecording();
    ScopedFileRecording(const ScopedFileRecording&) = delete;
    ScopedFileRecording& operator=(const ScopedFileRecording&) = delete;
    const std::vector<FileCall>& calls() const { return recorder_->calls(); }

private:
    RecordingFileSystem* recorder_;
    std::unique_ptr<sw::FileSystem> previous_;
};

// The game's file calls without their flushes to the disk, for its scope: for loading the
// states a test made itself, where no power is cut and a flush only costs time.
class ScopedNoFlush {
public:
    ScopedNoFlush();
    ~ScopedNoFlush();
    ScopedNoFlush(const ScopedNoFlush&) = delete;
    ScopedNoFlush& operator=(const ScopedNoFlush&) = delete;

private:
    std::unique_ptr<sw::FileSystem> previous_;
};

// What a folder holds: every name below it ('/' between folders), a folder or a file's bytes.
struct TreeEntry {
    bool folder = false;
    QByteArray bytes;
    bool operator==(const TreeEntry&) const = default;
};
using Tree = std::map<QString, TreeEntry>;
// Read from the disk (names beginning with a dot included); links are not expected there.
Tree readTree(const QString& root);
// Makes `root` hold `tree` and nothing else.
void writeTree(const QString& root, const Tree& tree);

class SimulatedDisk {
public:
    // What `root` holds now is on the disk.
    explicit SimulatedDisk(const QString& root);

    // Replays the next recorded call.
    void apply(const FileCall& call);
    // The names outside the root that the calls changed: the model cannot tell what a cut
    // does to them.
    const QStringList& outside() const { return outside_; }

    // What the running machine sees.
    Tree now() const;

    // The states a power cut right now may leave, each once, and how each came about. The
    // tree is left empty for a state whose key `known` knows (a test that has read it before).
    struct State {
        QString how;
        Tree tree;
        QByteArray key;  // equal for states that hold the same files
    };
    std::vector<State> afterPowerCut(const std::function<bool(const QByteArray&)>& known = {}) const;

private:
    enum class Data { Lost, Cut, Kept };
    struct Node {
        bool folder = false;
        QByteArray data, synced;
        int version = 0, syncedVersion = 0;
    };
    struct Change {
        int folder;
        QString name;
        int node;
        bool add;
    };
    struct NameChange {
        QString what;
        std::vector<Change> changes;
        std::set<int> folders;
        bool onDisk = false;
    };
    struct OpenFile {
        int node;
        qint64 at;
        bool append;
    };
    using Entries = std::map<int, std::map<QString, int>>;

    int nodeAt(const QString& path) const;  // -1 when missing or outside
    bool split(const QString& path, int& folder, QString& name) const;
    int addNode(bool folder);
    void change(NameChange c);
    // `names` with the changes [from, to) that are on the disk or `kept`, in their order.
    Entries namesAfter(Entries names, std::size_t from, std::size_t to, const std::vector<bool>& kept) const;
    State stateOf(const Entries& names, Data data, const QString& how,
                  const std::function<bool(const QByteArray&)>& known) const;

    QString root_;
    std::vector<Node> nodes_;
    Entries initial_, entries_;  // the snapshot's names; the names now
    std::vector<NameChange> changes_;
    std::map<int, OpenFile> open_;
    QStringList outside_;
};

}  // namespace sw::test
