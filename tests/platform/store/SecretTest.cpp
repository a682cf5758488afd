// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/store/RegistryKey.h"
#include "platform/store/SecretBox.h"

#include "tests/platform/store/RawStore.h"
#include "tests/platform/store/TemporaryStore.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// Checks how RegistryKey seals secrets under a per-user key file, and what it does when a value or
// the key is damaged, out of reach or absent. Every test makes a TemporaryStore before its first
// RegistryKey, since that object points the XDG variables at a temporary folder. Values go in
// through a RegistryKey, RawStore looks at or alters the settings file beneath it, and a later
// RegistryKey reads the result.
const QString kPassword = u"hunter2-Пароль"_s;

// A path that stat() cannot find leaves the zeroed struct as it is and gives 0, which matches no
// expected mode. The mask drops the file type bits: 0100600 for a regular file becomes 0600.
mode_t ModeOf(const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 0777;
}

// The data folder cannot be made: a plain file stands where it should be.
void BlockKeyFolder(TemporaryStore& store) {
    QFile blocker(store.Path() + u"/blocked"_s);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    store.UseDataHome(blocker.fileName());
}

TEST(Secret, IsStoredOnlyInProtectedFormUnderAPrivateKey) {
    TemporaryStore store;
    {
        RegistryKey key;
        ASSERT_TRUE(key.WriteSecret(u"pwd"_s, kPassword));
        ASSERT_TRUE(key.Commit());
    }
    EXPECT_EQ(RawStore(store.SettingsFile()).TypeOf("pwd"), 3);
    const QByteArray onDisk = store.SettingsBytes();
    EXPECT_FALSE(onDisk.contains(kPassword.toUtf8()));
    EXPECT_FALSE(onDisk.contains("hunter2"));
    EXPECT_EQ(ModeOf(store.KeyFile()), 0600u);
    EXPECT_EQ(ModeOf(QFileInfo(store.KeyFile()).path()), 0700u);
    EXPECT_EQ(QFileInfo(store.KeyFile()).size(), 32);

    RegistryKey key;
    EXPECT_EQ(key.ReadSecret(u"pwd"_s, u"default"_s), kPassword);
}

TEST(Secret, ALegacyPlainValueIsReadAndLeavesNoTraceOnceReplaced) {
    TemporaryStore store;
    RegistryKey().Commit(); // creates the file
    RawStore(store.SettingsFile()).PutString("pwd2", "legacy-secret-42");
    {
        RegistryKey key;
        EXPECT_EQ(key.ReadSecret(u"pwd2"_s, QString()), u"legacy-secret-42"_s);
        // There is no Commit() here: the checks below count on the write being saved when key
        // leaves its scope.
        key.WriteSecret(u"pwd2"_s, u"legacy-secret-42"_s);
    }
    EXPECT_EQ(RawStore(store.SettingsFile()).TypeOf("pwd2"), 3);
    // The bytes come straight from the database file and its journal, so old text left behind in a
    // freed page fails the check although no query would return it.
    EXPECT_FALSE(store.SettingsBytes().contains("legacy-secret-42"));
    EXPECT_EQ(RegistryKey().ReadSecret(u"pwd2"_s, QString()), u"legacy-secret-42"_s);
}

TEST(Secret, AValueThatDoesNotOpenReadsAsEmpty) {
    TemporaryStore store;
    {
        RegistryKey key;
        key.WriteSecret(u"pwd0"_s, kPassword);
        key.WriteSecret(u"pwd1"_s, kPassword);
    }
    {
        // In SQLite || yields text, so the CAST makes the longer value a blob again; otherwise its
        // type would change along with its length.
        RawStore raw(store.SettingsFile());
        // One byte more on one ciphertext, another value cut short.
        ASSERT_TRUE(raw.Execute("UPDATE registry_value SET data = CAST(data || x'00' AS BLOB)"
                                " WHERE name = 'pwd0'"));
        ASSERT_TRUE(raw.Execute("UPDATE registry_value SET data = x'01' WHERE name = 'pwd1'"));
    }
    RegistryKey key;
    // The non-empty default shows that a value which is present but does not open gives an empty
    // text, not the default.
    EXPECT_EQ(key.ReadSecret(u"pwd0"_s, u"default"_s), QString());
    EXPECT_EQ(key.ReadSecret(u"pwd1"_s, u"default"_s), QString());

    // Only the data home changes, so both users write to one settings file and pwd3 ends up sealed
    // under a key that the first user does not have.
    store.UseDataHome(store.Path() + u"/another-user"_s);
    RegistryKey other;
    other.WriteSecret(u"pwd3"_s, kPassword); // makes the other user's key
    other.Commit();
    store.UseDataHome(store.Path() + u"/data"_s);
    EXPECT_EQ(RegistryKey().ReadSecret(u"pwd3"_s, u"default"_s), QString());
}

