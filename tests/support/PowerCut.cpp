/*
 * Records the file calls the game makes, replays them on a model disk, and lists the states a
 * power cut could leave behind. RecordingFileSystem wraps the real system, logs every call with
 * its resolved path and outcome, and ScopedFileRecording installs it for one scope. SimulatedDisk
 * starts from a snapshot that readTree takes of a folder, then takes the recorded calls in order
 * through apply. It keeps each file's written and synced bytes apart, and treats each change of
 * names as lasting only once its folder is synced. afterPowerCut rebuilds the trees from those
 * records, and writeTree can put a folder back into any of them.
 */
#include "PowerCut.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace sw::test {
namespace {

QString clean(const QString& path) { return QDir::cleanPath(path); }

}  // namespace

QString FileCall::text() const {
    // The table is indexed by the numeric value of kind, so its order must follow the order of
    // FileCall::Kind.
    static const char* const kNames[] = {"open",  "write", "truncate", "chmod",  "sync",
                                         "close", "rename", "remove",  "mkdir"};
    QString t = QString::fromLatin1(kNames[static_cast<int>(kind)]);
    if (!path.isEmpty()) t += u' ' + path;
    if (!target.isEmpty()) t += QStringLiteral(" -> ") + target;
    if (kind == Kind::Write) t += QStringLiteral(" (%1 bytes)").arg(bytes.size());
    // The fd is shown only when there is no path; a failed 12-byte write to fd 5 reads "write (12
    // bytes) fd 5 [failed]".
    if (fd >= 0 && path.isEmpty()) t += QStringLiteral(" fd %1").arg(fd);
    if (!ok) t += QStringLiteral(" [failed]");
    return t;
}

// ---- recording -------------------------------------------------------------------------

QString RecordingFileSystem::pathOf(int folder, const char* name) const {
    // An absolute name ignores folder; an fd folder is looked up among the paths of files this
    // recorder saw opened, and an unknown fd gives "?/name" so the entry stays readable.
    const QString n = QFile::decodeName(name);
    if (QDir::isAbsolutePath(n)) return clean(n);
    if (folder == AT_FDCWD) return clean(QDir::current().absoluteFilePath(n));
    const auto at = open_.find(folder);
    return at == open_.end() ? QStringLiteral("?/") + n : clean(at->second + u'/' + n);
}

// The call as made, with its outcome; errno stays as the real call left it.
template <class Result>
Result RecordingFileSystem::recorded(FileCall&& call, Result result) {
    // errno is saved because building the record may change it, and the caller of the real call
    // reads errno afterwards.
    const int error = errno;
    call.ok = result >= 0;
    calls_.push_back(std::move(call));
    errno = error;
    return result;
}

int RecordingFileSystem::openAt(int folder, const char* name, int flags, mode_t mode) {
    FileCall c{.kind = FileCall::Kind::Open, .path = pathOf(folder, name), .flags = flags};
    c.fd = real_.openAt(folder, name, flags, mode);
    // Only successful opens are remembered, so later fd-relative names can be resolved to a path.
    if (c.fd >= 0) open_[c.fd] = c.path;
    const int fd = c.fd;
    return recorded(std::move(c), fd);
}

