/*
 * Keeps profile secrets behind one SecretStore interface with three backends: an in-memory hash, a
 * store of one file per key in a private folder, and, when built with keyring support, a keyring
 * store that falls back to that file store. secretStore() builds the default backend on its first
 * call, and setSecretStore swaps in another one and hands back the previous store. The keyring
 * store turns each asynchronous keyring job into a blocking call by running a local event loop
 * with a timeout, so callers get a plain result.
 */
#include "profiles/SecretStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef SW_HAVE_KEYCHAIN
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <qt6keychain/keychain.h>
#endif

namespace sw {

std::optional<QString> MemorySecretStore::read(const QString& key) {
    const auto it = secrets.constFind(key);
    if (it == secrets.constEnd()) return std::nullopt;
    return *it;
}

bool MemorySecretStore::write(const QString& key, const QString& secret) {
    secrets.insert(key, secret);
    return true;
}

bool MemorySecretStore::remove(const QString& key) {
    secrets.remove(key);
    return true;
}

// ---------------------------------------------------------------------------------------

namespace {

// ::write may take fewer bytes than asked, so the loop resumes from the offset reached. For
// example, with 10 bytes a first call that writes 6 is followed by one for the remaining 4 from
// offset 6. An interrupted call (EINTR) is retried, and any other error gives up.
bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += n;
    }
    return true;
}

}  // namespace

FileSecretStore::FileSecretStore(QString folder) : folder_(std::move(folder)) {}

// The name is the 64-character hex SHA-256 of the key's UTF-8 bytes, so any key length or
// character set gives a fixed-size name, and the same key always maps to the same file.
QString FileSecretStore::fileOf(const QString& key) const {
    // The key (a profile path) never becomes part of a file name as it stands.
    const QByteArray h = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
    return folder_ + u'/' + QString::fromLatin1(h);
}

// An empty folder name fails at once. mkpath creates missing parents, a symlink or non-directory
// at the path is refused, and the mode is reset to 0700 on every call, not only on creation.
bool FileSecretStore::prepareFolder() const {
    if (folder_.isEmpty() || !QDir().mkpath(folder_)) return false;
    const QFileInfo fi(folder_);
    if (fi.isSymLink() || !fi.isDir()) return false;
    return ::chmod(QFile::encodeName(folder_).constData(), S_IRWXU) == 0;
}

// A missing or unreadable file reads as no secret, and the bytes are decoded as UTF-8.
std::optional<QString> FileSecretStore::read(const QString& key) {
    QFile f(fileOf(key));
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return std::nullopt;
    return QString::fromUtf8(f.readAll());
}

bool FileSecretStore::write(const QString& key, const QString& secret) {
    if (!prepareFolder()) return false;
    const QString target = fileOf(key);
    // A leftover ".new" file from an earlier failed write is unlinked first, because O_EXCL would
    // otherwise make open fail. O_NOFOLLOW refuses a symlink at that name.
    const QByteArray tmp = QFile::encodeName(target + QStringLiteral(".new"));
    ::unlink(tmp.constData());
    // Created with the user's permissions alone from the first byte on.
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    // fsync runs before the rename so the renamed file holds the complete data. On any failure the
    // temporary file is removed and the previous target file stays as it was.
    const bool ok = writeAll(fd, secret.toUtf8()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || ::rename(tmp.constData(), QFile::encodeName(target).constData()) != 0) {
        ::unlink(tmp.constData());
        return false;
    }
    return true;
}

// A file that does not exist counts as success.
bool FileSecretStore::remove(const QString& key) {
    const QString f = fileOf(key);
    return !QFileInfo::exists(f) || QFile::remove(f);
}

// ---------------------------------------------------------------------------------------

namespace {

QString defaultSecretFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Used when Qt reports no writable data location.
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/stillwater/secrets");
}

#ifdef SW_HAVE_KEYCHAIN