TEST(Secret, WithoutAKeyNothingOfTheSaveIsStored) {
    TemporaryStore store;
    BlockKeyFolder(store);
    {
        RegistryKey key;
        key.WriteString(u"Nick"_s, u"bob"_s);
        EXPECT_FALSE(key.WriteSecret(u"pwd"_s, kPassword));
        // One refused secret fails the whole commit. Nick was written before it and is lost too,
        // so the read below gives the default orvex and not bob.
        EXPECT_FALSE(key.Commit());
        EXPECT_FALSE(key.ErrorText().isEmpty());
    }
    EXPECT_EQ(RegistryKey().ReadString(u"Nick"_s, u"orvex"_s), u"orvex"_s);
    EXPECT_FALSE(store.SettingsBytes().contains("hunter2"));
}

TEST(Secret, AnEmptySecretLeavesNoValueUnderItsName) {
    TemporaryStore store;
    {
        RegistryKey key;
        key.WriteSecret(u"pwd0"_s, kPassword);
    }
    RawStore(store.SettingsFile()).PutString("pwd1", "legacy-secret-42");
    {
        RegistryKey key;
        // Three starting points: pwd0 holds a sealed value, pwd1 a plain one, pwd2 nothing.
        for (const QString& name : {u"pwd0"_s, u"pwd1"_s, u"pwd2"_s})
            EXPECT_TRUE(key.WriteSecret(name, QString())) << name.toStdString();
        EXPECT_EQ(key.ReadSecret(u"pwd0"_s, u""_s), QString()) << "the removal is seen at once";
        ASSERT_TRUE(key.Commit()) << key.ErrorText().toStdString();
    }
    RawStore raw(store.SettingsFile());
    for (const char* name : {"pwd0", "pwd1", "pwd2"})
        EXPECT_EQ(raw.TypeOf(name), std::nullopt) << name;
    EXPECT_FALSE(store.SettingsBytes().contains("legacy-secret-42"));
}

