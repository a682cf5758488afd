// SPDX-License-Identifier: GPL-3.0-or-later
// What the store mends on its own at start is said in "System", once: a
// damaged settings file set aside, a key file that others could read.
#include "platform/store/StoreNotices.h"
#include "tests/shell/WindowFixture.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace orvex::test {
namespace {

using StoreNoticesTest = WindowFixture;

// The bad file is written before the window is built, since reading it at start is what brings on
// the notice. The test then finds the kept copy on disk and expects the line in "System" to name
// that very path.
TEST_F(StoreNoticesTest, ADamagedSettingsFileIsSetAsideAndSaidInSystem) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(store.SettingsFile()).path()));
    QFile damaged(store.SettingsFile());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();

    ASSERT_NO_FATAL_FAILURE(Build());
    // The end of the name is not known to the test, so the copy is looked up by pattern. Exactly
    // one match also makes aside[0] valid below.
    const QStringList aside =
        QDir(QFileInfo(store.SettingsFile()).path())
            .entryList({QStringLiteral("settings.db.damaged-*")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(TextOf("System").count(QStringLiteral("The settings file was damaged and could not "
                                                    "be read: it was kept as ") +
                                     QFileInfo(store.SettingsFile()).path() + u'/' + aside[0] +
                                     QStringLiteral(", and a new one was started.")),
              1)
        << TextOf("System").toStdString();
}

TEST_F(StoreNoticesTest, AKeyFileOthersCouldReadIsMadePrivateAndSaidOnce) {
    {
        // Storing a secret makes sure there is a key file for chmod to open up. The block ends the
        // key object's life before the mode changes and the window reads the store.
        RegistryKey key;
        ASSERT_TRUE(key.WriteSecret(QStringLiteral("pwd0"), QStringLiteral("server-pass")));
        ASSERT_TRUE(key.Commit()) << key.ErrorText().toStdString();
    }
    const QByteArray keyFile = QFile::encodeName(store.KeyFile());
    ASSERT_EQ(::chmod(keyFile.constData(), 0644), 0) << "the secret is sealed with the key";

    ASSERT_NO_FATAL_FAILURE(Build());
    EXPECT_EQ(window->Settings().CurrentConnectionParameters().password, "server-pass");
    struct stat info {};
    ASSERT_EQ(::stat(keyFile.constData(), &info), 0);
    // The mask drops the file type from st_mode but keeps setuid, setgid and sticky, so none of
    // those may be set either.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    const QString said = QStringLiteral("The key file of the stored passwords, ") +
                         store.KeyFile() +
                         QStringLiteral(", could be read by other users (mode 0644); it is now "
                                        "yours alone (0600).");
    EXPECT_EQ(TextOf("System").count(said), 1) << TextOf("System").toStdString();
    ASSERT_TRUE(window->Settings().SaveSettings()) << "reads the key again";
    EXPECT_FALSE(TakeStoreNotices().join(u'\n').contains(said)) << "said once";
}

} // namespace
} // namespace orvex::test