ssize_t RecordingFileSystem::write(int fd, const void* bytes, size_t size) {
    FileCall c{.kind = FileCall::Kind::Write, .fd = fd};
    c.bytes = QByteArray(static_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const ssize_t n = real_.write(fd, bytes, size);
    // A partial write of 3 of 10 bytes keeps 3; a failed write (-1) keeps none.
    c.bytes.truncate(std::max<qsizetype>(n, 0));  // what reached the file
    return recorded(std::move(c), n);
}

int RecordingFileSystem::truncate(int fd, off_t length) {
    return recorded({.kind = FileCall::Kind::Truncate, .fd = fd, .length = length}, real_.truncate(fd, length));
}

int RecordingFileSystem::setMode(int fd, mode_t mode) {
    return recorded({.kind = FileCall::Kind::SetMode, .fd = fd}, real_.setMode(fd, mode));
}

int RecordingFileSystem::sync(int fd) { return recorded({.kind = FileCall::Kind::Sync, .fd = fd}, real_.sync(fd)); }

int RecordingFileSystem::close(int fd) {
    // The fd is forgotten whether or not the real close succeeds.
    open_.erase(fd);
    return recorded({.kind = FileCall::Kind::Close, .fd = fd}, real_.close(fd));
}

int RecordingFileSystem::renameAt(int fromFolder, const char* from, int toFolder, const char* to) {
    FileCall c{.kind = FileCall::Kind::Rename, .path = pathOf(fromFolder, from), .target = pathOf(toFolder, to)};
    return recorded(std::move(c), real_.renameAt(fromFolder, from, toFolder, to));
}

int RecordingFileSystem::removeAt(int folder, const char* name, int flags) {
    FileCall c{.kind = FileCall::Kind::Remove, .path = pathOf(folder, name), .flags = flags};
    return recorded(std::move(c), real_.removeAt(folder, name, flags));
}

int RecordingFileSystem::makeFolderAt(int folder, const char* name, mode_t mode) {
    FileCall c{.kind = FileCall::Kind::MakeFolder, .path = pathOf(folder, name)};
    return recorded(std::move(c), real_.makeFolderAt(folder, name, mode));
}

ScopedFileRecording::ScopedFileRecording() {
    auto recorder = std::make_unique<RecordingFileSystem>();
    recorder_ = recorder.get();
    previous_ = sw::setFileSystem(std::move(recorder));
}

ScopedFileRecording::~ScopedFileRecording() { sw::setFileSystem(std::move(previous_)); }

namespace {

class NoFlushFileSystem final : public sw::SystemFileSystem {
public:
    // sync reports success without touching the system; every other call behaves as in
    // SystemFileSystem.
    int sync(int) override { return 0; }
};

}  // namespace

ScopedNoFlush::ScopedNoFlush() : previous_(sw::setFileSystem(std::make_unique<NoFlushFileSystem>())) {}

ScopedNoFlush::~ScopedNoFlush() { sw::setFileSystem(std::move(previous_)); }

// ---- trees -----------------------------------------------------------------------------

Tree readTree(const QString& root) {
    Tree tree;
    const QDir base(root);
    // Hidden and system entries are included, and subfolders are walked, so the tree holds every
    // name under root keyed by its relative path; folders carry no bytes.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        TreeEntry e;
        e.folder = info.isDir();
        if (!e.folder) {
            QFile f(info.filePath());
            if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("unreadable file in the test's folder");
            e.bytes = f.readAll();
        }
        tree[base.relativeFilePath(info.filePath())] = e;
    }
    return tree;
}

void writeTree(const QString& root, const Tree& tree) {
    if (!QDir().mkpath(root)) throw std::runtime_error("cannot make the test's folder");
    // Only what differs is changed: most names stay as they were from one state to the next.
    const Tree present = readTree(root);
    // Walking the map backwards handles names inside a folder before the folder itself; a name
    // whose kind changed, file to folder or back, is removed and made again below.
    for (auto at = present.rbegin(); at != present.rend(); ++at) {
        const auto wanted = tree.find(at->first);
        if (wanted != tree.end() && wanted->second.folder == at->second.folder) continue;
        const QString path = root + u'/' + at->first;
        const bool removed = at->second.folder ? QDir(path).removeRecursively() : QFile::remove(path);
        // A remove that fails only matters if the name still exists, since removing a folder
        // earlier may already have taken it.
        if (!removed && QFileInfo::exists(path)) throw std::runtime_error("cannot remove a name of the test");
    }
    // The map puts a folder before the names inside it.
    for (const auto& [name, e] : tree) {
        const QString path = root + u'/' + name;
        const auto was = present.find(name);
        // Unchanged entries are left alone, so files that need no change are not rewritten.
        if (was != present.end() && was->second == e) continue;
        if (e.folder) {
            if (!QDir().mkdir(path)) throw std::runtime_error("cannot make a folder of the test");
            continue;
        }
        QFile f(path);
        // Opening WriteOnly empties an existing file before the new bytes go in.
        if (!f.open(QIODevice::WriteOnly) || f.write(e.bytes) != e.bytes.size())
            throw std::runtime_error("cannot write a file of the test");
    }
}