TEST(Secret, WithoutAKeyEmptySecretsSaveButNoStoredPasswordIsDropped) {
    TemporaryStore store;
    {
        RegistryKey key;
        key.WriteSecret(u"pwd1"_s, kPassword);
    }
    QString problem;
    // Needs the real key, which the pwd1 write has just made, so it must come before
    // BlockKeyFolder().
    const std::unique_ptr<SecretBox> box = SecretBox::ForCurrentUser(&problem);
    ASSERT_TRUE(box) << problem.toStdString();
    // How an earlier version stored an empty password.
    RawStore(store.SettingsFile()).PutBinary("pwd0", box->Seal(QString()));
    const QString dataHome = store.Path() + u"/data"_s;
    BlockKeyFolder(store);
    {
        RegistryKey key;
        EXPECT_EQ(key.ReadSecret(u"pwd0"_s, u""_s), QString());
        key.WriteString(u"Nick"_s, u"bob"_s);
        // An empty text needs no key, since storing it means removing the value. pwd0 holds only a
        // sealed empty text and pwd3 nothing, so no password is lost.
        EXPECT_TRUE(key.WriteSecret(u"pwd0"_s, QString()));
        EXPECT_TRUE(key.WriteSecret(u"pwd3"_s, QString()));
        ASSERT_TRUE(key.Commit()) << key.ErrorText().toStdString();
    }
    EXPECT_EQ(RawStore(store.SettingsFile()).TypeOf("pwd0"), std::nullopt);
    {
        // pwd1 reads as empty without its key; saving that back must not erase it.
        RegistryKey key;
        key.WriteString(u"Nick"_s, u"carol"_s);
        EXPECT_FALSE(key.WriteSecret(u"pwd1"_s, QString()));
        EXPECT_FALSE(key.Commit());
    }
    EXPECT_EQ(RegistryKey().ReadString(u"Nick"_s, u"x"_s), u"bob"_s);
    store.UseDataHome(dataHome);
    EXPECT_EQ(RegistryKey().ReadSecret(u"pwd1"_s, u""_s), kPassword);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList KeysSetAside(const TemporaryStore& store) {
    return QDir(QFileInfo(store.KeyFile()).path())
        .entryList({u"secret.key.damaged-*"_s}, QDir::AllEntries | QDir::System);
}

// Lowers the descriptor limit to the lowest free descriptor, so that the next
// open fails with EMFILE, as in a process that has run out of them.
class DescriptorsExhausted {
public:
    DescriptorsExhausted() {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        int lowestFree = 0;
        // F_GETFD fails on a number that is not open. With 0 to 5 open the loop stops at 6, and a
        // limit of 6 allows only 0 to 5, so the next open fails while the open ones keep working.
        while (::fcntl(lowestFree, F_GETFD) != -1)
            ++lowestFree;
        // Starts from the saved values so that the hard limit stays put; lowering it too would
        // keep an unprivileged process from raising the soft limit again.
        rlimit limit = saved_;
        limit.rlim_cur = rlim_t(lowestFree);
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~DescriptorsExhausted() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
    DescriptorsExhausted(const DescriptorsExhausted&) = delete;
    DescriptorsExhausted& operator=(const DescriptorsExhausted&) = delete;

private:
    rlimit saved_{};
};

TEST(Secret, AKeyFileThatCannotBeReadIsLeftAlone) {
    {
        TemporaryStore store;
        RegistryKey().WriteSecret(u"pwd"_s, kPassword);
        const QByteArray keyBytes = Contents(store.KeyFile());
        // Contents() gives an empty array on failure, so without this check two failed reads would
        // compare equal below.
        ASSERT_EQ(keyBytes.size(), 32);
        {
            RegistryKey key; // holds the settings file open already
            {
                DescriptorsExhausted exhausted;
                EXPECT_FALSE(key.WriteSecret(u"pwd0"_s, kPassword));
            }
            EXPECT_TRUE(key.ErrorText().contains(u"cannot read the key file"_s))
                << key.ErrorText().toStdString();
            EXPECT_FALSE(key.Commit());
        }
        EXPECT_EQ(Contents(store.KeyFile()), keyBytes);
        EXPECT_TRUE(KeysSetAside(store).isEmpty());
        EXPECT_EQ(RegistryKey().ReadSecret(u"pwd"_s, u""_s), kPassword);
    }
    {
        TemporaryStore store;
        // A folder in the key file's place cannot be read as a file. It must stay where it is,
        // unlike a file of the wrong size.
        ASSERT_TRUE(QDir().mkpath(store.KeyFile()));
        RegistryKey key;
        EXPECT_FALSE(key.WriteSecret(u"pwd"_s, kPassword));
        EXPECT_FALSE(key.ErrorText().isEmpty());
        EXPECT_TRUE(QFileInfo(store.KeyFile()).isDir());
        EXPECT_TRUE(KeysSetAside(store).isEmpty());
    }
}

TEST(Secret, AKeyFileOfTheWrongSizeIsSetAsideAndANewKeyMade) {
    for (const QByteArray& wrong : {QByteArray(), QByteArray(5, 'k'), QByteArray(33, 'k')}) {
        TemporaryStore store;
        QDir().mkpath(QFileInfo(store.KeyFile()).path());
        {
            QFile file(store.KeyFile());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(wrong);
        }
        {
            RegistryKey key;
            ASSERT_TRUE(key.WriteSecret(u"pwd"_s, kPassword)) << wrong.size();
            ASSERT_TRUE(key.Commit());
        }
        const QStringList aside = KeysSetAside(store);
        ASSERT_EQ(aside.size(), 1) << wrong.size();
        EXPECT_EQ(Contents(QFileInfo(store.KeyFile()).path() + u"/"_s + aside[0]), wrong);
        EXPECT_EQ(QFileInfo(store.KeyFile()).size(), 32);
        EXPECT_EQ(RegistryKey().ReadSecret(u"pwd"_s, u""_s), kPassword);
    }
}

} // namespace
} // namespace orvex
