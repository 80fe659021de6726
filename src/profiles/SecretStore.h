#pragma once
// Where secrets of a profile (the online password) are kept: never in the profile's own
// files. The game uses the user's keyring where a secret service runs, and otherwise a file
// that only the user can read; tests install an in-memory store.
#include <QHash>
#include <QString>
#include <memory>
#include <optional>

namespace sw {

class SecretStore {
public:
    virtual ~SecretStore() = default;
    // The secret kept under `key`; nullopt when there is none or it cannot be read.
    virtual std::optional<QString> read(const QString& key) = 0;
    // False when the secret could not be kept.
    virtual bool write(const QString& key, const QString& secret) = 0;
    // Forgets the secret; true when none is kept afterwards.
    virtual bool remove(const QString& key) = 0;
};

class MemorySecretStore final : public SecretStore {
public:
    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& secret) override;
    bool remove(const QString& key) override;
    QHash<QString, QString> secrets;
};

// One file per key in `folder`: the folder is made readable by the user alone (0700), each
// file too (0600), and a file is replaced whole through a temporary file.
class FileSecretStore final : public SecretStore {
public:
    explicit FileSecretStore(QString folder);
    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& secret) override;
    bool remove(const QString& key) override;
    QString fileOf(const QString& key) const;

private:
    bool prepareFolder() const;
    QString folder_;
};

// The store in use. The default is the keyring (with the file store in the user's data
// folder where no secret service answers), or the file store when the game is built
// without keyring support.
SecretStore& secretStore();
std::unique_ptr<SecretStore> setSecretStore(std::unique_ptr<SecretStore> store);

}  // namespace sw
