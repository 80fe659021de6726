// The file store that keeps secrets where no keyring answers: readable by the user alone,
// replaced whole, forgotten on request.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "profiles/SecretStore.h"

namespace {

TEST(FileSecretStore, KeepsEachSecretInAFileOnlyTheUserCanRead) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/secrets");
    sw::FileSecretStore store(folder);
    // The key carries a Cyrillic profile name, which must not show up in the secret's file name.
    const QString key = QStringLiteral("online password:/games/Users/Рыбак");

    EXPECT_FALSE(store.read(key).has_value());
    ASSERT_TRUE(store.write(key, QStringLiteral("пароль 1")));
    // The second write over the same key must replace the first, so the read returns only the
    // second value.
    ASSERT_TRUE(store.write(key, QStringLiteral("пароль 2")));
    EXPECT_EQ(store.read(key), QStringLiteral("пароль 2"));

    const QString file = store.fileOf(key);
    EXPECT_FALSE(QFileInfo(file).fileName().contains(QStringLiteral("Рыбак")));
    // Masking out the owner's read and write bits must leave nothing, so neither the group nor
    // others may touch the file.
    EXPECT_EQ(QFileInfo(file).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther),
              QFile::Permissions());
    // No file with the .new suffix may be left beside the secret after the writes.
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral(".new")));

    // Another key is another file.
    ASSERT_TRUE(store.write(QStringLiteral("other"), QStringLiteral("x")));
    EXPECT_EQ(store.read(key), QStringLiteral("пароль 2"));

    EXPECT_TRUE(store.remove(key));
    EXPECT_FALSE(store.read(key).has_value());
    // Removing a key that is already gone still returns true.
    EXPECT_TRUE(store.remove(key));
}

TEST(FileSecretStore, AFolderThatCannotBeMadeRefusesToKeepTheSecret) {
    QTemporaryDir dir;
    // A plain file stands where the store's parent folder would be, so the store's folder cannot
    // be made.
    QFile blocker(dir.path() + QStringLiteral("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    sw::FileSecretStore store(dir.path() + QStringLiteral("/file/secrets"));
    EXPECT_FALSE(store.write(QStringLiteral("k"), QStringLiteral("v")));
}

}  // namespace