// ---- the disk --------------------------------------------------------------------------

SimulatedDisk::SimulatedDisk(const QString& root) : root_(clean(QFileInfo(root).absoluteFilePath())) {
    // Node 0 is the root folder; map order adds each folder before its contents, so split always
    // finds the parent.
    addNode(true);
    const Tree tree = readTree(root_);
    for (const auto& [name, e] : tree) {
        int folder = -1;
        QString last;
        if (!split(root_ + u'/' + name, folder, last)) throw std::runtime_error("the snapshot lost its way");
        const int n = addNode(e.folder);
        // The snapshot's bytes count as both current and synced, so the starting state is treated
        // as already durable.
        nodes_[static_cast<std::size_t>(n)].data = nodes_[static_cast<std::size_t>(n)].synced = e.bytes;
        entries_[folder][last] = n;
    }
    initial_ = entries_;
}

int SimulatedDisk::addNode(bool folder) {
    nodes_.push_back(Node{folder, {}, {}, 0, 0});
    return static_cast<int>(nodes_.size()) - 1;
}

// Walks the path one name at a time from the root through entries_; a path outside root or a
// missing name gives -1.
int SimulatedDisk::nodeAt(const QString& path) const {
    const QString p = clean(path);
    if (p == root_) return 0;
    if (!p.startsWith(root_ + u'/')) return -1;
    int at = 0;
    for (const QString& name : p.mid(root_.size() + 1).split(u'/')) {
        const auto folder = entries_.find(at);
        if (folder == entries_.end()) return -1;
        const auto entry = folder->second.find(name);
        if (entry == folder->second.end()) return -1;
        at = entry->second;
    }
    return at;
}

// True only when the parent exists in the model and is a folder.
bool SimulatedDisk::split(const QString& path, int& folder, QString& name) const {
    const QFileInfo info(clean(path));
    folder = nodeAt(info.path());
    name = info.fileName();
    return folder >= 0 && nodes_[static_cast<std::size_t>(folder)].folder;
}

// The change applies at once to the current names and is also kept so that a power cut can leave
// it out later; a removal only erases the name if it still points at the same node.
void SimulatedDisk::change(NameChange c) {
    for (const Change& ch : c.changes) {
        auto& names = entries_[ch.folder];
        if (ch.add)
            names[ch.name] = ch.node;
        else if (const auto e = names.find(ch.name); e != names.end() && e->second == ch.node)
            names.erase(e);
    }
    changes_.push_back(std::move(c));
}

