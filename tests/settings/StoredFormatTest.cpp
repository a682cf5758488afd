// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ClientSettings.h"

#include "platform/store/RegistryKey.h"
#include "tests/platform/store/TemporaryStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// A store written by the first version of the store, with its key file. A
// later change of the file's layout must still read every value of it.
void InstallFirstVersionStore(const TemporaryStore& store) {
    // The macro has to be a string literal, because it is joined with the text after it at compile
    // time.
    const QString fixture = QStringLiteral(ORVEX_SETTINGS_FIXTURES "/first-version");
    for (const auto& [from, to] :
         {std::pair{fixture + u"/config/orvex/settings.db"_s, store.SettingsFile()},
          std::pair{fixture + u"/data/orvex/secret.key"_s, store.KeyFile()}}) {
        // QFile::copy creates no folders and does not overwrite, so the folders are made first and
        // the store must not have been used yet.
        QDir().mkpath(QFileInfo(to).path());
        ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
        // The copy takes over the permissions of its source. A read-only fixture would otherwise
        // give a store that cannot be written.
        QFile(to).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
}

TEST(StoredFormat, TheFirstVersionsStoreStillLoadsWhole) {
    TemporaryStore store;
    // The files must be in place before the first load, which would fill an empty store with
    // defaults.
    InstallFirstVersionStore(store);
    ClientSettings settings;
    ASSERT_TRUE(settings.LoadSettings()) << settings.LastStoreError().toStdString();

    EXPECT_EQ(settings.FullName, u"Fixture Person"_s);
    EXPECT_EQ(settings.Email, u"fixture@example.org"_s);
    EXPECT_EQ(settings.Nick, u"fixturenick"_s);
    EXPECT_EQ(settings.User, u"fixuser"_s);
    EXPECT_EQ(settings.T9, 1u);
    EXPECT_EQ(settings.NewMsgSound, 1u);
    EXPECT_EQ(settings.PreventSuspend, 0u);
    EXPECT_EQ(settings.SndFile, u"/home/fixture/ding.wav"_s);
    EXPECT_EQ(settings.aserv, 1u);
    EXPECT_EQ(settings.Servers[0],
              (ServerEntry{u"open.ircnet.net"_s, u""_s, 6667, 0, false, u""_s}));
    // The password of this slot comes back only if the copied key file fits the store, so this
    // checks both files together.
    EXPECT_EQ(settings.Servers[1],
              (ServerEntry{u"irc.fixture.example"_s, u"slot1-pass"_s, 6697, 1251, false, u""_s}));
    EXPECT_EQ(settings.Servers[3],
              (ServerEntry{u"chat.fixture.example"_s, u""_s, 7000, 65001, false, u""_s}));
    EXPECT_EQ(settings.Server, u"irc.fixture.example"_s);
    EXPECT_EQ(settings.pwd, u"slot1-pass"_s);
    EXPECT_EQ(settings.Port, 6697u);
    EXPECT_EQ(settings.CodePage, 1251u);
    // That version knew no TLS: port 6697 alone does not turn it on.
    EXPECT_EQ(settings.TLS, 0u);
    EXPECT_FALSE(settings.CurrentConnectionParameters().tls);
    EXPECT_TRUE(settings.CurrentConnectionParameters().trustedFingerprint.isEmpty());

    RegistryKey key;
    EXPECT_EQ(key.ReadNumber(u"send"_s, 0), 123456u);
    EXPECT_EQ(key.ReadNumber(u"recv"_s, 0), 654321u);
    char16_t macros[4096] = {};
    // The literal keeps its inner zeros. Two pieces with a zero each and one closing zero make 14
    // + 1 + 12 + 1 + 1 = 29 characters, and all of them must come back.
    const QString expected = u"hello everyone\0/join #orvex\0\0"_s;
    ASSERT_EQ(key.ReadMultiString(u"macros"_s, macros, 4096), expected.size());
    EXPECT_EQ(QString::fromUtf16(macros, expected.size()), expected);
}

} // namespace
} // namespace orvex
