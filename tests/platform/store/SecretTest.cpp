#include "platform/store/RegistryKey.h"

#include "tests/platform/store/RawStore.h"
#include "tests/platform/store/TemporaryStore.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

const QString kPassword = u"hunter2-Пароль"_s;

mode_t ModeOf(const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 0777;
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
        key.WriteSecret(u"pwd2"_s, u"legacy-secret-42"_s);
    }
    EXPECT_EQ(RawStore(store.SettingsFile()).TypeOf("pwd2"), 3);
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
        RawStore raw(store.SettingsFile());
        // One byte more on one ciphertext, another value cut short.
        ASSERT_TRUE(raw.Execute("UPDATE registry_value SET data = CAST(data || x'00' AS BLOB)"
                                " WHERE name = 'pwd0'"));
        ASSERT_TRUE(raw.Execute("UPDATE registry_value SET data = x'01' WHERE name = 'pwd1'"));
    }
    RegistryKey key;
    EXPECT_EQ(key.ReadSecret(u"pwd0"_s, u"default"_s), QString());
    EXPECT_EQ(key.ReadSecret(u"pwd1"_s, u"default"_s), QString());

    store.UseDataHome(store.Path() + u"/another-user"_s);
    RegistryKey other;
    other.WriteSecret(u"pwd3"_s, kPassword); // makes the other user's key
    other.Commit();
    store.UseDataHome(store.Path() + u"/data"_s);
    EXPECT_EQ(RegistryKey().ReadSecret(u"pwd3"_s, u"default"_s), QString());
}

TEST(Secret, WithoutAKeyNothingOfTheSaveIsStored) {
    TemporaryStore store;
    QFile blocker(store.Path() + u"/blocked"_s);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    store.UseDataHome(blocker.fileName());
    {
        RegistryKey key;
        key.WriteString(u"Nick"_s, u"bob"_s);
        EXPECT_FALSE(key.WriteSecret(u"pwd"_s, kPassword));
        EXPECT_FALSE(key.Commit());
        EXPECT_FALSE(key.ErrorText().isEmpty());
    }
    EXPECT_EQ(RegistryKey().ReadString(u"Nick"_s, u"orvex"_s), u"orvex"_s);
    EXPECT_FALSE(store.SettingsBytes().contains("hunter2"));
}

} // namespace
} // namespace orvex