void SimulatedDisk::apply(const FileCall& call) {
    using K = FileCall::Kind;
    // Only calls that succeeded on the real disk are replayed.
    if (!call.ok) return;  // a failed call changes nothing
    const auto outsideChange = [this](const QString& path) {
        if (!path.startsWith(root_ + u'/')) {
            outside_ << path;
            return true;
        }
        return false;
    };
    switch (call.kind) {
    case K::Open: {
        int n = nodeAt(call.path);
        if (n < 0 && (call.flags & O_CREAT)) {
            if (outsideChange(call.path)) return;
            int folder = -1;
            QString name;
            if (!split(call.path, folder, name)) throw std::runtime_error("a file made in no folder");
            n = addNode(false);
            // The third part lists the folders whose sync makes this name change durable.
            change({QStringLiteral("make ") + call.path, {{folder, name, n, true}}, {folder}});
        }
        if (n < 0) return;  // a folder outside the root, opened to be synced
        if ((call.flags & O_TRUNC) && !nodes_[static_cast<std::size_t>(n)].folder) {
            nodes_[static_cast<std::size_t>(n)].data.clear();
            // Truncating on open bumps the version, so the file counts as unsynced until its next
            // sync.
            ++nodes_[static_cast<std::size_t>(n)].version;
        }
        open_[call.fd] = OpenFile{n, 0, (call.flags & O_APPEND) != 0};
        return;
    }
    case K::Write: {
        const auto f = open_.find(call.fd);
        if (f == open_.end()) {
            outside_ << call.text();
            return;
        }
        Node& node = nodes_[static_cast<std::size_t>(f->second.node)];
        if (f->second.append) f->second.at = node.data.size();
        // Writing past the end fills the gap with zeros: with 4 bytes present and the position at
        // 6, a 2-byte write grows the data to 8 and bytes 4 and 5 become zero.
        if (node.data.size() < f->second.at + call.bytes.size()) node.data.resize(f->second.at + call.bytes.size(), '\0');
        std::copy(call.bytes.begin(), call.bytes.end(), node.data.begin() + f->second.at);
        f->second.at += call.bytes.size();
        ++node.version;
        return;
    }
    case K::Truncate: {
        const auto f = open_.find(call.fd);
        if (f == open_.end()) {
            outside_ << call.text();
            return;
        }
        Node& node = nodes_[static_cast<std::size_t>(f->second.node)];
        node.data.resize(call.length, '\0');
        ++node.version;
        return;
    }
    case K::Sync: {
        const auto f = open_.find(call.fd);
        if (f == open_.end()) return;  // a folder outside the root
        Node& node = nodes_[static_cast<std::size_t>(f->second.node)];
        if (!node.folder) {
            // A file sync makes its current bytes the ones a cut keeps; a folder sync, below,
            // makes durable every recorded name change that lists that folder.
            node.synced = node.data;
            node.syncedVersion = node.version;
            return;
        }
        for (NameChange& c : changes_)
            if (c.folders.count(f->second.node)) c.onDisk = true;
        return;
    }
    case K::Close:
        open_.erase(call.fd);
        return;
    case K::SetMode:
        return;  // the file's mode is no part of what a load reads
    case K::Rename: {
        // A rename touching anything outside the root is noted and not modelled.
        if (outsideChange(call.path) || outsideChange(call.target)) return;
        int from = -1, to = -1;
        QString fromName, toName;
        const int n = nodeAt(call.path);
        if (n < 0 || !split(call.path, from, fromName) || !split(call.target, to, toName))
            throw std::runtime_error("a rename the model cannot follow");
        change({QStringLiteral("rename ") + call.path + QStringLiteral(" -> ") + call.target,
                {{from, fromName, n, false}, {to, toName, n, true}},
                {from, to}});
        return;
    }
    case K::Remove: {
        if (outsideChange(call.path)) return;
        int folder = -1;
        QString name;
        const int n = nodeAt(call.path);
        if (n < 0 || !split(call.path, folder, name)) throw std::runtime_error("a removal the model cannot follow");
        change({QStringLiteral("remove ") + call.path, {{folder, name, n, false}}, {folder}});
        return;
    }
    case K::MakeFolder: {
        if (outsideChange(call.path)) return;
        int folder = -1;
        QString name;
        if (!split(call.path, folder, name)) throw std::runtime_error("a folder made in no folder");
        const int n = addNode(true);
        change({QStringLiteral("mkdir ") + call.path, {{folder, name, n, true}}, {folder}});
        return;
    }
    }
}

// Replays changes from..to onto names, applying a change only when it is already durable or kept
// for this state.
SimulatedDisk::Entries SimulatedDisk::namesAfter(Entries names, std::size_t from, std::size_t to,
                                                const std::vector<bool>& kept) const {
    for (std::size_t i = from; i < to; ++i) {
        if (!changes_[i].onDisk && !kept[i]) continue;
        for (const Change& ch : changes_[i].changes) {
            auto& list = names[ch.folder];
            if (ch.add)
                list[ch.name] = ch.node;
            else if (const auto e = list.find(ch.name); e != list.end() && e->second == ch.node)
                list.erase(e);
        }
    }
    return names;
}