const QString kService = QStringLiteral("stillwater");
constexpr int kKeyringTimeoutMs = 10000;

// Runs one keyring job to its end. The keyring answers through the event loop, so a local
// loop waits for it (user input is held back meanwhile); a keyring that does not answer in
// time counts as absent.
struct JobResult {
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString text;
};

// The result is shared with the handler because a job that outlives the timeout still finishes
// later, after this function has returned. The QPointer stops that late handler from quitting a
// loop that no longer exists. The check before exec covers a job that finishes inside start()
// itself.
JobResult runJob(QKeychain::Job* job) {
    auto result = std::make_shared<JobResult>();
    job->setAutoDelete(true);
    job->setInsecureFallback(false);  // never a clear-text copy in a settings file
    QEventLoop loop;
    QPointer<QEventLoop> guard(&loop);
    QObject::connect(job, &QKeychain::Job::finished, job, [result, guard](QKeychain::Job* j) {
        result->finished = true;
        result->error = j->error();
        if (auto* r = qobject_cast<QKeychain::ReadPasswordJob*>(j)) result->text = r->textData();
        if (guard) guard->quit();
    });
    QTimer::singleShot(kKeyringTimeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!result->finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
    return *result;
}

class KeychainSecretStore final : public SecretStore {
public:
    KeychainSecretStore() : fallback_(defaultSecretFolder()) {}

    // Any keyring error or timeout falls through to the file store, so a secret saved there after
    // an earlier keyring failure still reads.
    std::optional<QString> read(const QString& key) override {
        if (usable()) {
            auto* job = new QKeychain::ReadPasswordJob(kService);
            job->setKey(key);
            const JobResult r = runJob(job);
            if (r.finished && r.error == QKeychain::NoError) return r.text;
        }
        return fallback_.read(key);
    }

    bool write(const QString& key, const QString& secret) override {
        if (usable()) {
            auto* job = new QKeychain::WritePasswordJob(kService);
            job->setKey(key);
            job->setTextData(secret);
            const JobResult r = runJob(job);
            if (r.finished && r.error == QKeychain::NoError) {
                fallback_.remove(key);  // no second copy outside the keyring
                return true;
            }
        }
        return fallback_.write(key, secret);
    }

    // The file copy is always removed first, whether or not the keyring is usable.
    bool remove(const QString& key) override {
        bool ok = fallback_.remove(key);
        if (usable()) {
            auto* job = new QKeychain::DeletePasswordJob(kService);
            job->setKey(key);
            const JobResult r = runJob(job);
            // A keyring that refuses to delete keeps the secret; one that is not there (no
            // backend, no answer: other errors) keeps nothing.
            ok = ok && !(r.finished && (r.error == QKeychain::CouldNotDeleteEntry || r.error == QKeychain::AccessDenied ||
                                        r.error == QKeychain::AccessDeniedByUser));
        }
        return ok;
    }

private:
    // Keyring jobs need a running application to deliver their answer.
    static bool usable() { return QCoreApplication::instance() != nullptr; }
    FileSecretStore fallback_;
};

#endif

// A function-local static, so the slot exists from first use and stays empty until secretStore()
// or setSecretStore fills it.
std::unique_ptr<SecretStore>& current() {
    static std::unique_ptr<SecretStore> s;
    return s;
}

}  // namespace

SecretStore& secretStore() {
    auto& s = current();
    if (!s) {
#ifdef SW_HAVE_KEYCHAIN
        s = std::make_unique<KeychainSecretStore>();
#else
        s = std::make_unique<FileSecretStore>(defaultSecretFolder());
#endif
    }
    return *s;
}

// Passing nullptr empties the slot, so the next secretStore() call builds the default store again.
std::unique_ptr<SecretStore> setSecretStore(std::unique_ptr<SecretStore> store) {
    auto previous = std::move(current());
    current() = std::move(store);
    return previous;
}

}  // namespace sw