SimulatedDisk::State SimulatedDisk::stateOf(const Entries& names, Data data, const QString& how,
                                            const std::function<bool(const QByteArray&)>& known) const {
    // A file's bytes as this cut leaves them, and which bytes those are (equal for equal bytes
    // of one file).
    const auto asSynced = [data](const Node& node) {
        // Lost data always shows the synced bytes; Cut shows them too when the file was rewritten
        // rather than extended, since only growth past the synced prefix can be halved.
        return data == Data::Lost || node.version == node.syncedVersion ||
               (data == Data::Cut && !node.data.startsWith(node.synced));
    };
    State state;
    state.how = how;
    std::vector<std::pair<QString, int>> found;  // every name reached, with its node
    std::set<int> walking;
    const auto walk = [&](const auto& self, int folder, const QString& prefix) -> void {
        // A folder already on the current walk is skipped, so a loop formed by a partly kept
        // rename cannot recurse forever.
        if (!walking.insert(folder).second) return;
        if (const auto list = names.find(folder); list != names.end()) {
            for (const auto& [name, n] : list->second) {
                const Node& node = nodes_[static_cast<std::size_t>(n)];
                const QString path = prefix + name;
                found.emplace_back(path, n);
                state.key += path.toUtf8() + '\0';
                if (node.folder) {
                    state.key += "D\n";
                    self(self, n, path + u'/');
                } else if (asSynced(node)) {
                    state.key += QByteArray::number(n) + ":s" + QByteArray::number(node.syncedVersion) + '\n';
                } else if (data == Data::Kept) {
                    state.key += QByteArray::number(n) + ":k" + QByteArray::number(node.version) + '\n';
                } else {
                    state.key += QByteArray::number(n) + ":c" + QByteArray::number(node.version) + '/' +
                                 QByteArray::number(node.syncedVersion) + '\n';
                }
            }
        }
        walking.erase(folder);
    };
    walk(walk, 0, QString());
    // When known accepts the key the state comes back without its tree, which then need not be
    // built.
    if (known && known(state.key)) return state;
    for (const auto& [path, n] : found) {
        const Node& node = nodes_[static_cast<std::size_t>(n)];
        TreeEntry& e = state.tree[path];
        e.folder = node.folder;
        if (node.folder) continue;
        if (asSynced(node))
            e.bytes = node.synced;
        else if (data == Data::Kept)
            e.bytes = node.data;
        else
            e.bytes = node.data.left(node.synced.size() + (node.data.size() - node.synced.size()) / 2);
    }
    return state;
}

Tree SimulatedDisk::now() const {
    // Every change kept and all data kept: the disk as the running program sees it.
    return stateOf(namesAfter(initial_, 0, changes_.size(), std::vector<bool>(changes_.size(), true)), Data::Kept, {}, {})
        .tree;
}

std::vector<SimulatedDisk::State> SimulatedDisk::afterPowerCut(const std::function<bool(const QByteArray&)>& known) const {
    std::vector<std::size_t> pending;
    for (std::size_t i = 0; i < changes_.size(); ++i)
        if (!changes_[i].onDisk) pending.push_back(i);
    // The names up to the first change still pending are the same for every state.
    const std::size_t from = pending.empty() ? changes_.size() : pending.front();
    const Entries base = namesAfter(initial_, 0, from, std::vector<bool>(from, true));
    std::vector<bool> all(changes_.size(), false);
    for (const std::size_t i : pending) all[i] = true;

    std::vector<State> states;
    std::set<QByteArray> seen;
    const auto add = [&](const std::vector<bool>& kept, Data data, const QString& how) {
        State s = stateOf(namesAfter(base, from, changes_.size(), kept), data, how, known);
        // States with the same key are dropped, so each distinct outcome is listed once, in the
        // order of the calls below.
        if (seen.insert(s.key).second) states.push_back(std::move(s));
    };
    const QString lost = QStringLiteral("; unsynced data lost");
    add(all, Data::Kept, QStringLiteral("nothing lost"));
    add(all, Data::Cut, QStringLiteral("every unsynced change of names kept; unsynced data cut in half"));
    add(all, Data::Lost, QStringLiteral("every unsynced change of names kept") + lost);
    // Durable changes still apply here, since namesAfter ignores kept for them.
    add(std::vector<bool>(changes_.size(), false), Data::Lost, QStringLiteral("no unsynced change of names kept") + lost);
    for (const std::size_t i : pending) {
        std::vector<bool> but = all;
        but[i] = false;
        add(but, Data::Lost, QStringLiteral("every unsynced change of names kept but: ") + changes_[i].what + lost);
        std::vector<bool> only(changes_.size(), false);
        only[i] = true;
        add(only, Data::Lost, QStringLiteral("of the unsynced changes of names only: ") + changes_[i].what + lost);
    }
    return states;
}

}  // namespace sw::test
